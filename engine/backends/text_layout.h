#pragma once
// Text placed inside a rectangle with a Dear ImGui font: broken into lines (at
// newlines, and at word boundaries of the rectangle's width with word wrap), each
// line placed by the alignment. Used by the immediate-mode GUI and the retained
// interface alike.

#include <string_view>
#include <vector>

#include "engine/gui/gui_style.h"

struct ImDrawList;
struct ImFont;

namespace engine::desktop {

struct TextLine {
    std::string_view text;
    float x = 0, y = 0;  // top-left corner, screen pixels
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float pixelSize = 0;
    GuiRect bounds;  // the union of the lines
};

TextBlock layoutText(ImFont& font, float pixelSize, std::string_view text, const GuiRect& area,
                     TextAnchor alignment, bool wordWrap);

void drawText(ImDrawList& list, ImFont& font, const TextBlock& block, Color color);

}  // namespace engine::desktop
