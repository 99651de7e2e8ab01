// The layout file buildings.json: its text, and what loading does with files that are
// not layouts, and with a writer killed in the middle of a save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/construction/building_data.h"
#include "game/construction/buildings_file.h"
#include "tests/game_construction/temp_folder.h"

namespace construction_test {
namespace {

namespace fs = std::filesystem;

// Reads in binary so comparisons are byte for byte. A file that cannot be opened gives an empty
// string, not an error, so a test that depends on real content has to check for that itself.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates and rewrites the file in place. The stream is a temporary, closed at the end of the
// statement, so the next line of a test already finds the whole text on disk.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Lists every entry directly inside the folder, subfolders and leftover temporaries included.
// Directory order is unspecified, so the sort is what lets tests compare two listings with ==.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A small layout with a plate, whose values are picked to show mistakes: negative and fractional
// positions, 0.1f, which has no exact binary form, and rotations whose components differ.
BuildingDataList sampleTown() {
    BuildingDataList town;
    // A quarter turn about y: w = cos(45°) = 0.7071068 and y = sin(45°), the same number.
    town.buildings.push_back({"House1", {1.5f, 0, -2.25f}, {0.7071068f, 0, 0.7071068f, 0}});
    town.buildings.push_back({"Road2", {-4, 0, 8}, {1, 0, 0, 0}});
    // Quaternions are (w, x, y, z): this one is a half turn about z.
    town.buildings.push_back({"Tree1", {0.1f, 0.2f, 0.3f}, {0, 0, 0, 1}});
    town.planeData = BuildingData{"Plane1", {0, 0, 0}, {1, 0, 0, 0}};
    return town;
}

// Collects what a load logs so that tests can count and read the lines. The sink captures `this`,
// so an instance must stay where it was constructed and must not be copied or moved.
struct LogLines {
    engine::Log log;
    std::vector<engine::LogLine> lines;
    LogLines() {
        log.setEcho(false);
        log.addSink([this](const engine::LogLine& line) { lines.push_back(line); });
    }
    int count(engine::LogSeverity severity) const {
        int n = 0;
        for (const auto& line : lines) n += line.severity == severity ? 1 : 0;
        return n;
    }
};

// Checks the text twice: through a JSON parser for key order and values, then through
// parseBuildings for a lossless round trip.
TEST(BuildingsText, KeepsTheKeysInOrderIndentedAndReadsBackToTheSameValues) {
    const BuildingDataList town = sampleTown();
    const std::string text = formatBuildings(town);

    // ordered_json keeps the keys in the order of the text. Plain nlohmann::json sorts them, which
    // would list position before prefabName and hide a change of order.
    const auto ordered = nlohmann::ordered_json::parse(text);
    std::vector<std::string> rootKeys;
    for (const auto& item : ordered.items()) rootKeys.push_back(item.key());
    EXPECT_EQ(rootKeys, (std::vector<std::string>{"buildings", "planeData"}));
    std::vector<std::string> recordKeys, positionKeys, rotationKeys;
    for (const auto& item : ordered["buildings"][0].items()) recordKeys.push_back(item.key());
    for (const auto& item : ordered["buildings"][0]["position"].items())
        positionKeys.push_back(item.key());
    for (const auto& item : ordered["buildings"][0]["rotation"].items())
        rotationKeys.push_back(item.key());
    EXPECT_EQ(recordKeys, (std::vector<std::string>{"prefabName", "position", "rotation"}));
    EXPECT_EQ(positionKeys, (std::vector<std::string>{"x", "y", "z"}));
    // The file puts w last, while the quaternions in sampleTown are built with w first. Mixing up
    // the two orders still gives valid numbers, so the half turn below (z = 1, w = 0) is checked
    // by value as well.
    EXPECT_EQ(rotationKeys, (std::vector<std::string>{"x", "y", "z", "w"}));
    // Indented, and the floats in their short form.
    EXPECT_NE(text.find("\n    \"buildings\": [\n"), std::string::npos) << text;
    // 0.1f widened to a double would print as 0.10000000149011612. The comma in the pattern makes
    // sure that the number really ends after 0.1.
    EXPECT_NE(text.find("\"x\": 0.1,"), std::string::npos) << text;
    // The rotation's x, y, z, w are the quaternion's own components.
    EXPECT_FLOAT_EQ(ordered["buildings"][2]["rotation"]["z"].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(ordered["buildings"][2]["rotation"]["w"].get<float>(), 0.0f);

    const BuildingsParse back = parseBuildings(text);
    // Stops here on a refusal, because the next line dereferences the list.
    ASSERT_TRUE(back.list) << back.error;
    EXPECT_EQ(*back.list, town);
}

// Writing always spells out planeData, as null when there is no plate, while reading also accepts
// a text without the key.
TEST(BuildingsText, NoPlateIsWrittenAsNullAndAbsentOrNullPlateDataReadsAsNoPlate) {
    BuildingDataList town = sampleTown();
    town.planeData.reset();
    const std::string text = formatBuildings(town);
    EXPECT_TRUE(nlohmann::json::parse(text)["planeData"].is_null());

    for (const char* noPlate :
         {R"({"buildings": []})", R"({"buildings": [], "planeData": null})"}) {
        const BuildingsParse parsed = parseBuildings(noPlate);
        ASSERT_TRUE(parsed.list) << noPlate;
        EXPECT_FALSE(parsed.list->planeData) << noPlate;
    }
}

TEST(BuildingsText, TemplateNamesLoseEveryCloneMark) {
    EXPECT_EQ(withoutCloneSuffix("House2(Clone)(Clone)"), "House2");
    EXPECT_EQ(withoutCloneSuffix("Plane1(Clone)"), "Plane1");
    // The mark is removed wherever it stands, not just at the end, so the 3 after it moves up
    // against the name.
    EXPECT_EQ(withoutCloneSuffix("Tree(Clone)3"), "Tree3");
    EXPECT_EQ(withoutCloneSuffix("Fence1"), "Fence1");
}

// A number that is valid JSON but unusable costs only its own record, and the rest of the town
// still loads. The largest float is about 3.4028e38, so 1e39 and -3.5e38 are both past it. Tree3
// and the plate have all-zero rotations, which have no length and describe no turn.
TEST(BuildingsText, RecordsWithNumbersThatAreNotFiniteFloatsAreSkippedOneByOne) {
    const std::string text = R"({"buildings": [
        {"prefabName": "Tree1", "position": {"x": 1e39, "y": 0, "z": 0},
         "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}},
        {"prefabName": "Tree2", "position": {"x": 1, "y": 2, "z": 3},
         "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}},
        {"prefabName": "Tree3", "position": {"x": 1, "y": 2, "z": 3},
         "rotation": {"x": 0, "y": 0, "z": 0, "w": 0}},
        {"prefabName": "Tree4", "position": {"x": 1, "y": -3.5e38, "z": 3},
         "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}],
        "planeData": {"prefabName": "Plane1", "position": {"x": 0, "y": 0, "z": 0},
                      "rotation": {"x": 0, "y": 0, "z": 0, "w": 0}}})";
    const BuildingsParse parsed = parseBuildings(text);
    ASSERT_TRUE(parsed.list) << parsed.error;
    ASSERT_EQ(parsed.list->buildings.size(), 1u);
    EXPECT_EQ(parsed.list->buildings[0].prefabName, "Tree2");
    // A refused plate reads as no plate; it does not fail the parse.
    EXPECT_FALSE(parsed.list->planeData);
    // Buildings come first in their own order, then the plate: Tree1, Tree3, Tree4, plate. That is
    // why index 3 below is the plate.
    ASSERT_EQ(parsed.skipped.size(), 4u);
    EXPECT_NE(parsed.skipped[0].find("Tree1"), std::string::npos);
    EXPECT_NE(parsed.skipped[3].find("plate"), std::string::npos);

    // Beyond even a double's range the reader refuses the whole text.
    EXPECT_FALSE(parseBuildings(R"({"buildings": [], "big": 1e400})").list);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty log.
class BuildingsFileTest : public testing::Test {
  protected:
    TempFolder folder{"buildings-file"};
    // Built from `folder`, so it has to be declared after it: members are initialised in order of
    // declaration.
    fs::path file = folder / "buildings.json";
    LogLines logs;
};

// A missing file is the ordinary first start: it has a status of its own, logs nothing and creates
// nothing.
TEST_F(BuildingsFileTest, NoFileLoadsNothingAndWritesNothing) {
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Missing);
    EXPECT_TRUE(filesIn(folder.path()).empty());
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(BuildingsFileTest, ASaveReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    writeText(file, "old content that is much longer than the new layout will ever be ....");
    // saveBuildingsFile returns something that tests false on success, hence ASSERT_FALSE around
    // each save in these tests.
    ASSERT_FALSE(saveBuildingsFile(file, sampleTown()));
    // The listing must hold the layout alone; a temporary left by the save would show up as a
    // second entry.
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{file});
    EXPECT_EQ(readText(file), formatBuildings(sampleTown()));
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    ASSERT_EQ(loaded.status, BuildingsLoad::Status::Loaded);
    EXPECT_EQ(loaded.list, sampleTown());
}

// Each kind of unusable file: kept aside under a .corrupt name with its content, one
// warning naming both files, an empty start, and the next save writes a fresh file.
struct Unusable {
    const char* name;
    // A std::string rather than a C string, because the binary junk contains zero bytes that would
    // cut it short.
    std::string content;
};

// Some entries are not JSON at all, others are JSON of the wrong shape. A single record of the
// wrong type or with a missing field makes the whole file unusable, unlike a number out of float
// range, which only drops its record.
std::vector<Unusable> unusableFiles() {
    const std::string good = formatBuildings(sampleTown());
    std::string junk;
    // 131 is odd, so each run of 256 steps yields every byte value once, zero included. The
    // sequence starts 7, 138, 13, and a 7 cannot begin a JSON text.
    for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 131 + 7) % 256));
    // A reader that recursed once per bracket could run out of stack here. The load has to come
    // back with a refusal instead of crashing.
    std::string deep(100000, '[');
    return {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"binary junk", junk},
        {"an array", "[1, 2, 3]"},
        {"no buildings array", R"({"planeData": null})"},
        {"buildings not an array", R"({"buildings": {"prefabName": "House1"}})"},
        {"a record that is a number", R"({"buildings": [5]})"},
        {"a record without a rotation",
         R"({"buildings": [{"prefabName": "House1", "position": {"x": 0, "y": 0, "z": 0}}]})"},
        {"a name that is a number",
         R"({"buildings": [{"prefabName": 7, "position": {"x": 0, "y": 0, "z": 0},
             "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}]})"},
        {"a position given as text",
         R"({"buildings": [{"prefabName": "A", "position": {"x": "1", "y": 0, "z": 0},
             "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}]})"},
        {"plate data that is text", R"({"buildings": [], "planeData": "Plane1"})"},
        {"nested far too deep", deep},
        // Beyond a double's range: the JSON reader refuses the whole text.
        {"a number beyond any range",
         R"({"buildings": [{"prefabName": "A", "position": {"x": 1e999, "y": 0, "z": 0},
             "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}]})"},
    };
}

