// Reading the content catalogue: the shipped file is today's content, and a faulty
// entry is one error line naming the file and the entry while the sound rest is kept.

#include "game/flow/content_catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/scene/engine.h"
#include "kits/localization/localization.h"

namespace {

// Feeds catalogue text to `parseCatalogue` and checks both halves of what it returns: the content
// kept and the list of error lines. Small helpers assemble the JSON, so a case spells out only the
// entry it is about, and the source name given here is what the error lines must begin with. The
// shipped file is compared with `builtInCatalogue`, which also supplies what a faulty or missing
// part falls back to. One test goes further and passes the parsed levels to a localization table
// inside a real engine.
constexpr const char* kSource = "Game/catalogue.json";

// Returns an empty string when the file cannot be opened.
std::string shippedText() {
    std::ifstream in(std::string(BOOMTOWN_TEST_RESOURCES) + "/" + kSource);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a complete level entry: `level("A")` has scene "A", file "Levels/A", title "T", subtitle
// "S" and an empty unlock key. The arguments go in unescaped, so they must not contain quotes or
// backslashes.
std::string level(const std::string& scene, const std::string& unlocks = "") {
    return R"({"scene": ")" + scene + R"(", "file": "Levels/)" + scene +
           R"(", "title": "T", "subtitle": "S", "unlocks": ")" + unlocks + R"("})";
}

TEST(ShippedCatalogue, IsTodaysThreeLevelsAndFiveKinds) {
    const CatalogueLoad load = parseCatalogue(shippedText(), kSource);
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    // Comparing with the built-in content catches a change made in only one of the two places. The
    // literal values further down catch one made to both.
    const ContentCatalogue builtIn = builtInCatalogue();
    EXPECT_EQ(load.catalogue.levels, builtIn.levels);
    ASSERT_EQ(load.catalogue.levels.size(), 3u);
    // Each level opens the next by key, and the last has none to open.
    EXPECT_EQ(load.catalogue.levels[0].unlocks, "Level1");
    EXPECT_EQ(load.catalogue.levels[1].unlocks, "Level2");
    EXPECT_EQ(load.catalogue.levels[2].unlocks, "");
    // The file and the built-in fallback say the same, kind for kind.
    EXPECT_EQ(load.catalogue.bombs, builtIn.bombs);
    EXPECT_EQ(load.catalogue.sandbox, builtIn.sandbox);
    // Categories are reached by position: index 2 is the houses and index 1 the trees.
    const CatalogueCategory& houses = load.catalogue.sandbox[2];
    ASSERT_EQ(houses.templates.size(), 3u);
    EXPECT_TRUE(houses.priced);
    EXPECT_EQ(houses.templates[0].price, 0);
    EXPECT_EQ(houses.templates[1].price, 250);
    EXPECT_EQ(houses.templates[2].price, 1000);
    EXPECT_FALSE(load.catalogue.sandbox[1].priced) << "trees carry no price labels";
    ASSERT_EQ(load.catalogue.bombs.size(), 5u);
    const int prices[] = {0, 100, 250, 500, 1000};
    for (int i = 0; i < 5; ++i) {
        const BombKind& kind = load.catalogue.bombs[static_cast<std::size_t>(i)];
        EXPECT_EQ(kind.price, prices[i]);
        EXPECT_EQ(kind.description, "Bomb" + std::to_string(i + 1));
        // Only the second and third kinds, Bomb2 and Bomb3, are expected to carry the reward
        // offer.
        EXPECT_EQ(kind.reward, i == 1 || i == 2) << i;
    }
}

