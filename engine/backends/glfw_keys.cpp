/*
 * Translates GLFW's integer codes into the engine's own key and mouse-button values, with no state
 * of its own. Letters, digits and F1 to F12 are converted by arithmetic on whole ranges, and the
 * remaining keys and the buttons go through a switch. A code with no counterpart gives an empty
 * optional, so callers must test the result before using it.
 */
#include "engine/backends/glfw_keys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine::desktop {

namespace {
// Relies on the engine listing A to Z, Alpha0 to Alpha9 and F1 to F12 as unbroken ascending runs,
// as GLFW does; a value inserted into a run would shift the keys after it.
Key offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}
}  // namespace

std::optional<Key> keyFromGlfw(int k) {
    // GLFW_KEY_C is 2 past GLFW_KEY_A, so it becomes the value 2 past Key::A.
    if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z) return offset(Key::A, k - GLFW_KEY_A);
    if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9) return offset(Key::Alpha0, k - GLFW_KEY_0);
    if (k >= GLFW_KEY_F1 && k <= GLFW_KEY_F12) return offset(Key::F1, k - GLFW_KEY_F1);
    switch (k) {
        case GLFW_KEY_ESCAPE:
            return Key::Escape;
        case GLFW_KEY_SPACE:
            return Key::Space;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return Key::Return;
        case GLFW_KEY_TAB:
            return Key::Tab;
        case GLFW_KEY_BACKSPACE:
            return Key::Backspace;
        case GLFW_KEY_DELETE:
            return Key::Delete;
        case GLFW_KEY_LEFT_SHIFT:
            return Key::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return Key::RightShift;
        case GLFW_KEY_LEFT_CONTROL:
            return Key::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL:
            return Key::RightControl;
        case GLFW_KEY_LEFT_ALT:
            return Key::LeftAlt;
        case GLFW_KEY_RIGHT_ALT:
            return Key::RightAlt;
        case GLFW_KEY_UP:
            return Key::Up;
        case GLFW_KEY_DOWN:
            return Key::Down;
        case GLFW_KEY_LEFT:
            return Key::Left;
        case GLFW_KEY_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> mouseButtonFromGlfw(int b) {
    switch (b) {
        case GLFW_MOUSE_BUTTON_LEFT:
            return MouseButton::Left;
        case GLFW_MOUSE_BUTTON_RIGHT:
            return MouseButton::Right;
        case GLFW_MOUSE_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace engine::desktop
