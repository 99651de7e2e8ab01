#pragma once
// ClickSound: every button of the scene clicks audibly. When it starts, it adds a
// listener to the click event of every button in the loaded scenes (hidden ones
// included) that plays `source` (an audio source holding the click).
//
//   auto& sound = canvas.addComponent<engine::AudioSource>();
//   sound.clip = engine::synthesizeClick();
//   canvas.addComponent<ClickSound>().source = sound;

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class ClickSound : public engine::Cloneable<ClickSound> {
  public:
    engine::Ref<engine::AudioSource> source;

    // The number of clicks played so far.
    int Clicks() const { return clicks_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    int clicks_ = 0;
};