TEST(Catalogue, KindsBeyondTheFifthHaveNoDescriptionOrOfferUnlessTheyGiveThem) {
    // The five empty objects each take their values from the built-in kind at the same position.
    // The sixth and seventh have no such counterpart, so what they leave out stays empty or false.
    const CatalogueLoad load = parseCatalogue(R"({"levels": [)" + level("Level1") + R"(],
        "bombs": [{}, {}, {}, {}, {}, {"price": 5}, {"price": 6, "description": "Bomb7",
                   "reward": true}]})",
                                              kSource);
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    const auto& kinds = load.catalogue.bombs;
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds[2].description, "Bomb3") << "a missing value is the built-in kind's";
    EXPECT_TRUE(kinds[2].reward);
    EXPECT_EQ(kinds[5].description, "");
    EXPECT_FALSE(kinds[5].reward);
    EXPECT_EQ(kinds[6].description, "Bomb7");
    EXPECT_TRUE(kinds[6].reward);
}

// `text` is the whole catalogue handed to the parser. `what` labels failures and is also turned
// into the test's name.
struct FaultCase {
    const char* what;
    std::string text;
    std::string line;         // the one error line, from its start
    std::size_t levels;       // levels kept
    std::string firstUnlock;  // the first kept level's key
};

class CatalogueFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CatalogueFaults, AreOneLineNamingFileAndEntry) {
    const FaultCase& c = GetParam();
    const CatalogueLoad load = parseCatalogue(c.text, kSource);
    // Exactly one line is required, so a fault that set off further complaints would fail. This
    // also has to hold before `errors[0]` is read.
    ASSERT_EQ(load.errors.size(), 1u) << c.what;
    // Compares only as many characters as the case gives, so a row may leave out the tail of a
    // message.
    EXPECT_EQ(load.errors[0].substr(0, c.line.size()), c.line) << load.errors[0];
    // Faulty input is quoted in the line, so no raw control byte may get through. The cast keeps
    // the bytes of non-ASCII text from counting as negative where `char` is signed.
    for (char ch : load.errors[0]) EXPECT_GE(static_cast<unsigned char>(ch), 0x20u);
    EXPECT_EQ(load.catalogue.levels.size(), c.levels) << c.what;
    ASSERT_FALSE(load.catalogue.levels.empty());
    EXPECT_EQ(load.catalogue.levels[0].unlocks, c.firstUnlock) << c.what;
    // Bomb kinds must be there in every case, even when the text gives none or gives a faulty one,
    // and the first must be free.
    EXPECT_FALSE(load.catalogue.bombs.empty());
    EXPECT_EQ(load.catalogue.bombs[0].price, 0);
}

// Level "B" with the given JSON as its title.
std::string titled(const std::string& title) {
    // `title` is raw JSON, not a text to be quoted: passing 5 yields a number, and an object can
    // be passed just as well.
    return R"({"scene": "B", "file": "Levels/B", "title": )" + title + "}";
}

std::string levels(const std::string& entries) {
    return R"({"levels": [)" + entries + "]}";
}

// One level "A" and the given bomb kinds.
std::string withBombs(const std::string& bombs) {
    // The bombs are raw JSON too, brackets included, so a case decides on the whole list.
    std::string text = R"({"levels": [)";
    text += level("A");
    text += R"(], "bombs": )";
    text += bombs;
    text += "}";
    return text;
}

