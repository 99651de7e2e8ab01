/*
 * Defines keys and buttons as consecutive numbers from 0, so that they can index state arrays and
 * the name table directly, and declares the lookups between them and their names.
 */
#pragma once
// Keyboard keys and mouse buttons, with the names scripts use ("A", "7", "Escape",
// "LeftShift", "F12", ...).

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Space,
    Return,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // Not a key but the number of them, 64, which sizes the arrays; it must stay last.
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

// Empty for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);
std::optional<MouseButton> mouseButtonFromName(std::string_view name);

}  // namespace engine
