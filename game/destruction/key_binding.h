#pragma once
// A desktop control bound to either a keyboard key or a mouse button (the grab
// controller's keys default to the mouse buttons).
//
// KeyBindingName gives the short name a player reads on a button or in a hint:
// "I", "Esc", "Space", "F1", "Right mouse".

#include <string>
#include <variant>

#include "engine/input/input.h"
#include "engine/input/keys.h"

using KeyBinding = std::variant<engine::Key, engine::MouseButton>;

// Held now.
inline bool BindingHeld(const engine::Input& input, const KeyBinding& binding) {
    if (const auto* key = std::get_if<engine::Key>(&binding)) return input.getKey(*key);
    return input.getMouseButton(std::get<engine::MouseButton>(binding));
}

// Went down in this frame.
inline bool BindingDown(const engine::Input& input, const KeyBinding& binding) {
    if (const auto* key = std::get_if<engine::Key>(&binding)) return input.getKeyDown(*key);
    return input.getMouseButtonDown(std::get<engine::MouseButton>(binding));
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
    const engine::Key key = std::get<engine::Key>(binding);
    if (key == engine::Key::Escape) return "Esc";
    return std::string(engine::keyName(key));
}
