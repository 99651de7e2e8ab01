// Every loader of outside files and words writes what it read into its error lines
// escaped and cut: a forged newline never starts a second log line, whichever loader
// reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/app/script.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "game/construction/building_data.h"
#include "game/construction/buildings_file.h"
#include "game/destruction/level_data.h"
#include "kits/localization/localization.h"
#include "kits/localization/phrase_table.h"

namespace {

namespace fs = std::filesystem;

// A value with a forged log line, a terminal escape and a bell in it.
const std::string kForged = "x\n[info] forged\x1b[2J\x07";

// The error lines each loader gives for outside input holding `kForged`.
struct Loader {
    const char* name;
    // Kept as a function so that a loader runs inside the test's trace for its name, not while the
    // list is being built.
    std::function<std::vector<std::string>()> errors;
};

// Runs the action on a quiet, headless engine and returns the text of the log lines the sink
// receives meanwhile. This serves code that reports through the engine's log and hands back no
// list of errors.
std::vector<std::string> engineLines(const std::function<void(engine::Engine&)>& act) {
    engine::EngineOptions options;
    options.echoLog = false;
    options.headless = true;
    options.resourceRoots = {"/nonexistent-resources"};
    engine::Engine engine(options);
    std::vector<std::string> lines;
    engine.log().addSink([&](const engine::LogLine& line) { lines.push_back(line.text); });
    act(engine);
    return lines;
}

std::vector<Loader> loaders() {
    // The dump is quoted and has its control characters escaped, so the JSON texts below are
    // valid. The raw newline, escape and bell come back only when a loader parses them.
    const std::string name = nlohmann::json(kForged).dump();  // as a JSON string
    return {
        {"level file",
         [=] {
             // The lambdas that use the name capture it by copy, because they run after this
             // function has returned. Here the forged text is both the part's name and its
             // material.
             return parseLevelData(R"({"building": {"children": [{"name": )" + name +
                                       R"(, "size": [1, 1], "material": )" + name + "}]}}",
                                   "Levels/Level1.json")
                 .errors;
         }},
        {"layout file",
         [=] {
             // 1e39 is above the largest float, about 3.4e38, which gives the loader a reason to
             // skip the entry and name it.
             return parseBuildings(R"({"buildings": [{"prefabName": )" + name +
                                   R"(, "position": {"x": 1e39, "y": 0, "z": 0},
                                   "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}]})")
                 .skipped;
         }},
        {"phrase table",
         [=] {
             // The forged text goes in twice: as a key whose value is the number 5, and inside the
             // name of the file the table is said to come from.
             kits::localization::PhraseTable table;
             table.add(nlohmann::json::parse("{" + name + R"(: 5, "Bomb1": {"en": 1}})"),
                       "Localization/" + kForged);
             return table.problems();
         }},
        {"phrase names asked for",
         [] {
             // Both calls are given a name that nothing defines, and what they say about it is
             // read from the log.
             return engineLines([](engine::Engine& engine) {
                 auto& words = kits::localization::Localization::of(engine);
                 words.translation(kForged);
                 words.setCurrentLanguage(kForged);
             });
         }},
        {"resource paths",
         [] {
             engine::Resources resources({"/nonexistent-resources"});
             try {
                 // The root does not exist, so the load is expected to throw, and the exception's
                 // text stands in for the list of errors.
                 resources.loadText("Levels/" + kForged, ".json");
             } catch (const engine::ResourceError& e) {
                 return std::vector<std::string>{e.what()};
             }
             // Reached only when nothing was thrown; the empty list then fails the test's first
             // check.
             return std::vector<std::string>{};
         }},
        {"script words",
         [] {
             // A script line cannot hold a newline; the escape and the bell it can.
             const std::string word = "x\x1b[2J\x07";
             std::vector<std::string> errors;
             // The first line has an unknown command; the others start with known words and carry
             // the bad text as an argument.
             for (const std::string& line :
                  std::vector<std::string>{"wobble" + word, "touch down " + word + " 1 1",
                                           "key down " + word, "mouse down " + word}) {
                 errors.push_back(boomtown::parseScript(line + "\n", "forged.script").error);
             }
             return errors;
         }},
    };
}

TEST(ForgedLogLines, EveryLoaderWritesOutsideValuesEscapedOnOneLine) {
    for (const Loader& loader : loaders()) {
        SCOPED_TRACE(loader.name);
        const std::vector<std::string> errors = loader.errors();
        // ASSERT leaves the whole test here, so loaders later in the list are not tried once one
        // reports nothing.
        ASSERT_FALSE(errors.empty()) << "the forged value was not reported";
        bool shown = false;
        // The raw bytes must be missing from every line, while the escaped form needs to appear in
        // just one, since a loader may also give lines that do not quote the value.
        for (const std::string& line : errors) {
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
            EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
            // The doubled backslash makes this search for the visible characters \x1b, not for the
            // escape byte itself.
            shown = shown || line.find("\\x1b[2J") != std::string::npos ||
                    line.find("\\x07") != std::string::npos;
        }
        EXPECT_TRUE(shown) << "the value is shown, escaped";
    }
}

}  // namespace
