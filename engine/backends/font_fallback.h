#pragma once
// Interface fonts and their fallbacks: scripts the interface font lacks are drawn from
// other fonts merged into it. Each interface font is baked together with every
// fallback: a character the font itself has keeps its own glyph, one it lacks takes the
// glyph of the first fallback that has it (DejaVu Sans has Latin and Cyrillic;
// WenQuanYi Micro Hei adds Japanese, Chinese and Korean, Lohit Devanagari adds Hindi).
//
// The fonts are named by their Debian files, the default choice. Where such a file is
// missing (another distribution keeps its fonts elsewhere), locateFont asks fontconfig
// for the same family and style, then for any TrueType font with the script's
// characters; when none is found its warning names the script that will show as boxes
// and the Debian package that brings the font.

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine::desktop {

// The interface font (DejaVu Sans) and its bold face, as Debian installs them.
inline constexpr const char* kDefaultInterfaceFont =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldInterfaceFont =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The fallbacks, as Debian installs them, in the order tried.
std::vector<std::string> defaultFallbackFonts();

struct FontLocation {
    std::string file;     // the file to read; empty when none was found
    std::string warning;  // set when the font was not found at all
};

// Where the font named by `file` is on this system: `file` itself when it can be read;
// for one of the fonts above that cannot, the file fontconfig has for its family and
// style or else for its script. Any other unreadable file is returned empty, with no
// warning (the caller says what it uses instead).
FontLocation locateFont(const std::string& file);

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