TEST_F(BuildingsFileTest, UnusableFilesAreKeptAsideReportedOnceAndReplacedByTheNextSave) {
    for (const Unusable& bad : unusableFiles()) {
        SCOPED_TRACE(bad.name);
        // Clears the kept file and the fresh save of the previous round, since the checks below
        // expect exactly one file in the folder.
        for (const auto& leftover : filesIn(folder.path())) fs::remove_all(leftover);
        logs.lines.clear();
        writeText(file, bad.content);

        const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
        EXPECT_EQ(loaded.status, BuildingsLoad::Status::SetAside);
        EXPECT_TRUE(loaded.list.buildings.empty());
        EXPECT_FALSE(fs::exists(file));
        const auto files = filesIn(folder.path());
        // Must be an ASSERT: files[0] is read next and would be out of bounds in an empty folder.
        ASSERT_EQ(files.size(), 1u);
        const fs::path kept = files[0];
        EXPECT_EQ(kept.extension(), ".corrupt");
        EXPECT_EQ(readText(kept), bad.content);
        // One line in total, so a load may not report the parse failure and the move separately.
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(logs.lines[0].severity, engine::LogSeverity::Warning);
        EXPECT_NE(logs.lines[0].text.find(file.string()), std::string::npos) << logs.lines[0].text;
        EXPECT_NE(logs.lines[0].text.find(kept.string()), std::string::npos) << logs.lines[0].text;

        ASSERT_FALSE(saveBuildingsFile(file, sampleTown()));
        // The save must write to the original name only and leave the kept bytes alone.
        EXPECT_EQ(readText(kept), bad.content);
        EXPECT_EQ(loadBuildingsFile(file, logs.log).list, sampleTown());
    }
}

