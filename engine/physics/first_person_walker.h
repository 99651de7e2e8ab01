#pragma once
// First-person walker: walks its object with the "Horizontal" (strafe) and
// "Vertical" (forward and back) input axes along the object's own horizontal
// right and forward directions, and lets it fall under the world's gravity. It
// moves through the CharacterController on the same object, once per frame in
// scaled time (it stands still at time scale 0). Another input source (an on-screen
// joystick) walks it by setting moveInput instead.

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class FirstPersonWalker : public Cloneable<FirstPersonWalker> {
  public:
    float walkSpeed = 5.0f;     // metres per second at full axis
    float gravityScale = 1.0f;  // times the physics world's gravity
    // When set, walks by this (x strafe, y forward, each -1..1) instead of the axes.
    std::optional<Vec2> moveInput;

    // The current falling (negative) or rising speed, metres per second.
    float verticalSpeed() const { return verticalSpeed_; }

  protected:
    void update() override;

  private:
    float verticalSpeed_ = 0;
};

}  // namespace engine
