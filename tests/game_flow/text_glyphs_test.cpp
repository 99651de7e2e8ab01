// Every text the game and the SDK can show is drawn with real glyphs: no character of
// the SDK's text table (in each of its 15 languages, with the font that language is
// given) or of the game's phrase tables (with the interface fonts) is missing from the
// font chosen for it and its fallbacks.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/desktop_options.h"
#include "engine/backends/font_fallback.h"
#include "engine/ui/text.h"
#include "kits/localization/localization.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/core/language_type.h"
#include "sdk/overlay/localization.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

namespace QG = vendrik::QuorviGames;

// Collects the texts that can be shown, groups them by the font file they are drawn with, and
// builds a real ImGui atlas for each font to look the characters up. The tests differ only in
// where the texts come from: the SDK's table, the game's phrase files or the text objects of the
// built menu. They hand their map to the same `missingGlyphs`, which returns one readable line for
// each failure. The regular interface font comes from the desktop options, while the bold one is
// named by path here.
const std::string kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Texts by the font file they are drawn with.
using TextsByFont = std::map<std::string, std::vector<std::string>>;

std::string defaultFont() {
    return engine::desktop::DesktopOptions{}.defaultFont.string();
}

// Decodes UTF-8 by advancing as many bytes as ImGui reports for each character. The three bytes of
// "AУ" give two values, 0x41 and 0x423.
std::vector<unsigned> codepoints(const std::string& s) {
    std::vector<unsigned> result;
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
        unsigned c = 0;
        p += ImTextCharFromUtf8(&c, p, end);
        result.push_back(c);
    }
    return result;
}

// One line per character that no font of the chain can draw.
std::vector<std::string> missingGlyphs(const TextsByFont& texts) {
    std::vector<std::string> missing;
    for (const auto& [font, strings] : texts) {
        std::set<unsigned> characters;
        for (const std::string& s : strings) {
            for (unsigned c : codepoints(s)) characters.insert(c);
        }
        // ImGui keeps a pointer to these ranges until the atlas is built, so they are declared
        // ahead of the atlas and live through `Build`.
        ImVector<ImWchar> ranges;
        ImFontGlyphRangesBuilder builder;
        for (unsigned c : characters) {
            // The upper bound guards the cast: a 16-bit `ImWchar` would turn U+1F600 into U+F600,
            // a different character. Such characters are reported in the lookup below.
            if (c >= 0x20 && c <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(c));
        }
        builder.BuildRanges(&ranges);
        ImFontAtlas atlas;
        ImFont* f = engine::desktop::addFontWithFallbacks(
            atlas, font, 20, ranges.Data, engine::desktop::DesktopOptions{}.fallbackFonts);
        if (f == nullptr) {
            // An unreadable font becomes one line of its own, and its texts are skipped since
            // there is nothing to look them up in.
            missing.push_back("cannot read the font " + font);
            continue;
        }
        atlas.Build();
        for (const std::string& s : strings) {
            for (unsigned c : codepoints(s)) {
                if (c == '\n') continue;
                // The plain lookup would return the font's substitute glyph and hide the gap. This
                // one returns null when the character is absent. Texts are walked again instead of
                // the set, so the line can quote the text, and a repeated character is reported
                // each time.
                if (c > 0xFFFF || f->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", c);
                    missing.push_back(std::string(code) + " of \"" + s + "\" in " + font);
                }
            }
        }
    }
    return missing;
}

using TextGlyphs = FlowTest;

TEST_F(TextGlyphs, EverySdkTextHasItsGlyphsInItsLanguagesFont) {
    std::vector<std::string> warnings;
    const auto sdkTexts = QG::CoreModules::Localization::Load(
        quorvi_host::hostOf(engine()).Resources(), QG::CoreModules::Localization::defaultPath,
        [&](const std::string& w) { warnings.push_back(w); });
    // googletest evaluates the streamed message only on failure, so `front()` is not called on an
    // empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    TextsByFont texts;
    int count = 0;
    for (const auto& entry : sdkTexts.Table().Texts()) {
        // Runs over the enum's values from 0 up to and including French. A language numbered after
        // French would not be checked.
        for (int l = 0; l <= static_cast<int>(QG::Interfaces::LanguageType::French); ++l) {
            const auto language = static_cast<QG::Interfaces::LanguageType>(l);
            texts[sdkTexts.Fonts()[language]].push_back(entry[language]);
            ++count;
        }
    }
    // A single entry already yields 15 texts, one per language, so passing takes at least two
    // entries.
    EXPECT_GT(count, 15);
    const auto missing = missingGlyphs(texts);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST_F(TextGlyphs, EveryGamePhraseHasItsGlyphsInTheInterfaceFonts) {
    std::vector<std::string> phrases;
    for (const auto& root : engine().resources().roots()) {
        const auto folder = root / "Localization";
        // A resource root need not have phrase files, and iterating a missing folder would throw.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() != ".json") continue;
            const auto json = nlohmann::json::parse(std::ifstream(file.path()));
            for (const auto& [name, languages] : json.items()) {
                for (const auto& [code, text] : languages.items()) {
                    phrases.push_back(text.get<std::string>());
                }
            }
        }
    }
    // Stops here if the folders yielded too little, since an empty list would have no missing
    // glyphs either.
    ASSERT_GT(phrases.size(), 20u);
    // The same phrases are checked against both fonts, because a character in the regular one may
    // be absent from the bold one.
    const auto missing = missingGlyphs({{defaultFont(), phrases}, {kBoldFont, phrases}});
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST_F(TextGlyphs, EveryMenuTextHasItsGlyphsInTheFontItNames) {
    TextsByFont texts;
    for (const char* language : {"English", "Russian"}) {
        world.open("Menu");
        kits::localization::Localization::of(engine()).setCurrentLanguage(language);
        for (auto* text : engine().findObjectsOfType<engine::Text>(true)) {
            // A text that names no font is drawn with the default one, so it is filed under that.
            // Both languages gather in the same map before the single check.
            texts[text->font.empty() ? defaultFont() : text->font].push_back(text->text);
        }
    }
    const auto missing = missingGlyphs(texts);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

}  // namespace
}  // namespace flow_test
