/*
 * Feeds the joystick's value to the walker on the same object each frame in mobile mode, and
 * otherwise hands control back to the keyboard by resetting moveInput.
 */
#include "kits/fps/first_person_input.h"

#include "engine/physics/first_person_walker.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"

namespace kits::fps {

engine::Vec2 FirstPersonInput::move() const {
    if (!mobileInput) return engine::Vec2(0);
    const Joystick* stick = joystick.get();
    return stick != nullptr ? stick->value() : engine::Vec2(0);
}

void FirstPersonInput::remapRefs(const engine::RefRemapper& remap) {
    remap(joystick);
}

void FirstPersonInput::update() {
    auto* walker = gameObject().getComponent<engine::FirstPersonWalker>();
    if (walker == nullptr) return;
    if (mobileInput) {
        // Without a joystick this sets a zero vector rather than an empty moveInput, so the
        // keyboard does not take over.
        walker->moveInput = move();
    } else {
        walker->moveInput.reset();
    }
}

void FirstPersonInput::onDisable() {
    if (auto* walker = gameObject().getComponent<engine::FirstPersonWalker>())
        walker->moveInput.reset();
}

}  // namespace kits::fps
