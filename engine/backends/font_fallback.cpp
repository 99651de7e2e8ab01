/*
 * Adds an interface font to a Dear ImGui atlas and merges the fallbacks into it at the same size
 * and ranges. Files are probed first, so an unreadable fallback is skipped, while an unreadable
 * main font gives null.
 */
#include "engine/backends/font_fallback.h"

#include <imgui.h>

#include <fstream>
#include <type_traits>

namespace engine::desktop {

static_assert(std::is_same_v<ImWchar, unsigned short>, "glyph ranges are 16-bit characters");

std::vector<std::string> defaultFallbackFonts() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"};
}

bool fontFileReadable(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // An empty file opens well and passes good(); only peek meets its end.
    return in.good() && in.peek() != std::ifstream::traits_type::eof();
}

ImFont* addFontWithFallbacks(ImFontAtlas& atlas, const std::string& file, float pixelSize,
                             const unsigned short* ranges,
                             const std::vector<std::string>& fallbacks) {
    if (!fontFileReadable(file)) return nullptr;
    ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), pixelSize, nullptr, ranges);
    if (font == nullptr) return nullptr;
    for (const std::string& fallback : fallbacks) {
        if (fallback == file || !fontFileReadable(fallback)) continue;
        ImFontConfig merge;
        // Merged glyphs never replace the font's own: only what it lacks is taken.
        merge.MergeMode = true;
        // Merge mode extends the font added last, so no other font may be added to the atlas
        // between the main font and its fallbacks.
        atlas.AddFontFromFileTTF(fallback.c_str(), pixelSize, &merge, ranges);
    }
    return font;
}

}  // namespace engine::desktop
