// Reading level files: the shipped levels, the data format (groups, repeats, masses)
// and what a faulty file does (one error line per fault, the sound rest kept).

#include "game/destruction/level_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "game/destruction/stress_level.h"

namespace {

// Reads the whole file as one string. A path that cannot be opened raises nothing here: the stream
// inserts no characters and the result is empty text, so the failure shows up only in what the
// caller asserts about the parsed level.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses a shipped file straight from the resource folder, without an engine. The short name, not
// the full path, goes to the parser, because that argument is what the error lines start with.
LevelLoad shippedLevel(int n) {
    std::string name = "Levels/Level" + std::to_string(n) + ".json";
    return parseLevelData(readFile(std::string(BOOMTOWN_TEST_RESOURCES) + "/" + name), name);
}

// The order of the levels matters here: each one is held against the one before it.
TEST(ShippedLevels, LoadCleanlyGrowInSizeAndSellTheFiveBombs) {
    // Carries the part count from one round to the next, so the first level only has to be
    // non-empty and each later one strictly larger. After the loop it holds the count of level 3,
    // which the last check uses.
    int previous = 0;
    for (int n = 1; n <= 3; ++n) {
        LevelLoad load = shippedLevel(n);
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(load.errors.empty()) << "Level" << n << ": " << load.errors.front();
        int parts = countParts(load.level.building);
        EXPECT_GT(parts, previous) << "Level" << n;
        previous = parts;
        // The catalogue says what each level unlocks; the files sell its kinds.
        EXPECT_FALSE(load.level.settings.unlocksGiven) << "Level" << n;
        // An ASSERT, since the loop below indexes five bombs and must not run on a shorter list.
        ASSERT_EQ(load.level.settings.bombs.size(), 5u);
        const int prices[] = {0, 100, 250, 500, 1000};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(load.level.settings.bombs[i].price, prices[i]);
        EXPECT_FALSE(load.level.settings.title.empty());
        EXPECT_TRUE(load.level.settings.collapse) << "Level" << n;
    }
    // The shipped files switch collapse on themselves; this small document without the key shows
    // that the default is off.
    EXPECT_FALSE(parseLevelData("{\"building\": {}}", "x").level.settings.collapse)
        << "absent, only blasts free parts";
    EXPECT_GE(previous, 1000) << "the largest building has at least 1,000 parts";
}

// One document exercises the whole format: a plain part, groups two deep, a repeated part and a
// repeated group. Every expected index below follows from the order of the children in it, so
// inserting or moving an entry shifts them.
TEST(LevelFormat, NestedGroupsRepeatsAndDefaults) {
    LevelLoad load = parseLevelData(R"({
        "unlocks": "Level2",
        "player": {"position": [1, 0, -5], "yaw": 90},
        "building": {"name": "Root", "position": [0, 0, 10], "children": [
            {"name": "Slab", "material": "concrete", "size": [2, 0.5, 1]},
            {"name": "Floor", "position": [0, 3, 0], "children": [
                {"name": "Inner", "children": [
                    {"name": "Beam", "material": "wood", "size": [1, 1, 1], "mass": 7}
                ]}
            ]},
            {"name": "Row", "material": "brick", "size": [1, 1, 1], "position": [0, 0, 0],
             "repeat": {"count": [3, 2, 1], "step": [1.5, 2, 0]}},
            {"name": "Bay", "repeat": {"count": [1, 1, 2], "step": [0, 0, 4]}, "children": [
                {"name": "Pane", "material": "glass", "size": [1, 1, 0.1]}
            ]}
        ]}})",
                                    "test.json");
    // Stops here on a fault, because the checks below index into parts and groups that a rejected
    // entry would leave out.
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    const LevelGroup& root = load.level.building;
    EXPECT_EQ(root.name, "Root");
    EXPECT_EQ(root.position, engine::Vec3(0, 0, 10));
    // 1 slab + 1 nested beam + 6 repeated bricks + 2 bays of 1 pane.
    EXPECT_EQ(countParts(root), 10);
    // A repeated part is expanded into the list of the group that holds it: the slab at index 0,
    // then the six bricks at 1 to 6. The beam and the panes belong to inner groups and are not in
    // this list.
    ASSERT_EQ(root.parts.size(), 7u);
    // The slab gives no mass, so it is derived. Its volume is 2 * 0.5 * 1 = 1 cubic metre, which
    // makes the expected mass equal to the density of concrete.
    EXPECT_FLOAT_EQ(root.parts[0].mass, partMaterialDensity(PartMaterial::Concrete) * 2 * 0.5f * 1)
        << "density times volume";
    // Copy (i, j, k) is moved by (i sx, j sy, k sz).
    EXPECT_EQ(root.parts[1].position, engine::Vec3(0, 0, 0));
    // Copies are laid out with the first axis running fastest, so copy (i, j, 0) sits at index 1 +
    // i + 3j. Index 3 is copy (2, 0, 0), moved by 2 * 1.5 = 3 along x.
    EXPECT_EQ(root.parts[3].position, engine::Vec3(3, 0, 0));
    // Index 4 is copy (0, 1, 0): x starts again at 0 and y moves by one step of 2.
    EXPECT_EQ(root.parts[4].position, engine::Vec3(0, 2, 0));
    // The last copy, (2, 1, 0), still carries the material of the entry it was repeated from.
    EXPECT_EQ(root.parts[6].material, PartMaterial::Brick);
    // A repeated group becomes sibling groups: Floor is at index 0 and the two copies of Bay at 1
    // and 2.
    ASSERT_EQ(root.groups.size(), 3u);
    // A mass given in the file is taken as it stands, in place of density times volume. The path
    // goes through Floor and Inner to the beam.
    EXPECT_EQ(root.groups[0].groups[0].parts[0].mass, 7.0f);
    // The second Bay is copy (0, 0, 1), moved by one step of 4 along z.
    EXPECT_EQ(root.groups[2].position, engine::Vec3(0, 0, 4));
    EXPECT_EQ(load.level.settings.unlocks, "Level2");
    EXPECT_EQ(load.level.settings.playerYaw, 90.0f);
    EXPECT_EQ(load.level.settings.bombs.size(), 5u) << "no bombs given: the standard five";
}

