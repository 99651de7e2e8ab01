// Phrase tables from data files, the current language, localized texts that follow
// it, and the game's own phrase files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "kits/localization/localization.h"
#include "kits/localization/localized_text.h"
#include "kits/localization/phrase_table.h"

namespace {

namespace fs = std::filesystem;
using kits::localization::Localization;
using kits::localization::LocalizedText;
using kits::localization::PhraseTable;

// Each test gets a folder of its own and, once it calls start(), an engine that reads from it.
// Tests write their phrase files first and start the engine after, so the files are in place when
// Localization is first asked for.
class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        // Process id and test name together keep two runs side by side, and the tests of one run,
        // out of each other's folder.
        root = fs::temp_directory_path() /
               ("kits-localization-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have ended before its destructor ran, and its
        // leftover files would be read as phrases. Removing a folder that does not exist is no
        // error.
        fs::remove_all(root);
        fs::create_directories(root / "Localization");
    }
    ~LocalizationTest() override { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read by the next. A second write to the same name replaces the
        // text.
        std::ofstream(root / "Localization" / name) << text;
    }

    engine::Engine& start() {
        engine::EngineOptions o;
        o.echoLog = false;
        // The folder above Localization is the single resource root, so a test's phrases come from
        // what it wrote itself.
        o.resourceRoots = {root};
        engine_ = std::make_unique<engine::Engine>(o);
        return *engine_;
    }

    // Counts log lines, not occurrences: a warning that holds `part` twice counts once. Needs
    // start() first, since engine_ is null until then.
    int warningsContaining(const std::string& part) {
        int n = 0;
        for (const auto& line : engine_->log().recent())
            if (line.severity == engine::LogSeverity::Warning &&
                line.text.find(part) != std::string::npos)
                ++n;
        return n;
    }

    fs::path root;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LocalizationTest, PhrasesComeFromEveryFileInTheCurrentLanguage) {
    write("levels.json", R"({"Bomb1": {"en": "Small bomb", "ru": "Маленькая бомба"}})");
    write("menu.json", R"({"Play": {"en": "Play", "ru": "Играть"}})");
    auto& words = Localization::of(start());
    EXPECT_EQ(words.currentLanguage(), "English");
    EXPECT_EQ(words.translation("Bomb1"), "Small bomb");
    EXPECT_EQ(words.translation("Play"), "Play");
    ASSERT_TRUE(words.setCurrentLanguage("Russian"));
    EXPECT_EQ(words.translation("Bomb1"), "Маленькая бомба");
    EXPECT_EQ(words.translation("Play"), "Играть");
}

TEST_F(LocalizationTest, AMissingPhraseGivesItsNameAndOneWarning) {
    write("levels.json", R"({"Bomb1": {"en": "Small bomb"}})");
    auto& words = Localization::of(start());
    EXPECT_EQ(words.translation("Bomb9"), "Bomb9");
    // The repeated lookup and the hasPhrase question must add no warning to the first one: the
    // count below stays at 1.
    EXPECT_EQ(words.translation("Bomb9"), "Bomb9");
    EXPECT_FALSE(words.hasPhrase("Bomb9"));
    EXPECT_EQ(warningsContaining("Bomb9"), 1);
}

TEST_F(LocalizationTest, APhraseWithoutTheLanguageFallsBackToEnglish) {
    write("levels.json", R"({"Bomb1": {"en": "Small bomb"}, "Odd": {"ru": "Только русский"}})");
    auto& words = Localization::of(start());
    words.setCurrentLanguage("Russian");
    // The lookup goes from the current language to English and then to the phrase's own name.
    // Bomb1 has no "ru", so Russian gets "Small bomb"; Odd has no "en", so English gets "Odd" and
    // not the Russian text.
    EXPECT_EQ(words.translation("Bomb1"), "Small bomb");
    words.setCurrentLanguage("English");
    EXPECT_EQ(words.translation("Odd"), "Odd");
    EXPECT_EQ(warningsContaining("Odd"), 1);
}

TEST_F(LocalizationTest, PlaceholdersTakeTheirValueAndAPhraseValueIsTranslated) {
    // The raw string has the delimiter json because the text itself holds )" after ({arm}, which
    // would end a plain R"( literal.
    write("levels.json", R"json({"Arm": {"en": "Press {arm} ({arm})", "ru": "Нажми {arm}"},
                              "Grab": {"en": "Hold {grab}, then {unset}", "ru": "Держи {grab}"},
                              "KeyRightMouse": {"en": "Right mouse", "ru": "ПКМ"}})json");
    auto& words = Localization::of(start());
    EXPECT_EQ(words.translation("Arm"), "Press {arm} ({arm})") << "never set: as written";
    words.setPlaceholder("arm", "R");
    words.setPlaceholder("grab", "KeyRightMouse");
    EXPECT_EQ(words.translation("Arm"), "Press R (R)");
    // The value KeyRightMouse is itself a phrase name, so its text goes in; R above is no phrase
    // and goes in as it is.
    EXPECT_EQ(words.translation("Grab"), "Hold Right mouse, then {unset}");
    words.setCurrentLanguage("Russian");
    // The placeholder was not set again, so its value has to follow the language and cannot be
    // kept as the English text.
    EXPECT_EQ(words.translation("Grab"), "Держи ПКМ");
    // A value holding its own mark is put in once, not again and again.
    words.setPlaceholder("arm", "{arm}");
    EXPECT_EQ(words.translation("Arm"), "Нажми {arm}");
}