// The two loads follow each other at once, so their time stamps may be equal. The second kept file
// still needs a name of its own, or it would replace the first.
TEST_F(BuildingsFileTest, AnEarlierKeptFileIsNeverOverwritten) {
    writeText(file, "first broken");
    loadBuildingsFile(file, logs.log);
    writeText(file, "second broken");
    loadBuildingsFile(file, logs.log);
    const auto files = filesIn(folder.path());
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents{readText(files[0]), readText(files[1])};
    // The kept names need not sort in the order of the loads, so the contents are compared as a
    // sorted set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST_F(BuildingsFileTest, AHugeFileLoadsWhenItIsALayoutAndIsKeptAsideWhenItIsNot) {
    // 10 MB of padding inside a valid layout: read whole, the padding ignored.
    std::string padded = R"({"buildings": [], "planeData": null, "padding": ")" +
                         std::string(10 * 1024 * 1024, 'x') + "\"}";
    // The unknown key "padding" is ignored, not refused. This case needs maxBuildingsFileBytes to
    // be above these 10 MiB; with a lower limit the file would be set aside for its size.
    writeText(file, padded);
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Loaded);
    EXPECT_TRUE(loaded.list.buildings.empty());

    // 10 MB of digits that never close: not JSON.
    std::string digits(10 * 1024 * 1024 + 1, '1');
    // Leaves an opening bracket followed by 10,485,760 ones, an array that never ends.
    digits[0] = '[';
    writeText(file, digits);
    EXPECT_EQ(loadBuildingsFile(file, logs.log).status, BuildingsLoad::Status::SetAside);
    EXPECT_FALSE(fs::exists(file));
}

