#pragma once
// A style for immediate-mode GUI boxes and buttons.

#include <string>

#include "engine/core/math.h"

namespace engine {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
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
#define ENGINE_TEXT_ANCHOR_MEMBERS(X) \
    X(UpperLeft, 0)                   \
    X(UpperCenter, 1)                 \
    X(UpperRight, 2)                  \
    X(MiddleLeft, 3)                  \
    X(MiddleCenter, 4)                \
    X(MiddleRight, 5)                 \
    X(LowerLeft, 6)                   \
    X(LowerCenter, 7)                 \
    X(LowerRight, 8)
#define ENGINE_TEXT_ANCHOR_MEMBER_(name, value) name = value,
enum class TextAnchor { ENGINE_TEXT_ANCHOR_MEMBERS(ENGINE_TEXT_ANCHOR_MEMBER_) };
#undef ENGINE_TEXT_ANCHOR_MEMBER_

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

}  // namespace engine