TEST_F(LocalizationTest, AnUnknownLanguageChangesNothing) {
    write("levels.json", R"({"Bomb1": {"en": "Small bomb", "ru": "Маленькая бомба"}})");
    auto& words = Localization::of(start());
    words.setCurrentLanguage("Russian");
    EXPECT_FALSE(words.setCurrentLanguage("Klingon"));
    EXPECT_EQ(words.currentLanguage(), "Russian");
    EXPECT_EQ(words.translation("Bomb1"), "Маленькая бомба");
    EXPECT_EQ(warningsContaining("Klingon"), 1);
}

TEST_F(LocalizationTest, BrokenFilesAndEntriesAreReportedAndTheRestIsKept) {
    // a.json gives two problems, for Bad and for the number under Half's "en"; Half's Russian text
    // is kept all the same. b.json adds the second Good and c.json the parse failure, four in all,
    // in file order.
    write(
        "a.json",
        R"({"Good": {"en": "Good"}, "Bad": "not an object", "Half": {"en": 3, "ru": "Половина"}})");
    write("b.json", R"({"Good": {"en": "Second"}})");
    write("c.json", R"({ this is not json )");
    auto& words = Localization::of(start());
    EXPECT_EQ(words.translation("Good"), "Good");  // the first file in sorted order wins
    words.setCurrentLanguage("Russian");
    EXPECT_EQ(words.translation("Half"), "Половина");
    const auto& problems = words.table().problems();
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("\"Bad\""), std::string::npos);
    EXPECT_NE(problems[1].find("\"Half\""), std::string::npos);
    EXPECT_NE(problems[2].find("already defined"), std::string::npos);
    EXPECT_NE(problems[3].find("Localization/c"), std::string::npos);
}

TEST_F(LocalizationTest, LocalizedTextsFollowTheLanguageActiveOrNot) {
    write("levels.json", R"({"PauseTitle": {"en": "PAUSE", "ru": "ПАУЗА"}})");
    auto& engine = start();
    auto& shown = engine.createObject("Title");
    shown.addComponent<engine::Text>();
    shown.addComponent<LocalizedText>("PauseTitle");
    auto& hidden = engine.createObject("HiddenTitle");
    // The text widget added after the tag still gets the phrase before the first frame.
    hidden.addComponent<LocalizedText>("PauseTitle");
    hidden.addComponent<engine::Text>();
    engine.step();
    hidden.setActive(false);
    EXPECT_EQ(shown.getComponent<engine::Text>()->text, "PAUSE");
    EXPECT_EQ(hidden.getComponent<engine::Text>()->text, "PAUSE");
    Localization::of(engine).setCurrentLanguage("Russian");
    // No step() comes between the switch and these checks, so setCurrentLanguage itself must have
    // updated both texts, the inactive one included.
    EXPECT_EQ(shown.getComponent<engine::Text>()->text, "ПАУЗА");
    EXPECT_EQ(hidden.getComponent<engine::Text>()->text, "ПАУЗА");
}

TEST_F(LocalizationTest, LanguageNamesMapToCodes) {
    EXPECT_EQ(kits::localization::languageCode("English"), "en");
    EXPECT_EQ(kits::localization::languageCode("Russian"), "ru");
    EXPECT_EQ(kits::localization::languageCode("French"), "fr");
    EXPECT_FALSE(kits::localization::languageCode("english"));
}

// The shipped phrase files: every phrase has an English and a Russian text, and the
// level phrases the shop asks for are there.
TEST(ShippedPhrases, EveryPhraseHasEnglishAndRussian) {
    engine::Resources resources({fs::path(BOOMTOWN_SOURCE_RESOURCES)});
    PhraseTable table = PhraseTable::load(resources);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    for (const char* phrase : {"Bomb1", "Bomb2", "Bomb3", "Bomb4", "Bomb5", "Очков"}) {
        EXPECT_TRUE(table.find(phrase, "en").has_value()) << phrase;
        EXPECT_TRUE(table.find(phrase, "ru").has_value()) << phrase;
    }
    // The files are read again as plain JSON to get the names, and each name must then be found
    // through the table in both languages; a text dropped while loading shows up here.
    for (const auto& path : resources.list("Localization")) {
        const nlohmann::json phrases = resources.loadJson(path);
        for (const auto& [name, texts] : phrases.items()) {
            for (const char* code : {"en", "ru"}) {
                auto text = table.find(name, code);
                // An empty string counts as missing; testing text first keeps -> off an empty
                // optional.
                EXPECT_TRUE(text && !text->empty()) << path << ": " << name << " has no " << code;
            }
        }
    }
}

}  // namespace
