#pragma once
// BlastFlash: the light of a blast, on the root of the blast effect. For `duration`
// seconds of game time it brightens the scene's main light by up to `intensityBoost`,
// fading to nothing. Overlapping flashes add up and each takes back only its own share,
// so the light always returns to what it was. The effect object removes itself after
// `lifetime` seconds, once its smoke has cleared.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
}

class BlastFlash : public engine::Cloneable<BlastFlash> {
  public:
    float duration = 0.35f;
    float intensityBoost = 2.5f;
    float lifetime = 3.5f;

    // The share of the light this flash adds now.
    float CurrentBoost() const { return appliedBoost; }
    float Elapsed() const { return elapsed; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    void applyBoost(float boost);

    engine::Ref<engine::Light> light;
    float elapsed = 0;
    float appliedBoost = 0;
};
