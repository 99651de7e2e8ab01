/*
 * Turns finger movement into a speed per second; beginSample() clears it first, so nothing remains
 * after the finger lifts.
 */
#include "kits/fps/look_pad.h"

#include "engine/scene/engine.h"

namespace kits::fps {

void LookPad::beginSample() {
    movement_ = engine::Vec2(0);
}

void LookPad::fingerMoved() {
    float dt = engine().time().unscaledDeltaTime;
    if (!(dt > 0)) return;
    engine::Vec2 delta = fingerDelta();
    movement_ = engine::Vec2(delta.x, -delta.y) / dt * sensitivity;
}

}  // namespace kits::fps