// Text that cannot be parsed, or has no levels, yields the built-in three, whose first key is
// "Level1". In the other rows the sound levels stay. A bad unlock key costs only the key: with two
// levels "Level1" is the only one allowed, so "Level2" is cleared and both levels are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueFaults,
    ::testing::Values(
        FaultCase{"not JSON", "{\"levels\": [", "Game/catalogue.json: not valid JSON", 3, "Level1"},
        FaultCase{"no levels", "{}", "Game/catalogue.json: no levels; the built-in", 3, "Level1"},
        FaultCase{"a scene taken", levels(level("Menu") + "," + level("Level1")),
                  "Game/catalogue.json: levels[0] \"Menu\": scene is the name of another", 1, ""},
        FaultCase{"a scene twice", levels(level("A") + "," + level("A")),
                  "Game/catalogue.json: levels[1] \"A\": scene names an earlier level", 1, ""},
        FaultCase{"a path out of the resources",
                  levels(level("A") + R"(, {"scene": "B", "file": "../../etc/passwd"})"),
                  "Game/catalogue.json: levels[1] \"B\": file must be a relative resource path", 1,
                  ""},
        FaultCase{"a control byte in a scene name",
                  levels(level("A") + R"(, {"scene": "B\u001b[2J", "file": "Levels/B"})"),
                  "Game/catalogue.json: levels[1]: scene must be a name", 1, ""},
        FaultCase{"an unlock key beyond the list", levels(level("A", "Level2") + "," + level("B")),
                  "Game/catalogue.json: levels[0] \"A\": unlocks must be empty or \"Level1\" to "
                  "\"Level1\" (it is \"Level2\")",
                  2, ""},
        FaultCase{"a faulty bomb value", withBombs(R"([{}, {"radius": 1e9}])"),
                  "Game/catalogue.json: bombs[1]: ", 1, ""},
        FaultCase{"a bomb's description not a text", withBombs(R"([{"description": 5}])"),
                  "Game/catalogue.json: bombs[0]: description must be a text", 1, ""},
        FaultCase{"a title neither a phrase nor texts", levels(level("A") + "," + titled("5")),
                  "Game/catalogue.json: levels[1] \"B\": title must be a text of at most 256 "
                  "bytes; the level is left out",
                  1, ""},
        FaultCase{"a title in an unknown language",
                  levels(level("A") + "," + titled(R"({"English": "B", "Klingon\u001b": "Q"})")),
                  "Game/catalogue.json: levels[1] \"B\": title: \"Klingon\\x1b\" is not a "
                  "language name",
                  1, ""},
        FaultCase{
            "a title text over the budget",
            levels(level("A") + "," + titled(R"({"Russian": ")" + std::string(300, 'x') + "\"}")),
            "Game/catalogue.json: levels[1] \"B\": title: \"Russian\" must be a text of at "
            "most 256 bytes; the level is left out",
            1, ""},
        FaultCase{"a title without a text", levels(level("A") + "," + titled(R"({"phrase": "P"})")),
                  "Game/catalogue.json: levels[1] \"B\": title: has no text in any language", 1,
                  ""}),
    [](const auto& info) {
        // googletest accepts only letters, digits and underscores in a test name, so "a bomb's
        // description not a text" becomes "a_bomb_s_description_not_a_text".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(Catalogue, ASandboxCategoryKeepsItsSoundTemplatesOrFallsBackWhole) {
    const CatalogueLoad load = parseCatalogue(R"({"levels": [)" + level("A") + R"(],
        "sandbox": {"trees": {"phrase": "P", "templates": [{"builder": "pine"}, 5,
                              {"builder": "birch", "price": -1}]},
                    "fences": {"templates": []}}})",
                                              kSource);
    // Two lines come from the trees, for the 5 and for the price of -1, and one from the fences.
    // The count is asserted first because the lines are then read by index.
    ASSERT_EQ(load.errors.size(), 3u);
    EXPECT_EQ(load.errors[0],
              "Game/catalogue.json: sandbox.trees.templates[1]: must be an "
              "object; the template is left out");
    EXPECT_EQ(load.errors[2],
              "Game/catalogue.json: sandbox.fences: no usable template; the "
              "built-in category is used");
    const CatalogueCategory& trees = load.catalogue.sandbox[1];
    // Of the three templates only the pine survives. One sound template is enough for the category
    // to keep its own phrase and not fall back.
    ASSERT_EQ(trees.templates.size(), 1u);
    EXPECT_EQ(trees.phrase, "P");
    EXPECT_EQ(trees.templates[0].builder, "pine");
    // Fences are at index 4. Their list was empty, so the whole built-in category takes their
    // place.
    EXPECT_EQ(load.catalogue.sandbox[4], builtInCatalogue().sandbox[4]);
    EXPECT_EQ(load.catalogue.sandbox[2], builtInCatalogue().sandbox[2]) << "not named: built in";
}

