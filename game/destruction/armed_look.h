#pragma once
// ArmedLook: makes an armed bomb look and sound armed. While the bomb's ExplosionCol is
// armed, its fuse (`fuse`, a renderer) blinks between its own colour and `litColor`
// (glowing), `blinkSeconds` per full blink, and every blink that lights it plays the
// tick on `tick` (an audio source on the bomb). An unarmed bomb shows its fuse as made.
// The blink follows game time: a stopped game shows it still.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine
class ExplosionCol;

class ArmedLook : public engine::Cloneable<ArmedLook> {
  public:
    engine::Ref<ExplosionCol> bomb;
    engine::Ref<engine::MeshRenderer> fuse;
    engine::Ref<engine::AudioSource> tick;
    engine::Color litColor{1.0f, 0.25f, 0.08f, 1};
    float blinkSeconds = 0.5f;

    // The fuse glows now; the number of ticks played so far.
    bool Lit() const { return lit_; }
    int Ticks() const { return ticks_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;

  private:
    void light(bool on);

    engine::Color unlitColor_{1, 1, 1, 1};
    float unlitEmission_ = 0;
    float phase_ = 0;
    bool lit_ = false;
    int ticks_ = 0;
};