// A town of `records` trees, one line each.
std::string townOf(std::size_t records) {
    std::ostringstream text;
    text << R"({"buildings": [)";
    for (std::size_t i = 0; i < records; ++i) {
        // The separator goes before each record except the first, because JSON allows no comma
        // after the last one.
        text << (i == 0 ? "" : ",\n")
             << R"({"prefabName": "Tree1", "position": {"x": 1, "y": 0, "z": 2},)"
                R"( "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}})";
    }
    text << R"(], "planeData": null})";
    return text.str();
}

TEST_F(BuildingsFileTest, ATownOfMoreRecordsThanTheLimitIsKeptAsideNamingTheLimit) {
    // Exactly the limit still loads; one record more, below, is refused as a whole and not cut
    // down to the limit.
    writeText(file, townOf(maxBuildingRecords));
    EXPECT_EQ(loadBuildingsFile(file, logs.log).list.buildings.size(), maxBuildingRecords);

    const std::string tooMany = townOf(maxBuildingRecords + 1);
    writeText(file, tooMany);
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::SetAside);
    EXPECT_TRUE(loaded.list.buildings.empty());
    ASSERT_FALSE(logs.lines.empty());
    // The numbers are written out, so a change of maxBuildingRecords needs this text changed too.
    EXPECT_NE(logs.lines.back().text.find("20001 records, more than the 20000 a town may hold"),
              std::string::npos)
        << logs.lines.back().text;
    const auto files = filesIn(folder.path());
    // The first town was overwritten by the second write and never set aside, so only the
    // oversized one is in the folder.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(readText(files[0]), tooMany) << "kept aside whole";
}