TEST(Catalogue, ALevelCarriesItsOwnTitleTextsByLanguage) {
    const CatalogueLoad load =
        parseCatalogue(levels(level("A") + R"(, {"scene": "B", "file": "Levels/B",
                 "title": {"English": "Level 4", "Russian": "Уровень 4"},
                 "subtitle": {"phrase": "Yard", "English": "The yard"}})"),
                       kSource);
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    ASSERT_EQ(load.catalogue.levels.size(), 2u);
    const CatalogueLevel& b = load.catalogue.levels[1];
    EXPECT_EQ(b.title, "BTitle") << "without a phrase name the scene names it";
    // The catalogue names languages in full, but the texts are stored under their codes, "en" and
    // "ru".
    EXPECT_EQ(b.titleTexts,
              (std::map<std::string, std::string>{{"en", "Level 4"}, {"ru", "Уровень 4"}}));
    // A phrase name given beside the texts is used as it stands, and no name is derived from the
    // scene.
    EXPECT_EQ(b.subtitle, "Yard");
    EXPECT_EQ(b.subtitleTexts, (std::map<std::string, std::string>{{"en", "The yard"}}));
    EXPECT_TRUE(load.catalogue.levels[0].titleTexts.empty()) << "a phrase name has no texts";
}

TEST(Catalogue, ALevelsTextsJoinThePhraseTablesUnlessTheTablesHaveThePhrase) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const fs::path root =
        fs::temp_directory_path() / ("catalogue-phrases-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "Localization");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the engine looks for it.
    std::ofstream(root / "Localization" / "menu.json")
        << R"({"Yard": {"en": "The old yard", "ru": "Старый двор"}})";
    engine::EngineOptions options;
    options.echoLog = false;
    // The temporary folder is the only root, so the shipped phrases cannot affect the result.
    options.resourceRoots = {root};
    {
        // Lives in an inner block so that the engine is destroyed before its resource folder is
        // deleted.
        engine::Engine engine(options);
        const CatalogueLoad load = parseCatalogue(levels(R"({"scene": "B", "file": "Levels/B",
                     "title": {"English": "Level 4", "Russian": "Уровень 4"},
                     "subtitle": {"phrase": "Yard", "English": "The yard"}})"),
                                                  kSource);
        auto& words = kits::localization::Localization::of(engine);
        // Adds the catalogue's texts to the phrases read from the files. "BTitle" is new and goes
        // in, while "Yard" exists already and keeps the file's wording.
        addLevelPhrases(words, load.catalogue);
        EXPECT_EQ(words.translation("BTitle"), "Level 4");
        EXPECT_EQ(words.translation("Yard"), "The old yard") << "the tables' phrase holds";
        words.setCurrentLanguage("Russian");
        EXPECT_EQ(words.translation("BTitle"), "Уровень 4");
        // The clash over "Yard" is an expected case and must not be recorded as a problem.
        EXPECT_TRUE(words.table().problems().empty());
    }
    fs::remove_all(root);
}

TEST(Catalogue, KeepsTheFirst64LevelsOfALongerList) {
    std::string entries;
    // Makes 70 distinct scenes, L0 to L69, so that length is the only fault in the list.
    for (int i = 0; i < 70; ++i) {
        if (i > 0) entries += ",";
        std::string name = "L";
        name += std::to_string(i);
        entries += level(name);
    }
    const CatalogueLoad load = parseCatalogue(levels(entries), kSource);
    // Six levels are dropped, but a single line covers them together.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0],
              "Game/catalogue.json: levels: more than 64 levels; the first 64 "
              "are used");
    EXPECT_EQ(load.catalogue.levels.size(), 64u);
}

TEST(Catalogue, ALongNameIsRefusedAndNotCopiedIntoTheLine) {
    const std::string longName(5000, 'x');
    // The long name appears twice in the entry, as the scene and within the file path.
    const CatalogueLoad load = parseCatalogue(levels(level("A") + "," + level(longName)), kSource);
    ASSERT_EQ(load.errors.size(), 1u);
    // Far below the 5000 characters of the name, so a line that quoted it in full would fail.
    EXPECT_LT(load.errors[0].size(), 400u);
    EXPECT_EQ(load.catalogue.levels.size(), 1u);
}

}  // namespace