// Joins the given number of copies of a piece with nothing between them, so a separator has to be
// part of the piece. Zero times gives empty text.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// `depth` groups, each named with `nameBytes` bytes, around one part.
std::string nestedGroups(int depth, std::size_t nameBytes) {
    const std::string name(nameBytes, 'n');
    // Opens every group first, writes the one part, then closes as many groups. nestedGroups(2, 1)
    // gives {"name": "n", "children": [{"name": "n", "children": [{"size": [1, 1, 1]}]}]}.
    return repeated(R"({"name": ")" + name + R"(", "children": [)", depth) +
           R"({"size": [1, 1, 1]})" + repeated("]}", depth);
}

// One faulty input together with what must come out of it: exactly one error line and a known
// number of surviving parts.
struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits and underscores only.
    std::string name;
    std::string building;  // the building's children, or a whole document when it starts with '!'
    std::string error;     // part of the one expected error line
    int partsKept;         // "Good", a sound part after the faulty entry, included
};

// GoogleTest finds this overload when it prints a parameter. Without it a failing case would be
// shown as the raw bytes of the struct; the name alone also keeps documents of up to a megabyte
// out of the output.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the TEST_P below uses this fixture. The plain tests that share its suite name take no
// parameter and are listed separately from the instantiated cases.
class LevelFaults : public testing::TestWithParam<FaultCase> {};

