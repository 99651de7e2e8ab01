#pragma once
// TouchButton: an on-screen button for a thumb.
//
//   held           a finger is on it now (it went down on the button; moving off
//                  the button keeps it held until the finger goes up)
//   clicked        true only in the frame the finger went down
//   released       true only in the frame the finger went up
//   touchVelocity  the finger's movement this frame as a screen-space velocity in
//                  pixels per second (real time); zero while not held
//
//   auto& grab = canvas.createChild("GrabButton");   // with UiRect and Image
//   grab.addComponent<kits::fps::TouchButton>();
//   if (button->held()) ...

#include "engine/core/math.h"
#include "kits/fps/touch_control.h"

namespace kits::fps {

class TouchButton : public engine::Cloneable<TouchButton, TouchControl> {
  public:
    bool held() const { return isPressed(); }
    bool clicked() const { return clicked_; }
    bool released() const { return released_; }
    engine::Vec2 touchVelocity() const { return velocity_; }

  protected:
    void beginSample() override;
    void fingerDown() override;
    void fingerMoved() override;
    void fingerUp() override;

  private:
    bool clicked_ = false;
    bool released_ = false;
    engine::Vec2 velocity_{0};
};

}  // namespace kits::fps