// The text is a valid layout and the padding alone is one byte over the limit, so size is the only
// reason to refuse it. The wording "larger than" tells this case from a parse failure.
TEST_F(BuildingsFileTest, AFileLargerThanTheLimitIsKeptAsideWithoutBeingReadWhole) {
    std::ostringstream text;
    text << R"({"buildings": [], "padding": ")" << std::string(maxBuildingsFileBytes + 1, 'x')
         << "\"}";
    writeText(file, text.str());
    EXPECT_EQ(loadBuildingsFile(file, logs.log).status, BuildingsLoad::Status::SetAside);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].text.find("larger than"), std::string::npos) << logs.lines[0].text;
}

// A file that cannot be read may still be a good layout. It is therefore reported as Blocked with
// an error and keeps its name, where broken content would be moved aside with a warning.
TEST_F(BuildingsFileTest, AFileThatMayNotBeReadStaysInPlaceAndSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
    const std::string town = formatBuildings(sampleTown());
    writeText(file, town);
    fs::permissions(file, fs::perms::none);
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    // Restored before the checks, because readText below would otherwise get an empty string.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Blocked);
    EXPECT_EQ(readText(file), town);
    EXPECT_EQ(filesIn(folder.path()).size(), 1u) << "not moved aside";
    ASSERT_EQ(logs.count(engine::LogSeverity::Error), 1);
    EXPECT_NE(logs.lines[0].text.find("Permission denied"), std::string::npos)
        << logs.lines[0].text;
}

TEST(BuildingsText, ASkippedRecordsNameIsEscapedAndCut) {
    std::ostringstream text;
    // Inside the raw string \n is a JSON escape of two characters, which the parser turns into a
    // real line break in the name. With the padding the name is 5015 characters long.
    text << R"({"buildings": [{"prefabName": "a\n[info] forged)" << std::string(5000, 'x')
         << R"(", "position": {"x": 1e39, "y": 0, "z": 0},
        "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}]})";
    const BuildingsParse parsed = parseBuildings(text.str());
    ASSERT_EQ(parsed.skipped.size(), 1u);
    // The message must show the break as a backslash and an n again, so that one skipped record
    // stays one log line, and must cut the name so that the whole message is under 200 characters.
    EXPECT_EQ(parsed.skipped[0].find('\n'), std::string::npos);
    EXPECT_NE(parsed.skipped[0].find("a\\n[info] forged"), std::string::npos);
    EXPECT_LT(parsed.skipped[0].size(), 200u);
}

// A town whose second building (1e39, past a float's range) and fourth (a rotation of
// no length) cannot be used, between records that can.
fs::path refusedRecordsFixture() {
    // CONSTRUCTION_FIXTURES has to be defined by the build as the path of the fixture folder.
    return fs::path(CONSTRUCTION_FIXTURES) / "refused_records.json";
}

