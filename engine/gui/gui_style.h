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

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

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
