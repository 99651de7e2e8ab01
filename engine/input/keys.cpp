/*
 * Translates between input enums and their script names. Keys go through one table indexed by enum
 * value: keyName() reads it directly and keyFromName() searches it, so both directions agree.
 */
#include "engine/input/keys.h"

#include <array>
#include <string>

namespace engine {

namespace {
// The order must match Key exactly, as position is the only link: "0" sits at index 26, the value
// of Key::Alpha0. A key added in the middle of the enum needs its name at the same place here.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "A",           "B",
    "C",           "D",
    "E",           "F",
    "G",           "H",
    "I",           "J",
    "K",           "L",
    "M",           "N",
    "O",           "P",
    "Q",           "R",
    "S",           "T",
    "U",           "V",
    "W",           "X",
    "Y",           "Z",
    "0",           "1",
    "2",           "3",
    "4",           "5",
    "6",           "7",
    "8",           "9",
    "Escape",      "Space",
    "Return",      "Tab",
    "Backspace",   "Delete",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
    "Up",          "Down",
    "Left",        "Right",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
};
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        // The match is exact and case-sensitive, so "a" finds nothing.
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view keyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    // Key::Count and values beyond it give an empty view.
    return i < kKeyNames.size() ? kKeyNames[i] : std::string_view{};
}

std::optional<MouseButton> mouseButtonFromName(std::string_view name) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    return std::nullopt;
}

}  // namespace engine