TEST_F(BuildingsFileTest, RefusedRecordsAreNamedOnceEachAndTheFileIsKeptBeforeTheNextSave) {
    const std::string original = readText(refusedRecordsFixture());
    // Catches a missing fixture, which readText would return as an empty string.
    ASSERT_FALSE(original.empty());
    writeText(file, original);

    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    ASSERT_EQ(loaded.status, BuildingsLoad::Status::Loaded);
    // The copy was made, so saving over the file is allowed. The flag is true only in the case
    // where no copy could be kept, tested further down.
    EXPECT_FALSE(loaded.keepFile);
    ASSERT_EQ(loaded.list.buildings.size(), 2u);
    EXPECT_EQ(loaded.list.buildings[0].prefabName, "House1");
    EXPECT_EQ(loaded.list.buildings[1].prefabName, "Road2");
    ASSERT_TRUE(loaded.list.planeData);
    EXPECT_EQ(readText(file), original) << "untouched until the next save";

    const auto files = filesIn(folder.path());
    ASSERT_EQ(files.size(), 2u);
    // The folder holds the layout and its kept copy; this picks whichever of the two is not the
    // layout.
    const fs::path kept = files[0] == file ? files[1] : files[0];
    EXPECT_EQ(kept.extension(), ".corrupt");
    EXPECT_EQ(readText(kept), original);

    ASSERT_EQ(logs.lines.size(), 2u);
    // Record numbers in the log count from 1, so the second and fourth entries of the array are
    // records 2 and 4.
    const char* names[] = {"\"Tree1\" (record 2)", "\"Fence1\" (record 4)"};
    for (int i = 0; i < 2; ++i) {
        const std::string& text = logs.lines[i].text;
        EXPECT_EQ(logs.lines[i].severity, engine::LogSeverity::Error) << text;
        // Every line has to stand alone: the layout's path, the refused record and the place where
        // the original can be found.
        for (const std::string& part : {file.string(), std::string(names[i]), kept.string()})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }

    // The next save leaves the refused records out; the kept file stays as it was, and
    // the saved town loads without a word.
    ASSERT_FALSE(saveBuildingsFile(file, loaded.list));
    EXPECT_EQ(readText(kept), original);
    logs.lines.clear();
    // The saved town holds only the two usable records, so this load refuses nothing, logs nothing
    // and makes no further copy.
    EXPECT_EQ(loadBuildingsFile(file, logs.log).list, loaded.list);
    EXPECT_TRUE(logs.lines.empty());
    EXPECT_EQ(filesIn(folder.path()).size(), 2u);
}

// Goes by the extension alone. The order of filesIn is kept, so two results can be compared
// directly.
std::vector<fs::path> keptFilesIn(const fs::path& folder) {
    std::vector<fs::path> kept;
    for (const fs::path& file : filesIn(folder)) {
        if (file.extension() == ".corrupt") kept.push_back(file);
    }
    return kept;
}

