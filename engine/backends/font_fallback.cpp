/*
 * Finds a readable file for each interface font and bakes fonts together so that missing
 * characters come from fallbacks. locateFont tries the named file, then looks it up in the table
 * of known fonts and asks fontconfig by family and then by language. addFontWithFallbacks does no
 * searching itself: it takes paths as given and skips fallbacks it cannot read, so paths should go
 * through locateFont first.
 */
#include "engine/backends/font_fallback.h"

#include <imgui.h>

#include <array>
#include <fstream>
#include <type_traits>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace engine::desktop {

// The header spells glyph ranges as unsigned short to stay free of imgui.h. ImGui can be
// configured with 32-bit characters, and the range pointers would then not fit its API.
static_assert(std::is_same_v<ImWchar, unsigned short>, "glyph ranges are 16-bit characters");

namespace {

// A font the interface relies on: its Debian file, what fontconfig knows it by, and
// what is lost without it.
struct KnownFont {
    const char* file;
    const char* family;
    bool bold;
    const char* language;  // a language whose characters any replacement must have
    const char* script;    // what shows as boxes without it
    const char* package;   // the Debian package that installs it
};

// The order matters: defaultFallbackFonts() picks entries 2 and 3 by position.
constexpr std::array<KnownFont, 4> kKnownFonts{{
    {kDefaultInterfaceFont, "DejaVu Sans", false, "ru", "Latin and Cyrillic", "fonts-dejavu-core"},
    {kBoldInterfaceFont, "DejaVu Sans", true, "ru", "Latin and Cyrillic (bold)",
     "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei", false, "zh-cn",
     "Chinese, Japanese and Korean", "fonts-wqy-microhei"},
    {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", "Lohit Devanagari", false,
     "hi", "Devanagari (Hindi)", "fonts-lohit-deva"},
}};

#ifndef __EMSCRIPTEN__
// The first TrueType file (face 0, which is what the atlas reads) that fontconfig
// lists for the family, or for the language when `family` is null.
std::string fontconfigFile(const char* family, bool bold, const char* language) {
    // This configuration belongs to the call and is destroyed at the end, so each lookup loads the
    // font list anew.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return {};
    FcPattern* pattern = FcPatternCreate();
    if (family != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    } else {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        // The pattern keeps its own copy of the language set, so the set can be freed here.
        FcLangSetDestroy(languages);
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, wanted);
    std::string found;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && found.empty(); ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        // In a collection file the faces share one path: face 0 is accepted and face 1 skipped. An
        // entry that states no index is accepted as well.
        if (FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) == FcResultMatch &&
            index != 0) {
            continue;
        }
        // fontconfig's string lives inside the font set, so it is copied before the set is
        // destroyed.
        std::string candidate = reinterpret_cast<const char*>(file);
        if (fontFileReadable(candidate)) found = std::move(candidate);
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}
#endif

}  // namespace

std::vector<std::string> defaultFallbackFonts() {
    return {kKnownFonts[2].file, kKnownFonts[3].file};
}

FontLocation locateFont(const std::string& file) {
    if (fontFileReadable(file)) return {file, {}};
    for (const KnownFont& known : kKnownFonts) {
        if (file != known.file) continue;
#ifndef __EMSCRIPTEN__
        // The first pass asks for the family, the second, with a null family, for any font
        // covering the language. Both keep the weight, so a missing bold face is replaced by a
        // bold one.
        for (const char* family : {known.family, static_cast<const char*>(nullptr)}) {
            std::string found = fontconfigFile(family, known.bold, known.language);
            if (!found.empty()) return {found, {}};
        }
#endif
        return {{},
                std::string("No font for ") + known.script + " found: " + known.file +
                    " is missing and fontconfig has no " + known.family +
                    " nor another TrueType font for it; " + known.script +
                    " text shows as boxes (install " + known.package + ")."};
    }
    return {};
}

bool fontFileReadable(const std::string& file) {
    // Opening alone does not prove there is data; peek() tries to read the first byte, so an empty
    // file counts as unreadable.
    std::ifstream in(file, std::ios::binary);
    return in.good() && in.peek() != std::ifstream::traits_type::eof();
}

ImFont* addFontWithFallbacks(ImFontAtlas& atlas, const std::string& file, float pixelSize,
                             const unsigned short* ranges,
                             const std::vector<std::string>& fallbacks) {
    if (!fontFileReadable(file)) return nullptr;
    ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), pixelSize, nullptr, ranges);
    if (font == nullptr) return nullptr;
    for (const std::string& fallback : fallbacks) {
        // Merging the font into itself would add nothing, as it already has each glyph it could
        // offer.
        if (fallback == file || !fontFileReadable(fallback)) continue;
        ImFontConfig merge;
        // Merged glyphs never replace the font's own: only what it lacks is taken.
        merge.MergeMode = true;
        // Merge mode adds to the font most recently put into the atlas, so the main font must come
        // first and no other font may be added in between.
        atlas.AddFontFromFileTTF(fallback.c_str(), pixelSize, &merge, ranges);
    }
    return font;
}

}  // namespace engine::desktop
