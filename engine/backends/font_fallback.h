#pragma once
// Fallback fonts: scripts the interface font lacks are drawn from other fonts merged
// into it. Each interface font is baked together with every fallback: a character the
// font itself has keeps its own glyph, one it lacks takes the glyph of the first
// fallback that has it (DejaVu Sans has Latin and Cyrillic; WenQuanYi Micro Hei adds
// Japanese, Chinese and Korean, Lohit Devanagari adds Hindi).

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine::desktop {

// The fallbacks of the Debian font packages the setup installs, in the order tried.
std::vector<std::string> defaultFallbackFonts();

// Adds `file` at `pixelSize` to `atlas` with the characters of `ranges` (a zero-ended
// list of inclusive pairs that must outlive the atlas build), then merges into it,
// from each readable fallback in turn, the characters of `ranges` it still lacks.
// Returns the font (nullptr when `file` cannot be read).
ImFont* addFontWithFallbacks(ImFontAtlas& atlas, const std::string& file, float pixelSize,
                             const unsigned short* ranges,
                             const std::vector<std::string>& fallbacks);

// True when the file exists and is not empty.
bool fontFileReadable(const std::string& file);

}  // namespace engine::desktop
