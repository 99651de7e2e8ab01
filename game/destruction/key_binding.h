#pragma once
// A desktop control bound to a keyboard key, a mouse button (the grab controller's
// keys default to the mouse buttons) or to nothing (Unbound: never held, never down).
//
// KeyBindingName gives the short name a player reads on a button or in a hint:
// "I", "Esc", "Space", "F1", "Right mouse"; an empty text for Unbound.

#include <string>
#include <variant>

#include "engine/input/input.h"
#include "engine/input/keys.h"

using Unbound = std::monostate;
using KeyBinding = engine::Control;

// Held now.
inline bool BindingHeld(const engine::Input& input, const KeyBinding& binding) {
    if (const auto* key = std::get_if<engine::Key>(&binding)) return input.getKey(*key);
    const auto* button = std::get_if<engine::MouseButton>(&binding);
    return button != nullptr && input.getMouseButton(*button);
}

// Went down in this frame.
inline bool BindingDown(const engine::Input& input, const KeyBinding& binding) {
    if (const auto* key = std::get_if<engine::Key>(&binding)) return input.getKeyDown(*key);
    const auto* button = std::get_if<engine::MouseButton>(&binding);
    return button != nullptr && input.getMouseButtonDown(*button);
}

// The name shown to the player.
inline std::string KeyBindingName(const KeyBinding& binding) {
    if (const auto* button = std::get_if<engine::MouseButton>(&binding)) {
        switch (*button) {
            case engine::MouseButton::Left:
                return "Left mouse";
            case engine::MouseButton::Right:
                return "Right mouse";
            case engine::MouseButton::Middle:
                return "Middle mouse";
            case engine::MouseButton::Count:
                break;
        }
        return "Mouse";
    }
    const auto* bound = std::get_if<engine::Key>(&binding);
    if (bound == nullptr) return {};
    const engine::Key key = *bound;
    if (key == engine::Key::Escape) return "Esc";
    return std::string(engine::keyName(key));
}
