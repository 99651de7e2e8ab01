/*
 * Breaks text into lines, places them in a rectangle and draws them. layoutText first cuts the
 * text into pieces, since the vertical start depends on how many there are, then measures and
 * positions each one. drawText takes the finished block and must be given the same font. The lines
 * are views into the caller's text, which has to outlive the block.
 */
#include "engine/backends/text_layout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::desktop {

namespace {

// Gives 0 for left, 1 for centre and 2 for right; the left anchors fall to the default. row does
// the same from top to bottom.
int column(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 1;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 0;
    }
}

int row(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 0;
    }
}

float lineWidth(ImFont& font, float size, const char* b, const char* e) {
    return font.CalcTextSizeA(size, FLT_MAX, 0.0f, b, e).x;
}

}  // namespace

TextBlock layoutText(ImFont& font, float pixelSize, std::string_view text, const GuiRect& area,
                     TextAnchor alignment, bool wordWrap) {
    TextBlock block;
    block.pixelSize = pixelSize;
    // The wrap function takes a scale relative to the font's own size, not a pixel size.
    const float scale = pixelSize / font.FontSize;
    const char* s = text.data();
    const char* end = s + text.size();
    std::vector<std::string_view> pieces;
    // The comparison includes end, so empty text still yields one empty line and a text ending in
    // a newline gets an empty last line.
    while (s <= end) {
        const char* newline = std::find(s, end, '\n');
        const char* lineStart = s;
        while (true) {
            const char* lineEnd = newline;
            if (wordWrap && area.width > 0 && lineStart < newline) {
                const char* wrap =
                    font.CalcWordWrapPositionA(scale, lineStart, newline, area.width);
                if (wrap == lineStart) wrap = lineStart + 1;  // one glyph wider than the box
                lineEnd = std::min(wrap, newline);
            }
            // Trailing blanks would shift centred and right-aligned lines, and the carriage return
            // of a CRLF ending would be measured too.
            const char* trimmed = lineEnd;
            while (trimmed > lineStart && (trimmed[-1] == ' ' || trimmed[-1] == '\r')) --trimmed;
            pieces.emplace_back(lineStart, static_cast<std::size_t>(trimmed - lineStart));
            if (lineEnd >= newline) break;
            lineStart = lineEnd;
            while (lineStart < newline && *lineStart == ' ') ++lineStart;  // the wrap's blank
            // When only blanks followed the wrap, no extra empty line is added.
            if (lineStart >= newline) break;
        }
        if (newline == end) break;
        s = newline + 1;
    }

    const float height = pixelSize * static_cast<float>(pieces.size());
    float y = area.y;
    // Three lines of 20 pixels are 60 high. In an area at y = 10 with height 100, middle starts at
    // 30 and lower at 50. Text taller than the area gets a negative offset and sticks out above
    // it.
    if (row(alignment) == 1) y = area.y + (area.height - height) * 0.5f;
    if (row(alignment) == 2) y = area.y + area.height - height;
    float minX = FLT_MAX, maxX = -FLT_MAX;
    for (std::string_view piece : pieces) {
        TextLine line;
        line.text = piece;
        line.width = lineWidth(font, pixelSize, piece.data(), piece.data() + piece.size());
        line.x = area.x;
        if (column(alignment) == 1) line.x = area.x + (area.width - line.width) * 0.5f;
        if (column(alignment) == 2) line.x = area.x + area.width - line.width;
        line.y = y;
        y += pixelSize;
        minX = std::min(minX, line.x);
        maxX = std::max(maxX, line.x + line.width);
        block.lines.push_back(line);
    }
    if (!block.lines.empty()) {
        block.bounds = GuiRect{minX, block.lines.front().y, maxX - minX, height};
    }
    return block;
}

// Rounding happens only here; the block keeps its fractional positions, so its bounds can differ
// from the drawn pixels by a fraction.
void drawText(ImDrawList& list, ImFont& font, const TextBlock& block, Color color) {
    ImU32 c = ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
    for (const TextLine& line : block.lines) {
        if (line.text.empty()) continue;
        // Whole pixels keep the glyphs crisp.
        ImVec2 at(std::floor(line.x + 0.5f), std::floor(line.y + 0.5f));
        list.AddText(&font, block.pixelSize, at, c, line.text.data(),
                     line.text.data() + line.text.size());
    }
}

}  // namespace engine::desktop
