#pragma once
// LookPad: an on-screen area that turns the view with a dragged finger.
//
//   isPressed()       a finger is on it
//   touchMovement()   the finger's speed this frame in screen pixels per second
//                     (real time) times `sensitivity`, x to the right and y UP;
//                     zero while no finger is on it
//
// Camera look and the free-fly camera turn by touchMovement() * dt * their look
// speed degrees, so with the default sensitivity a swipe of 540 pixels turns about
// 108 degrees at a look speed of 2.

#include "engine/core/math.h"
#include "kits/fps/touch_control.h"

namespace kits::fps {

class LookPad : public engine::Cloneable<LookPad, TouchControl> {
  public:
    float sensitivity = 0.1f;

    engine::Vec2 touchMovement() const { return movement_; }

  protected:
    void beginSample() override;
    void fingerMoved() override;

  private:
    engine::Vec2 movement_{0};
};

}  // namespace kits::fps
