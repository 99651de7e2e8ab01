/*
 * Tests the three layers of localization: the texts of one key, the table that finds a key, and
 * the fonts per language. The first groups build their assets in memory, with values derived from
 * key and field name so that a wrong lookup is visible in the result. ShippedTextsTest then loads
 * the real assets and checks that they are complete. Font tests pass in their own existence check
 * and collect warnings in a vector, so their outcome does not depend on the fonts installed on the
 * machine.
 */
#include "sdk/overlay/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "kits/quorvi_host/engine_adapters.h"

namespace {

using namespace vendrik::QuorviGames::CoreModules;
using nlohmann::json;
using vendrik::QuorviGames::Interfaces::LanguageType;

// Each language's field name in the asset and a value unique to it.
struct LanguageField {
    LanguageType language;
    const char* field;
};

// The field names are not uniform: the first seven end in "Value", the rest are the bare language
// name. A new language needs a row here, or the loops below do not cover it.
const std::vector<LanguageField> kLanguageFields = {
    {LanguageType::English, "englishValue"},   {LanguageType::Russian, "russianValue"},
    {LanguageType::Japanese, "japaneseValue"}, {LanguageType::Chinese, "chineseValue"},
    {LanguageType::Turkish, "turkishValue"},   {LanguageType::Hindi, "hindiValue"},
    {LanguageType::Korean, "koreanValue"},     {LanguageType::Portuguese, "portuguese"},
    {LanguageType::Indonesian, "indonesian"},  {LanguageType::German, "german"},
    {LanguageType::Spanish, "spanish"},        {LanguageType::Italian, "italian"},
    {LanguageType::Ukrainian, "ukrainian"},    {LanguageType::Polish, "polish"},
    {LanguageType::French, "french"},
};

// Parses one table entry on its own, without a table around it.
LocalizationText TextOf(const json& entry) {
    return LocalizationText::FromAsset(SettingsAssetReader("test text", entry));
}

// Fills each language with key and field name joined by a dash, so "Close" in French becomes
// "Close-french" and no two languages share a text.
json EveryLanguage(const std::string& key) {
    json entry = {{"Key", key}};
    for (const auto& f : kLanguageFields) entry[f.field] = key + "-" + f.field;
    return entry;
}

TEST(LocalizationText, EachLanguageReadsItsOwnField) {
    const LocalizationText text = TextOf(EveryLanguage("Close"));
    EXPECT_EQ(text.Key(), "Close");
    for (const auto& f : kLanguageFields) {
        EXPECT_EQ(text[f.language], std::string("Close-") + f.field) << ToString(f.language);
    }
}

// The 15 languages take the values 0 to 14, so 15 and -1 lie just outside either end; both must
// fall back to English rather than index out of range.
TEST(LocalizationText, ValueOutsideTheEnumerationGivesEnglish) {
    const LocalizationText text = TextOf(EveryLanguage("Close"));
    EXPECT_EQ(text[static_cast<LanguageType>(15)], "Close-englishValue");
    EXPECT_EQ(text[static_cast<LanguageType>(-1)], "Close-englishValue");
}

// An empty or absent translation does not fall back to English, unlike an invalid language value.
TEST(LocalizationText, EmptyTranslationStaysEmpty) {
    json entry = EveryLanguage("Close");
    entry["french"] = "";
    entry.erase("german");  // left out of the asset: the empty text as well
    const LocalizationText text = TextOf(entry);
    EXPECT_EQ(text[LanguageType::French], "");
    EXPECT_EQ(text[LanguageType::German], "");
}

// A member of the wrong type is rejected when the entry is read, not when that language is first
// asked for.
TEST(LocalizationText, WrongKindOfMemberIsAnError) {
    json entry = EveryLanguage("Close");
    entry["polish"] = 3;
    EXPECT_THROW(TextOf(entry), SettingsAssetError);
}

// Builds a table in which "Close" occurs twice, at positions 1 and 2, and "close" follows at 3,
// for the tests of duplicates and of case.
class LocalizationTableTest : public testing::Test {
  protected:
    LocalizationTableTest() {
        json first = EveryLanguage("Close");
        json duplicate = EveryLanguage("Close");
        // Only the English text differs between the two "Close" entries, so asking for English
        // tells which one was found.
        duplicate["englishValue"] = "second Close";
        const json texts =
            json::array({EveryLanguage("Cancel"), first, duplicate, EveryLanguage("close")});
        table = LocalizationTable::FromAsset(SettingsAssetReader("test table", {{"Texts", texts}}));
    }
    LocalizationTable table;
};

TEST_F(LocalizationTableTest, FirstEntryWithTheKeyWins) {
    ASSERT_NE(table["Close"], nullptr);
    // The subscript returns a pointer into the table's own list, so comparing addresses proves
    // that the entry at position 1 was chosen and not an equal one.
    EXPECT_EQ(table["Close"], &table.Texts()[1]);
    EXPECT_EQ(table("Close", LanguageType::English), "Close-englishValue");
}

TEST_F(LocalizationTableTest, KeysAreCaseSensitive) {
    EXPECT_EQ(table("close", LanguageType::Russian), "close-russianValue");
    EXPECT_EQ(table["CLOSE"], nullptr);
}

// The two lookups differ on a missing key: the subscript returns null for the caller to test,
// while the call operator has no text to return and throws.
TEST_F(LocalizationTableTest, MissingKeyIsAbsentAndItsTextAnError) {
    EXPECT_EQ(table["Success"], nullptr);
    EXPECT_THROW(table("Success", LanguageType::English), std::out_of_range);
}

// Fonts: a base font for every language but Japanese, Chinese and Korean.
class LocalizationFontsTest : public testing::Test {
  protected:
    // Reads the fonts as if exactly the given files were installed. Warnings are appended to the
    // fixture's vector.
    LocalizationFonts Read(const std::set<std::string>& installed) {
        return LocalizationFonts::FromAsset(
            SettingsAssetReader("test fonts", fonts),
            [this](const std::string& warning) { warnings.push_back(warning); },
            [installed](const std::filesystem::path& p) {
                return installed.count(p.string()) > 0;
            });
    }

