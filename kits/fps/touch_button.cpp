/*
 * Keeps click and release flags for one sample, as beginSample() clears them before the finger
 * callbacks set them, and tracks the finger's speed between the two.
 */
#include "kits/fps/touch_button.h"

#include "engine/scene/engine.h"

namespace kits::fps {

void TouchButton::beginSample() {
    clicked_ = false;
    released_ = false;
}

void TouchButton::fingerDown() {
    clicked_ = true;
    velocity_ = engine::Vec2(0);
}

void TouchButton::fingerMoved() {
    float dt = engine().time().unscaledDeltaTime;
    velocity_ = dt > 0 ? fingerDelta() / dt : engine::Vec2(0);
}

void TouchButton::fingerUp() {
    released_ = true;
    velocity_ = engine::Vec2(0);
}

}  // namespace kits::fps