TEST_F(BuildingsFileTest, RefusedRecordsOfAnUnchangedFileAreKeptOnceHoweverOftenItIsLoaded) {
    const std::string original = readText(refusedRecordsFixture());
    writeText(file, original);
    loadBuildingsFile(file, logs.log);
    const std::vector<fs::path> first = keptFilesIn(folder.path());
    ASSERT_EQ(first.size(), 1u);

    // Started again over the same file (no save in between): the first copy is named.
    logs.lines.clear();
    const BuildingsLoad again = loadBuildingsFile(file, logs.log);
    EXPECT_FALSE(again.keepFile);
    EXPECT_EQ(again.list.buildings.size(), 2u);
    // Equal lists mean that the second load neither added a copy nor renamed the first.
    EXPECT_EQ(keptFilesIn(folder.path()), first);
    // The refused records are still reported at each load, one error for each of the two; only the
    // copying is not repeated.
    ASSERT_EQ(logs.count(engine::LogSeverity::Error), 2);
    EXPECT_NE(logs.lines[0].text.find(first[0].string()), std::string::npos) << logs.lines[0].text;

    // A kept file that is a byte copy rather than a link counts as well.
    fs::remove(first[0]);
    writeText(first[0], original);
    loadBuildingsFile(file, logs.log);
    EXPECT_EQ(keptFilesIn(folder.path()), first);

    // A changed file (saved over by hand, refused records and all) is kept anew, and
    // the first copy stays as it was.
    const std::string changed = original + "\n";
    // Written under another name and renamed over the layout, so the layout becomes a new file on
    // disk. Rewriting it in place would also change any kept file linked to it.
    writeText(file.string() + ".new", changed);
    fs::rename(file.string() + ".new", file);
    logs.lines.clear();
    loadBuildingsFile(file, logs.log);
    const std::vector<fs::path> both = keptFilesIn(folder.path());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(readText(first[0]), original);
    const fs::path second = both[0] == first[0] ? both[1] : both[0];
    EXPECT_EQ(readText(second), changed);
    ASSERT_FALSE(logs.lines.empty());
    EXPECT_NE(logs.lines[0].text.find(second.string()), std::string::npos) << logs.lines[0].text;

    // Files of other names, or of the same content under another name, are not copies.
    fs::remove(second);
    writeText(folder / "buildings.json.notes.corrupt", changed);
    writeText(folder / "other.json.20270101-000000.corrupt", changed);
    loadBuildingsFile(file, logs.log);
    // The first copy, the two decoys and the new copy make four.
    EXPECT_EQ(keptFilesIn(folder.path()).size(), 4u);
}

// Here the records that load are usable, but the refused ones exist nowhere else. The load
// therefore succeeds and sets keepFile, which tells the caller not to save over the file.
TEST_F(BuildingsFileTest, RefusedRecordsInAFileThatCannotBeKeptAsideForbidSavingOverIt) {
    // The kept name adds a time stamp and ".corrupt": past the file system's name limit.
    const fs::path longName = folder / (std::string(240, 'b') + ".json");
    const std::string original = readText(refusedRecordsFixture());
    writeText(longName, original);
    const BuildingsLoad loaded = loadBuildingsFile(longName, logs.log);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Loaded);
    EXPECT_TRUE(loaded.keepFile);
    EXPECT_EQ(loaded.list.buildings.size(), 2u);
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{longName});
    EXPECT_EQ(readText(longName), original);
    ASSERT_EQ(logs.count(engine::LogSeverity::Error), 2);
    EXPECT_NE(logs.lines[0].text.find("will not be saved over"), std::string::npos)
        << logs.lines[0].text;
}

// A folder under the layout's name would stand in the way of every later save, so it is moved
// aside like a broken file, with what it contains.
TEST_F(BuildingsFileTest, AFolderNamedLikeTheFileIsMovedAsideWithItsContent) {
    fs::create_directories(file);
    writeText(file / "inside.txt", "keep me");
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::SetAside);
    ASSERT_EQ(logs.count(engine::LogSeverity::Warning), 1);
    EXPECT_NE(logs.lines[0].text.find("folder"), std::string::npos) << logs.lines[0].text;
    const auto files = filesIn(folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(readText(files[0] / "inside.txt"), "keep me");
    ASSERT_FALSE(saveBuildingsFile(file, sampleTown()));
    EXPECT_EQ(loadBuildingsFile(file, logs.log).list, sampleTown());
}

TEST_F(BuildingsFileTest, AnUnusableFileThatCannotBeMovedAsideIsLeftUntouched) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may rename inside a read-only folder";
    writeText(file, "broken");
    // Renaming an entry needs write permission on its folder. Read and execute remain, so the file
    // can still be opened and found broken.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
    // Given back before the checks, so that the folder is writable again whatever they find.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Blocked);
    EXPECT_EQ(readText(file), "broken");
    EXPECT_EQ(logs.count(engine::LogSeverity::Error), 1);
}