    // Tests may change this before they call Read, which parses it as it stands at that moment.
    json fonts = {{"baseFont", "base.ttf"},
                  {"japaneseFont", "ja.ttc"},
                  {"chineseFont", "zh.ttc"},
                  {"koreanFont", "ko.ttc"}};
    std::vector<std::string> warnings;
};

// Loops over all the languages, so a language that wrongly gets a CJK font fails as well.
TEST_F(LocalizationFontsTest, CjkLanguagesGetTheirOwnFontsWhenInstalled) {
    const LocalizationFonts read = Read({"base.ttf", "ja.ttc", "zh.ttc", "ko.ttc"});
    for (const auto& f : kLanguageFields) {
        const char* expected = f.language == LanguageType::Japanese  ? "ja.ttc"
                               : f.language == LanguageType::Chinese ? "zh.ttc"
                               : f.language == LanguageType::Korean  ? "ko.ttc"
                                                                     : "base.ttf";
        EXPECT_EQ(read[f.language], expected) << ToString(f.language);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LocalizationFontsTest, MissingCjkFontsFallBackToTheBaseFontWithOneWarning) {
    const LocalizationFonts read = Read({"base.ttf", "zh.ttc"});
    EXPECT_EQ(read[LanguageType::Japanese], "base.ttf");
    EXPECT_EQ(read[LanguageType::Chinese], "zh.ttc");
    EXPECT_EQ(read[LanguageType::Korean], "base.ttf");
    EXPECT_EQ(read[LanguageType::Hindi], "base.ttf");
    // Two fonts are missing, but they share one message, which must name both files and the font
    // used in their place.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ja.ttc"), std::string::npos);
    EXPECT_NE(warnings[0].find("ko.ttc"), std::string::npos);
    EXPECT_NE(warnings[0].find("base.ttf"), std::string::npos);
}

TEST_F(LocalizationFontsTest, OneSharedCjkFontMissingIsNamedOnce) {
    // Three languages now refer to one file, so a message built per language would name it three
    // times.
    fonts["japaneseFont"] = fonts["chineseFont"] = fonts["koreanFont"] = "cjk.ttc";
    const LocalizationFonts read = Read({"base.ttf"});
    EXPECT_EQ(read[LanguageType::Korean], "base.ttf");
    ASSERT_EQ(warnings.size(), 1u);
    const std::string& line = warnings[0];
    // The first and last positions differ as soon as the name occurs more than once.
    EXPECT_EQ(line.find("cjk.ttc"), line.rfind("cjk.ttc"));
}

// The text table and fonts that ship with the SDK.
class ShippedTextsTest : public testing::Test {
  protected:
    // Loads through the real resources. Unless a test passes its own check, fonts are looked up
    // with the default one, so whether warnings arise then depends on the machine.
    Localization Load(std::string_view path, const LocalizationFonts::FontExists& fontExists =
                                                 LocalizationFonts::DefaultFontExists) {
        return Localization::Load(
            resources, path, [this](const std::string& warning) { warnings.push_back(warning); },
            fontExists);
    }
    std::vector<std::string> warnings;
    // Declared before resources, which is constructed from it; members are initialized in
    // declaration order.
    engine::Resources engineResources{engine::Resources::defaultRoots("/proc/self/exe")};
    quorvi_host::EngineResources resources{engineResources};
};

// Covers 7 keys in 15 languages. A missing key throws from the call operator, and a missing
// translation shows up as an empty text.
TEST_F(ShippedTextsTest, HoldsEveryOverlayKeyInEveryLanguage) {
    const Localization localization = Load(Localization::defaultPath);
    for (const char* key : {"PauseStartsIn", "AdStartsIn", "Interstitial", "Close", "Rewarded",
                            "Success", "Cancel"}) {
        for (const auto& f : kLanguageFields) {
            EXPECT_FALSE(localization.Table()(key, f.language).empty())
                << key << " in " << ToString(f.language);
        }
    }
}

TEST_F(ShippedTextsTest, CountdownTextsCarryThePlaceholder) {
    const Localization localization = Load(Localization::defaultPath);
    for (const char* key : {"PauseStartsIn", "AdStartsIn"}) {
        for (const auto& f : kLanguageFields) {
            // Searches for the literal "[...]", so a translation that drops or alters the brackets
            // or dots fails.
            EXPECT_NE(localization.Table()(key, f.language).find("[...]"), std::string::npos)
                << key << " in " << ToString(f.language);
        }
    }
}

TEST_F(ShippedTextsTest, BaseFontIsDejaVuSansAndCjkFallsBackWhenNotInstalled) {
    // Reports no font as installed. The base font is still handed out, because it is the last
    // resort.
    const Localization localization =
        Load(Localization::defaultPath, [](const std::filesystem::path&) { return false; });
    const std::string base = localization.Fonts()[LanguageType::English];
    EXPECT_EQ(std::filesystem::path(base).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(localization.Fonts()[LanguageType::Japanese], base);

    EXPECT_EQ(warnings.size(), 1u);

    // Both loads append to the same vector, so the warning of the first must go before the second
    // is checked.
    warnings.clear();
    const Localization installed =
        Load(Localization::defaultPath, [](const std::filesystem::path&) { return true; });
    // With all fonts reported as present, Korean must leave the base font; this shows that the
    // shipped asset names a separate one.
    EXPECT_NE(installed.Fonts()[LanguageType::Korean], base);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ShippedTextsTest, MissingAssetNamesItsPath) {
    try {
        Load("QuorviSDK/NoSuchTexts");
        FAIL() << "loading a missing asset succeeded";
    } catch (const std::exception& error) {
        // Only the path within the message is checked, so the wording and the exact exception type
        // may change.
        EXPECT_NE(std::string(error.what()).find("QuorviSDK/NoSuchTexts"), std::string::npos);
    }
}

}  // namespace
