#pragma once
// A desktop control bound to either a keyboard key or a mouse button (the grab
// controller's keys default to the mouse buttons).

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
