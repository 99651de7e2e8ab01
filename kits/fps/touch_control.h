#pragma once
// TouchControl: the base of the on-screen controls (TouchButton, Joystick, LookPad).
//
// A control sits on an interface object (below a Canvas, with a UiRect and a
// raycast-target Image). It follows one finger of the engine's touches
// (Input::touches(); with touch emulation the left mouse button is finger 0): a finger
// that goes down inside the control's screen rectangle, where the control's object
// (or one of its children) is the topmost raycast target, is taken by it and followed
// until it goes up, wherever it moves. Several controls follow several fingers at
// once. While no enabled event system exists (an advert is running) controls take
// no new fingers and let go of the one they follow.
//
// The TouchControls system samples every enabled control once per frame, before the
// components' per-frame updates, so every component reads the same state during a
// frame and the one-frame flags last exactly the frame they belong to.

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
struct Touch;
}

namespace kits::fps {

class TouchControl : public engine::Component {
  public:
    TouchControl() = default;
    TouchControl(const TouchControl& other) : engine::Component(other) {}

    // A finger is on the control now.
    bool isPressed() const { return finger_.has_value(); }
    // The followed finger's id, if any.
    std::optional<int> finger() const { return finger_; }
    // Where the followed finger is (screen pixels, top-left origin), and where it
    // went down; zero when none.
    engine::Vec2 fingerPosition() const { return position_; }
    engine::Vec2 fingerStart() const { return start_; }
    // The finger's movement this frame in screen pixels (zero on the frame it went
    // down and while none is followed).
    engine::Vec2 fingerDelta() const { return delta_; }

    // Samples this frame's touches (called by the TouchControls system).
    void sampleTouches();

  protected:
    void awake() override;
    void onDisable() override;

    // Hooks for the controls, called from sampleTouches().
    virtual void fingerDown() {}
    virtual void fingerMoved() {}
    virtual void fingerUp() {}
    // Called every sample before the hooks: clears the one-frame state.
    virtual void beginSample() {}

  private:
    bool takes(const engine::Touch& touch);
    void release();

    std::optional<int> finger_;
    engine::Vec2 position_{0};
    engine::Vec2 start_{0};
    engine::Vec2 delta_{0};
};

}  // namespace kits::fps
