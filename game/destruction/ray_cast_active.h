#pragma once
// RayCastActive: arming bombs. Every frame a short ray from raycastOrigin looks for an
// unarmed bomb (tag "Interact", with an ExplosionCol not yet armed); while one is in
// sight the hint and the on-screen use button show. The E key, or the use button
// (ActivateExplosion), arms it with a click; there is no way to disarm.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class RayCastActive : public engine::Cloneable<RayCastActive> {
  public:
    static constexpr const char* kInteractTag = "Interact";

    // The hint shown while an unarmed bomb is in sight.
    engine::ObjectRef textActive;
    engine::ObjectRef raycastOrigin;
    float rayLength = 5;
    // The arming sound, played through audioSource.
    engine::AudioClipPtr bombActive;
    engine::Ref<engine::AudioSource> audioSource;
    // The on-screen use button, shown while an unarmed bomb is in sight.
    engine::ObjectRef useButton;

    // Arms the bomb in sight (the E key; the use button).
    void ActivateExplosion();

    // The bomb in sight, if any.
    engine::GameObject* CurrentInteractable() const { return currentInteractable.get(); }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    void showHint(bool shown);

    engine::ObjectRef currentInteractable;
};