// Runs once per fault case and holds each to the same contract: one line, naming the file and the
// fault, with the sound parts still counted.
TEST_P(LevelFaults, OneClearLineAndTheSoundRestKept) {
    const FaultCase& c = GetParam();
    // A leading '!' is cut off and the rest parsed as the whole document, so "![1, 2]" is read as
    // [1, 2]. Otherwise the text is placed in front of the sound part "Good" in the list of
    // children, which shows that reading goes on after the fault.
    std::string text = c.building[0] == '!' ? c.building.substr(1)
                                            : R"({"building": {"children": [)" + c.building +
                                                  R"(, {"name": "Good", "size": [1, 1, 1]}]}})";
    LevelLoad load = parseLevelData(text, "Levels/Broken.json");
    // The message is built only when the count is not 1. The list is then either empty or holds at
    // least two lines, and the second is the unexpected one worth showing.
    ASSERT_EQ(load.errors.size(), 1u) << (load.errors.empty() ? "" : load.errors[1]);
    const std::string& line = load.errors[0];
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(line.rfind("Levels/Broken.json: ", 0), 0u) << line;
    EXPECT_NE(line.find(c.error), std::string::npos) << line;
    // One line, bounded, printable: whatever the file held.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // An escape byte would let a level file send control sequences to the terminal that shows the
    // log. It has to appear as written-out text instead.
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    // Holds for the case with a name of a megabyte and for the one with 64 nested groups named
    // with 200 bytes each, so neither a long name nor a deep path may be copied into the line in
    // full.
    EXPECT_LT(line.size(), 1200u) << line.substr(0, 200);
    EXPECT_EQ(countParts(load.level.building), c.partsKept);
    // Checked for every case, though it matters most for the document that lists 10,000 kinds.
    EXPECT_LE(load.level.settings.bombs.size(), levelLimits::maxBombKinds);
}

