#pragma once
// A gamepad in the standard layout (GLFW's gamepad mappings): its buttons and axes,
// with the names scripts use ("A", "DpadUp", "LeftX", "RightTrigger", ...).
//
// Axes run from -1 to 1 for the sticks (x grows right, y grows down, as GLFW reports
// them) and from 0 (released) to 1 (fully pressed) for the triggers. The engine's
// Input keeps one pad's state; the display back-end (a real pad) and scripts (the
// virtual one) feed it alike.

#include <optional>
#include <string_view>

namespace engine {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    LeftBumper,
    RightBumper,
    Back,
    Start,
    LeftThumb,
    RightThumb,
    DpadUp,
    DpadRight,
    DpadDown,
    DpadLeft,
    Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Sticks closer to rest than this count as at rest; a trigger further than
// kTriggerPressed counts as pressed.
inline constexpr float kStickDeadZone = 0.2f;
inline constexpr float kTriggerPressed = 0.5f;

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);
std::string_view gamepadButtonName(GamepadButton button);
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name);
std::string_view gamepadAxisName(GamepadAxis axis);

}  // namespace engine
