#pragma once
// A style for immediate-mode GUI boxes and buttons, and the rectangles they are
// drawn in: the vocabulary the engine's immediate GUI and QuorviSDK's overlay share.

#include <string>

namespace foundation {

// An RGBA colour, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    // `p` is any point with x and y members (a glm::vec2 in the engine).
    template <class Point>
    bool contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const GuiRect&) const = default;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// The anchors, listed once: X(name, value). Layers that name them (settings read
// by name) make their tables from this list.
#define FOUNDATION_TEXT_ANCHOR_MEMBERS(X) \
    X(UpperLeft, 0)                       \
    X(UpperCenter, 1)                     \
    X(UpperRight, 2)                      \
    X(MiddleLeft, 3)                      \
    X(MiddleCenter, 4)                    \
    X(MiddleRight, 5)                     \
    X(LowerLeft, 6)                       \
    X(LowerCenter, 7)                     \
    X(LowerRight, 8)
#define FOUNDATION_TEXT_ANCHOR_MEMBER_(name, value) name = value,
enum class TextAnchor { FOUNDATION_TEXT_ANCHOR_MEMBERS(FOUNDATION_TEXT_ANCHOR_MEMBER_) };
#undef FOUNDATION_TEXT_ANCHOR_MEMBER_

// One look of a style (normal, hover, active).
struct GuiStyleState {
    Color textColor{1, 1, 1, 1};
    Color background{0, 0, 0, 0};  // alpha 0: no background
    bool operator==(const GuiStyleState&) const = default;
};

struct GuiStyle {
    std::string font;  // a font file path; empty: the default font
    int fontSize = 0;  // 0: the default size
    RectOffset padding;
    GuiStyleState normal;
    GuiStyleState hover;
    GuiStyleState active;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool operator==(const GuiStyle&) const = default;
};

}  // namespace foundation