// The kept count tells how a fault is handled. In cases wrapped with "Good", 1 means the entry was
// dropped and 2 that it stayed with a default or a single copy. In NestedRepeatsPastTheBudget the
// two inner repeats make 100 * 100 = 10,000 parts, the outermost would multiply them past 100,000
// and falls back to one copy, and "Good" makes 10,001. In RepeatReachingPastOneHundredKilometres
// the last of three copies lies 2 * 60,000 = 120,000 m away.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFaults,
    testing::Values(
        FaultCase{"MissingSize", R"({"name": "Wall"})",
                  "building/children[0] \"Wall\": size must be three numbers from 0.01 to 100; "
                  "the part is left out",
                  1},
        FaultCase{"NegativeSize", R"({"name": "Wall", "size": [1, -2, 1]})", "size must be", 1},
        FaultCase{"UnknownMaterial", R"({"name": "Wall", "size": [1, 1, 1], "material": "cheese"})",
                  "unknown material \"cheese\"; concrete is used", 2},
        FaultCase{"PositionNotNumbers", R"({"size": [1, 1, 1], "position": [1, "a", 2]})",
                  "position must be three numbers from -100000 to 100000; the part is left out", 1},
        FaultCase{"ZeroMass", R"({"size": [1, 1, 1], "mass": 0})",
                  "mass must be a number from 0.001 to 100000; the part is left out", 1},
        FaultCase{"NotAnObject", R"(42)", "children[0]: must be an object", 1},
        FaultCase{"ChildrenNotAList", R"({"name": "G", "children": 3})", "children must be a list",
                  1},
        FaultCase{"BadRepeat",
                  R"({"size": [1, 1, 1], "repeat": {"count": [2, 0, 1], "step": [1, 1, 1]}})",
                  "repeat needs count", 2},
        FaultCase{"HugeRepeat",
                  R"({"size": [1, 1, 1], "repeat": {"count": [1000, 1000, 1], "step": [1, 1, 1]}})",
                  "at most 20000 copies", 2},
        FaultCase{"BadColor", R"({"size": [1, 1, 1], "color": [2, 0, 0]})",
                  "color must be three or four numbers from 0 to 1", 2},
        FaultCase{"SyntaxError", "!{\"building\": {\"children\": [}", "not valid JSON", 0},
        FaultCase{"NotAnObjectDocument", "![1, 2]", "must be a JSON object", 0},
        FaultCase{"NoBuilding", "!{\"title\": \"Empty\"}", "no building", 0},
        FaultCase{"BadBombs", "!{\"bombs\": 5, \"building\": {}}", "bombs: must be a list", 0},
        FaultCase{"FreeBombNotFree",
                  "!{\"bombs\": [{\"price\": 20}, {}, {}, {}, {}], \"building\": {}}",
                  "the first bomb is the free one", 0},
        FaultCase{"BadTree", "!{\"trees\": [[1, 2, 1], [3, 4]], \"building\": {}}",
                  "trees[1]: must be [x, z, size]", 0},
        FaultCase{"CollapseNotABoolean", "!{\"collapse\": \"yes\", \"building\": {}}",
                  "collapse must be true or false", 0},
        FaultCase{"BadSpawnPoint", "!{\"spawnPoint\": [1, 2], \"building\": {}}",
                  "spawnPoint must be an object", 0},
        // Hostile files: each once crashed, hung, took gigabytes or passed silently.
        FaultCase{"MaterialNestedDeeperThanTheReaderAllows",
                  R"({"size": [1, 1, 1], "material": )" + repeated("[", 100000) +
                      repeated("]", 100000) + "}",
                  "not valid JSON (nested deeper than 256 levels)", 0},
        FaultCase{"MaterialThatIsNotAText", R"({"size": [1, 1, 1], "material": [[["brick"]]]})",
                  "material must be a text; concrete is used", 2},
        FaultCase{"YawBeyondTheRangeOfNumbers",
                  R"(!{"player": {"yaw": 1e400}, "building": {"children": [{"size": [1, 1, 1]}]}})",
                  "player: yaw must be a number within the 32-bit float range", 1},
        FaultCase{"PositionBeyondOneHundredKilometres",
                  R"({"name": "Far", "size": [1, 1, 1], "position": [1e300, 0, 0]})",
                  "\"Far\": position must be three numbers from -100000 to 100000", 1},
        FaultCase{"SizeBeyondTheFloatRange", R"({"size": [1e39, 1, 1]})",
                  "size must be three numbers from 0.01 to 100", 1},
        FaultCase{"GroupPositionBeyondTheFloatRange",
                  R"({"name": "G", "position": [0, 1e39, 0], "children": [{"size": [1, 1, 1]}]})",
                  "\"G\": position must be three numbers from -100000 to 100000; the group is "
                  "left out",
                  1},
        FaultCase{"RepeatReachingPastOneHundredKilometres",
                  R"({"size": [1, 1, 1], "repeat": {"count": [3, 1, 1], "step": [60000, 0, 0]}})",
                  "repeat reaches 120000 m, farther than 100000 m; one copy is kept", 2},
        FaultCase{"TinyFirstBomb", R"(!{"bombs": [{"price": 0, "size": 1e-30}], "building": {}})",
                  "bombs[0]: size must be a number from 0.01 to 100", 0},
        FaultCase{"HugeFirstBomb", R"(!{"bombs": [{"price": 0, "size": 1e30}], "building": {}})",
                  "bombs[0]: size must be a number from 0.01 to 100", 0},
        FaultCase{"BlastRadiusTooLarge",
                  R"(!{"bombs": [{"price": 0, "radius": 1000}], "building": {}})",
                  "radius must be a number from 0.1 to 200", 0},
        FaultCase{"ForceTooLarge", R"(!{"bombs": [{"price": 0, "force": 1e8}], "building": {}})",
                  "force must be a number from 0 to 10000000", 0},
        FaultCase{"ThresholdNegative",
                  R"(!{"bombs": [{"price": 0, "threshold": -1}], "building": {}})",
                  "threshold must be a number from 0 to 10000", 0},
        FaultCase{"NestedRepeatsPastTheBudget",
                  R"({"repeat": {"count": [100, 1, 1], "step": [1, 0, 0]}, "children": [
                      {"repeat": {"count": [100, 1, 1], "step": [1, 0, 0]}, "children": [
                          {"size": [1, 1, 1], "repeat": {"count": [100, 1, 1], "step": [1, 0, 0]}}
                      ]}]})",
                  "copies would take the level past 100000 parts and groups", 10001},
        FaultCase{"TwentyThousandTimesTwentyThousand",
                  R"({"repeat": {"count": [20000, 1, 1], "step": [0, 0, 0]}, "children": [
                      {"size": [1, 1, 1], "repeat": {"count": [20000, 1, 1], "step": [0, 0, 0]}}
                  ]})",
                  "past 100000 parts and groups, the most a level may hold; one copy is kept",
                  20001},
        FaultCase{"TenThousandBombKinds",
                  "!{\"bombs\": [{\"price\": 0}" + repeated(", {\"price\": 1}", 9999) +
                      "], \"building\": {}}",
                  "bombs: more than 64 bomb kinds; the first 64 are sold", 0},
        FaultCase{
            "MoreThanTenThousandTrees",
            "!{\"trees\": [[0, 0, 1]" + repeated(", [0, 0, 1]", 10000) + "], \"building\": {}}",
            "trees: more than 10000 trees; the first 10000 are planted", 0},
        FaultCase{"NameOfAMegabyte",
                  R"({"name": ")" + std::string(1 << 20, 'x') + R"(", "size": [1, 1, 1]})",
                  "name is longer than 256 bytes", 2},
        FaultCase{"DeepGroupsWithLongNames", nestedGroups(64, 200) + R"(, {"size": [0, 1, 1]})",
                  "size must be three numbers", 2},
        FaultCase{"ForgedLogLineInAMaterial",
                  R"({"size": [1, 1, 1], "material": "x\n[info] forged\u001b[31m\u0007"})",
                  R"(unknown material "x\n[info] forged\x1b[31m\x07"; concrete is used)", 2},
        FaultCase{"ForgedLogLineInAName", R"({"name": "a\n[info] b", "size": [1, 1]})",
                  R"(children[0] "a\n[info] b": size must be)", 1},
        FaultCase{"UnlocksAnyPreference", R"(!{"unlocks": "score", "building": {}})",
                  "unlocks: \"score\" is not the unlock key of a level (\"Level1\" to "
                  "\"Level3\"); finishing unlocks nothing",
                  0},
        FaultCase{"UnlocksALevelThatDoesNotExist", R"(!{"unlocks": "Level4", "building": {}})",
                  "is not the unlock key of a level", 0},
        FaultCase{"UnlocksALevelWrittenOtherwise", R"(!{"unlocks": "Level01", "building": {}})",
                  "is not the unlock key of a level", 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Four values of one document are refused at once, which shows that each gets a line of its own
// and that one fault does not hide the next.
TEST(LevelFaults, TheRefusedValuesLeaveTheDefaultsAndNothingUnlocks) {
    LevelLoad load = parseLevelData(
        R"({"unlocks": "score", "player": {"yaw": 1e400, "position": [1e39, 0, 0]},
            "bombs": [{"price": 0, "size": 1e-30}], "building": {}})",
        "b.json");
    // One line each for unlocks, the yaw, the position and the bomb's size.
    EXPECT_EQ(load.errors.size(), 4u);
    EXPECT_EQ(load.level.settings.unlocks, "");
    // Compared with a freshly made LevelSettings, so the test keeps working when the defaults
    // change.
    EXPECT_EQ(load.level.settings.playerYaw, LevelSettings{}.playerYaw);
    EXPECT_EQ(load.level.settings.playerPosition, LevelSettings{}.playerPosition);
    ASSERT_EQ(load.level.settings.bombs.size(), 1u);
    // The bomb entry itself survives; only its refused size is replaced by that of the first
    // standard kind.
    EXPECT_EQ(load.level.settings.bombs[0].size, defaultBombKinds()[0].size);
}

TEST(LevelFaults, AFileOfFaultsListsAHundredAndCountsTheRest) {
    // The first entry stands alone and the other 499 bring their own leading comma, which keeps
    // the list valid JSON with 500 faulty parts.
    std::string children = R"({"size": [0, 1, 1]})" + repeated(R"(, {"size": [0, 1, 1]})", 499);
    LevelLoad load =
        parseLevelData(R"({"building": {"children": [)" + children + "]}}", "many.json");
    // The first 100 faults are listed and one closing line stands for the remaining 500 - 100 =
    // 400.
    ASSERT_EQ(load.errors.size(), 101u);
    EXPECT_EQ(load.errors.back(), "many.json: 400 more faults are not listed");
}

// The fallback works value by value and by place in the list: a bad radius in the second entry
// takes the radius of the second standard kind, while the good price beside it is kept.
TEST(LevelFaults, ABadBombValueFallsBackToThatKindsStandardValue) {
    LevelLoad load = parseLevelData(
        R"({"bombs": [{"price": 0}, {"price": 100, "radius": -1}], "building": {}})", "b.json");
    // The first entry gives nothing but a price and causes no line, so the other keys may be left
    // out.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("bombs[1]: radius must be a number from 0.1 to 200"),
              std::string::npos);
    ASSERT_EQ(load.level.settings.bombs.size(), 2u);
    EXPECT_EQ(load.level.settings.bombs[1].radius, defaultBombKinds()[1].radius);
    EXPECT_EQ(load.level.settings.bombs[1].price, 100);
}

