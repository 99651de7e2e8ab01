/*
 * Maps gamepad buttons and axes to and from the names scripts use. Two tables indexed by enum
 * value serve both directions, so a lookup by name and one by value cannot disagree.
 */
#include "engine/input/gamepad.h"

#include <array>

namespace engine {

namespace {
// Entries must follow the enumerators' order, because the position is the value: "DpadUp" at index
// 10 is GamepadButton::DpadUp. Too few entries would still compile and leave empty names at the
// end.
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)>
    kButtonNames = {"A",           "B",         "X",        "Y",         "LeftBumper",
                    "RightBumper", "Back",      "Start",    "LeftThumb", "RightThumb",
                    "DpadUp",      "DpadRight", "DpadDown", "DpadLeft"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

template <class T, std::size_t N>
std::optional<T> find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<T>(i);
    }
    return std::nullopt;
}
}  // namespace

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
    return find<GamepadButton>(kButtonNames, name);
}

std::string_view gamepadButtonName(GamepadButton button) {
    auto i = static_cast<std::size_t>(button);
    // Count equals the table size, so it yields an empty view like other values out of range.
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name) {
    return find<GamepadAxis>(kAxisNames, name);
}

std::string_view gamepadAxisName(GamepadAxis axis) {
    auto i = static_cast<std::size_t>(axis);
    return i < kAxisNames.size() ? kAxisNames[i] : std::string_view{};
}

}  // namespace engine
