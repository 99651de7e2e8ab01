#pragma once
// Joystick: an on-screen stick. value() is the finger's offset from the centre of the
// joystick's rectangle divided by the stick's reach (`range` times half the
// rectangle's smaller side), limited to the unit circle: x to the right and y UP, each
// in -1..1; zero while no finger is on it. The optional `handle` (a child's UiRect
// centred on the joystick) is moved to follow the finger.

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"
#include "kits/fps/touch_control.h"

namespace kits::fps {

class Joystick : public engine::Cloneable<Joystick, TouchControl> {
  public:
    float range = 1.0f;
    engine::Ref<engine::UiRect> handle;

    engine::Vec2 value() const { return value_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void fingerDown() override { follow(); }
    void fingerMoved() override { follow(); }
    void fingerUp() override;

  private:
    void follow();
    engine::Vec2 value_{0};
};

}  // namespace kits::fps