// The stress block: whole copies of the hall, as many as come nearest to the count
// asked for, side by side without touching, with the hall's bombs and a ground wide
// enough for the whole block.
TEST(StressLevel, RepeatsTheHallToTheNearestCountWithoutOverlap) {
    // The hall is the third shipped level. Its part count is read rather than written down, so the
    // cases below follow the file when it changes.
    const LevelLoad hall = shippedLevel(3);
    const int hallParts = countParts(hall.level.building);
    struct Case {
        int asked;
        int copies;
    };
    // Asking for a single part still gives one whole copy. Five halls and a third of one round
    // down to 5. The last case rounds to the nearest whole number in integer arithmetic: a hall of
    // 1,500 parts would give (20000 + 750) / 1500 = 13.
    for (const Case c : {Case{1, 1}, Case{hallParts, 1}, Case{hallParts * 5 + hallParts / 3, 5},
                         Case{20000, (20000 + hallParts / 2) / hallParts}}) {
        const LevelData block = stressLevel(hall.level, c.asked);
        // Must hold before the lines below call front() and back() on the groups.
        ASSERT_EQ(block.building.groups.size(), static_cast<std::size_t>(c.copies)) << c.asked;
        EXPECT_EQ(countParts(block.building), hallParts * c.copies) << c.asked;
        EXPECT_EQ(block.settings.bombs, hall.level.settings.bombs);
        // The first copy stays where the hall stood, so the rest of the level's layout still fits
        // it.
        EXPECT_EQ(block.building.groups.front().position, hall.level.building.position);
        for (std::size_t i = 1; i < block.building.groups.size(); ++i) {
            const engine::Vec3 gap =
                block.building.groups[i].position - block.building.groups[0].position;
            // Copies may be moved along x, z or both. Being clear along one axis is enough, so the
            // larger of the two distances is tested.
            EXPECT_GT(std::max(std::abs(gap.x), std::abs(gap.z)), 20.0f) << "copy " << i;
        }
        const engine::Vec3 last = block.building.groups.back().position;
        // The ground size is a full width, so half of it is what reaches out from the origin
        // towards the last copy.
        EXPECT_GT(block.settings.groundSize.x * 0.5f, std::abs(last.x));
        // The y of the ground size is its depth along z.
        EXPECT_GT(block.settings.groundSize.y * 0.5f, std::abs(last.z));
    }
}

}  // namespace
