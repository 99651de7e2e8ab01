/*
 * Ties one finger at a time to an on-screen control and reports its life through fingerDown(),
 * fingerMoved() and fingerUp(). Each sampleTouches() call begins with beginSample(), then either
 * follows the held finger by its id or looks for a new touch.
 */
#include "kits/fps/touch_control.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_system.h"
#include "kits/fps/touch_controls.h"

namespace kits::fps {

namespace {
const engine::Touch* findFinger(const engine::Input& input, int finger) {
    for (const auto& touch : input.touches()) {
        if (touch.fingerId == finger) return &touch;
    }
    return nullptr;
}

bool isSelfOrBelow(const engine::GameObject* object, const engine::GameObject& self) {
    for (const engine::Transform* t = object != nullptr ? &object->transform() : nullptr;
         t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &self) return true;
    }
    return false;
}
}  // namespace

void TouchControl::awake() {
    engine().system<TouchControls>().add(*this);
}

void TouchControl::onDisable() {
    if (finger_) {
        // The finger is let go before the callback, so fingerUp() already sees the control as
        // free. beginSample() then clears what the callback may have flagged for this sample.
        release();
        fingerUp();
    }
    beginSample();
}

void TouchControl::release() {
    finger_.reset();
    delta_ = engine::Vec2(0);
}

bool TouchControl::takes(const engine::Touch& touch) {
    auto& ui = engine().system<engine::UiSystem>();
    auto hits = ui.raycast(touch.position);
    // Only the frontmost hit counts, so an element covering the control blocks it, while the
    // control's own children pass the touch on.
    return !hits.empty() && isSelfOrBelow(hits.front().object.get(), gameObject());
}

void TouchControl::sampleTouches() {
    beginSample();
    delta_ = engine::Vec2(0);
    auto& ui = engine().system<engine::UiSystem>();
    bool interfaceOn = ui.currentEventSystem() != nullptr;
    const engine::Input& input = engine().input();

    if (finger_) {
        const engine::Touch* touch = findFinger(input, *finger_);
        if (touch != nullptr) {
            delta_ = touch->position - position_;
            position_ = touch->position;
        }
        bool gone = touch == nullptr || touch->phase == engine::TouchPhase::Ended ||
                    touch->phase == engine::TouchPhase::Canceled;
        // A finger missing from the touch list counts as lifted, and so does a held one when there
        // is no current event system.
        if (gone || !interfaceOn) {
            release();
            fingerUp();
            return;
        }
        fingerMoved();
        return;
    }
    if (!interfaceOn) return;
    for (const auto& touch : input.touches()) {
        // Only a touch that begins on the control is taken; a finger sliding onto it from
        // elsewhere is ignored.
        if (touch.phase != engine::TouchPhase::Began || !takes(touch)) continue;
        finger_ = touch.fingerId;
        position_ = start_ = touch.position;
        fingerDown();
        return;
    }
}

}  // namespace kits::fps