TEST_F(BuildingsFileTest, AnUnusableFileWhoseKeptNameWouldBeTooLongIsLeftUntouched) {
    // The kept name adds a time stamp and ".corrupt": past the file system's name limit.
    const fs::path longName = folder / (std::string(240, 'b') + ".json");
    writeText(longName, "broken");
    const BuildingsLoad loaded = loadBuildingsFile(longName, logs.log);
    // Blocked, unlike the refused records under the same long name, because nothing in this file
    // could be used.
    EXPECT_EQ(loaded.status, BuildingsLoad::Status::Blocked);
    EXPECT_EQ(readText(longName), "broken");
    ASSERT_EQ(logs.count(engine::LogSeverity::Error), 1);
    EXPECT_NE(logs.lines[0].text.find("left untouched"), std::string::npos) << logs.lines[0].text;
}

// The town saved as number k of a writer's loop: a few records whose values say k.
BuildingDataList townNumber(int k) {
    BuildingDataList town;
    for (int i = 0; i <= k % 5; ++i) {
        town.buildings.push_back({"House" + std::to_string(i + 1),
                                  {static_cast<float>(k), static_cast<float>(i), 0.5f},
                                  {1, 0, 0, 0}});
    }
    if (k % 2 == 0) town.planeData = BuildingData{"Plane1", {0, 0, 0}, {1, 0, 0, 0}};
    return town;
}

TEST_F(BuildingsFileTest, AWriterKilledDuringSavesLeavesTheLastCompletedSaveOrTheNextOne) {
    // Gives the first round a complete file to fall back on if its writer is killed before it
    // finishes a save.
    ASSERT_FALSE(saveBuildingsFile(file, townNumber(0)));
    int last = 0;
    // Each round kills the writer after a different delay, so the kills land at different points
    // of a save. The delay is 500 + (round * 977) % 15000 microseconds: 500 in round 0, 1477 in
    // round 1, 15155 in round 15 and 1132 in round 16.
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it saves until it is killed, or ends through _exit,
        // which skips the test framework's cleanup in the copied process. Only the parent reaches
        // the checks below.
        if (child == 0) {
            ::close(pipeEnds[0]);
            for (int k = last + 1;; ++k) {
                // The exit codes 3 and 4 tell a failed save from a failed report. Either one makes
                // WIFSIGNALED false in the parent, which prints the status.
                if (saveBuildingsFile(file, townNumber(k))) ::_exit(3);
                // Reported only once the save has completed.
                if (::write(pipeEnds[1], &k, sizeof k) != sizeof k) ::_exit(4);
            }
        }
        ::close(pipeEnds[1]);
        ::usleep(static_cast<useconds_t>(500 + (round * 977) % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        // The reads drain the pipe until end of file, keeping the last number reported. End of
        // file comes only because the parent closed its own write end and the child is dead; with
        // a write end open, the loop would block.
        int reported = 0;
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) last = reported;
        ::close(pipeEnds[0]);

        const BuildingsLoad loaded = loadBuildingsFile(file, logs.log);
        ASSERT_EQ(loaded.status, BuildingsLoad::Status::Loaded) << "round " << round;
        // The kill can fall between a completed save and its report, so the file may already hold
        // last + 1. Anything else would be a lost or half-written save.
        EXPECT_TRUE(loaded.list == townNumber(last) || loaded.list == townNumber(last + 1))
            << "round " << round << ": last completed save " << last << ", file holds "
            << (loaded.list.buildings.empty() ? -1.0f : loaded.list.buildings[0].position.x);
        // The next writer continues after whatever the file holds.
        if (loaded.list == townNumber(last + 1)) ++last;
    }
    // No round may have met a broken file or had anything to report, in all 40 loads together.
    EXPECT_TRUE(logs.lines.empty());
    // Temporaries of killed writers are cleared by the next load.
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{file});
}

}  // namespace
}  // namespace construction_test
