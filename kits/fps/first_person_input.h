#pragma once
// FirstPersonInput: chooses what walks the player. It sits on the player object next
// to the engine's FirstPersonWalker and CharacterController.
//
//   mobileInput false   keyboard: the walker reads the "Horizontal" and "Vertical" axes
//   mobileInput true    the on-screen `joystick` (x strafe, y forward) walks it;
//                       with no joystick set the player stands still
//
// Camera look reads the same flag to choose between the mouse and the look pad.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "kits/fps/joystick.h"

namespace kits::fps {

class FirstPersonInput : public engine::Cloneable<FirstPersonInput> {
  public:
    bool mobileInput = false;
    engine::Ref<Joystick> joystick;

    // The walking input this frame: x strafe, y forward, each in -1..1.
    engine::Vec2 move() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;
    void onDisable() override;
};

}  // namespace kits::fps
