// Placing objects in the sandbox scene and the layout file it keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "game/construction/building_data.h"
#include "tests/game_construction/sandbox_fixture.h"

namespace construction_test {
namespace {

using engine::Vec3;

// Opens the file by its bare name, which works because the fixture makes its fresh folder the
// current one. A missing or cut-off file makes parse throw, which fails the test.
nlohmann::json savedFile() {
    std::ifstream in("buildings.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The yaw of a rotation, degrees in [0, 360).
float yawOf(engine::Quat q) {
    // Turns the forward axis and measures its angle from +Z towards +X. A quarter turn gives (1,
    // 0, 0), and atan2(1, 0) is 90 degrees; a quarter turn the other way gives -90, reported as
    // 270.
    const Vec3 f = q * Vec3(0, 0, 1);
    float degrees = glm::degrees(std::atan2(f.x, f.z));
    // A rounding error just below zero is left alone, so -0.005 still compares as near 0 instead
    // of becoming 359.995.
    if (degrees < -0.01f) degrees += 360.0f;
    return degrees;
}

class BuildingSystemsTest : public SandboxFixture {
  protected:
    void SetUp() override { loadSandbox(); }

    // Chooses template `index` of the houses and places it at `where` with a click.
    void placeHouse(int index, Vec3 where) {
        // The order matters: the category call makes the preview, pointAt runs two frames so that
        // it reaches the spot, and only then does the click place it. The index counts from 0, so
        // 2 is House3.
        building().HouseSpawn(index);
        pointAt(screenOf(where));
        clickAt(screenOf(where));
    }
};

TEST_F(BuildingSystemsTest, TheOtherCategoriesOpenWithinASecondOfAPlateAndCloseAfterAReset) {
    auto& house = *named("HouseButton").getComponent<engine::Button>();
    EXPECT_FALSE(house.interactable);
    runGameSeconds(1.5);
    EXPECT_FALSE(house.interactable) << "no plate yet";
    EXPECT_FALSE(shown("PlayerSpawnButton"));

    building().PlaneSpawn(0);
    // No frame has run since PlaneSpawn, so the call itself must show this button. The category
    // buttons are given a second to follow.
    EXPECT_TRUE(shown("PlayerSpawnButton"));
    runGameSeconds(1.0);
    EXPECT_TRUE(house.interactable);
    EXPECT_TRUE(named("FenceButton").getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(named("PlaneButton").getComponent<engine::Button>()->interactable);

    // The reset takes the plate away, and the categories must close again within the same second
    // they had to open.
    press(engine::Key::C);
    runGameSeconds(1.0);
    EXPECT_FALSE(house.interactable);
}

TEST_F(BuildingSystemsTest, ThePreviewFollowsThePointerOnlyOverThePlate) {
    building().PlaneSpawn(0);
    building().HouseSpawn(0);
    engine::GameObject* preview = building().previewObject();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->name(), "House1(Clone)");

    pointAt(screenOf(Vec3(-5, 0, 4)));
    EXPECT_NEAR(preview->transform().position().x, -5, 0.1f);
    EXPECT_NEAR(preview->transform().position().z, 4, 0.1f);

    // Off the plate (it is 48 m wide) the ground is hit: the preview stays.
    pointAt(screenOf(Vec3(40, 0, 4)));
    EXPECT_NEAR(preview->transform().position().x, -5, 0.1f);
    // Into the sky nothing is hit: it stays.
    pointAt(engine::Vec2(640, 2));
    EXPECT_NEAR(preview->transform().position().x, -5, 0.1f);

    // Over a placed house: it stays where it was.
    clickAt(screenOf(Vec3(-5, 0, 4)));
    // The click above ended the first preview, so a second one is needed to try pointing at the
    // placed house.
    building().HouseSpawn(1);
    pointAt(screenOf(Vec3(6, 0, 4)));
    // Fetched again because the old pointer belongs to the preview that the click used up.
    preview = building().previewObject();
    // Aims 2.5 m above the ground, at the body of the house and not at the plate beneath it.
    pointAt(screenOf(Vec3(-5, 2.5f, 4)));
    EXPECT_NEAR(preview->transform().position().x, 6, 0.1f);
}

TEST_F(BuildingSystemsTest, AClickOnAnInterfaceButtonDoesNotPlaceAndOneOnThePlateDoes) {
    building().PlaneSpawn(0);
    building().HouseSpawn(0);
    pointAt(screenOf(Vec3(0, 0, 0)));
    clickAt(screenOf("ResetButton"));
    EXPECT_TRUE(building().placedObjects().empty());
    // The surviving preview is the telling check: a placement ends it, as the click on the plate
    // below shows.
    EXPECT_NE(building().previewObject(), nullptr);

    clickAt(screenOf(Vec3(0, 0, 0)));
    ASSERT_EQ(building().placedObjects().size(), 1u);
    EXPECT_EQ(building().previewObject(), nullptr);
}

TEST_F(BuildingSystemsTest, EachWheelStepInAFrameTurnsAQuarterAndThreeFramesTurnThreeQuarters) {
    building().PlaneSpawn(0);
    building().TreeSpawn(0);
    engine::GameObject* preview = building().previewObject();
    const float start = yawOf(preview->transform().rotation());

    // Scroll amounts count by their sign only, once per frame. That is why the loop below steps
    // the engine after each addScroll.
    engine.input().addScroll(3);  // one frame of fast scrolling: still one quarter
    engine.step();
    EXPECT_NEAR(yawOf(preview->transform().rotation()), start + 90, 0.01f);
    for (int i = 0; i < 3; ++i) {
        engine.input().addScroll(1);
        engine.step();
    }
    // One quarter from the fast scroll and three from the loop make 360 degrees, which yawOf
    // reports as 0. This holds because the preview starts unturned.
    EXPECT_NEAR(yawOf(preview->transform().rotation()), 0, 0.01f) << "90 + 270";
    engine.input().addScroll(-1);
    engine.step();
    // One step back from 0 is -90, read as 270. RotateRight then brings it to 0 and RotateLeft
    // back to 270, both without a frame in between.
    EXPECT_NEAR(yawOf(preview->transform().rotation()), 270, 0.01f);
    building().RotateRight();
    EXPECT_NEAR(yawOf(preview->transform().rotation()), 0, 0.01f);
    building().RotateLeft();
    EXPECT_NEAR(yawOf(preview->transform().rotation()), 270, 0.01f);
}

TEST_F(BuildingSystemsTest, APlacedCopyCarriesCloneTwiceAndIsSavedUnderItsTemplatesName) {
    building().PlaneSpawn(1);
    placeHouse(2, Vec3(3, 0, -4));
    ASSERT_EQ(building().placedObjects().size(), 1u);
    // The preview is a copy of the template and the placed object is a copy of the preview, so the
    // suffix is added twice.
    EXPECT_EQ(building().placedObjects()[0]->name(), "House3(Clone)(Clone)");
    // The placed copy is on its template's layers again (the preview was not).
    EXPECT_EQ(building().placedObjects()[0]->layer(), engine::layers::kDefault);

    // No save is called here: the placement itself has to write the file, with the plate in it.
    const nlohmann::json file = savedFile();
    ASSERT_EQ(file["buildings"].size(), 1u);
    EXPECT_EQ(file["buildings"][0]["prefabName"], "House3");
    EXPECT_NEAR(file["buildings"][0]["position"]["x"].get<float>(), 3, 0.1f);
    EXPECT_EQ(file["planeData"]["prefabName"], "Plane2");
}

// Covers one object of each category, with turns made both by the button method and by the wheel.
// Each turn comes after pointing and before the click, so that the placed copy takes it over from
// the preview.
TEST_F(BuildingSystemsTest, StartingAgainRebuildsTheSameObjectsPlacesTurnsOrderAndPlate) {
    building().PlaneSpawn(1);
    placeHouse(0, Vec3(-6, 0, 6));
    building().RoadSpawn(2);
    pointAt(screenOf(Vec3(0, 0, -2)));
    building().RotateRight();
    clickAt(screenOf(Vec3(0, 0, -2)));
    building().FenceSpawn(1);
    pointAt(screenOf(Vec3(8, 0, -8)));
    engine.input().addScroll(-1);
    engine.step();
    clickAt(screenOf(Vec3(8, 0, -8)));
    building().TreeSpawn(2);
    pointAt(screenOf(Vec3(-10, 0, -6)));
    clickAt(screenOf(Vec3(-10, 0, -6)));

    struct Seen {
        std::string name;
        Vec3 position;
        engine::Quat rotation;
    };
    // Stores values and not pointers, because the reload replaces the objects. The suffix is
    // removed because a clicked object carries it twice and a loaded one only once.
    auto layout = [this] {
        std::vector<Seen> seen;
        for (engine::GameObject* o : building().placedObjects())
            seen.push_back({withoutCloneSuffix(o->name()), o->transform().position(),
                            o->transform().rotation()});
        return seen;
    };
    const std::vector<Seen> before = layout();
    // Stops here if a placement failed; otherwise two equally short lists could match and prove
    // nothing.
    ASSERT_EQ(before.size(), 4u);

    // Loads from what the placements wrote, since nothing saves the town explicitly.
    loadSandbox();
    const std::vector<Seen> after = layout();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].name);
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_LT(glm::length(after[i].position - before[i].position), 1e-5f);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared. It is 1 for equal turns.
        EXPECT_GT(std::abs(glm::dot(after[i].rotation, before[i].rotation)), 0.99999f);
    }
    ASSERT_NE(building().plane(), nullptr);
    EXPECT_EQ(building().plane()->name(), "Plane2(Clone)");
    EXPECT_TRUE(building().plainInStand());
    EXPECT_TRUE(shown("PlayerSpawnButton"));
}

TEST_F(BuildingSystemsTest, CClearsEverythingThePlateIncludedAndSavesAnEmptyLayout) {
    building().PlaneSpawn(0);
    placeHouse(0, Vec3(0, 0, 0));
    placeHouse(1, Vec3(8, 0, 0));
    building().TreeSpawn(0);  // a preview being moved stays
    press(engine::Key::C);
    // Gives the engine another frame to finish the destruction before the searches by name.
    frames(1);
    EXPECT_TRUE(building().placedObjects().empty());
    EXPECT_EQ(building().plane(), nullptr);
    EXPECT_FALSE(building().plainInStand());
    // An empty list alone would not show that the objects have left the scene too.
    EXPECT_EQ(engine.find("House1(Clone)(Clone)"), nullptr);
    EXPECT_EQ(engine.find("Plane1(Clone)"), nullptr);
    EXPECT_NE(building().previewObject(), nullptr);
    const nlohmann::json file = savedFile();
    EXPECT_TRUE(file["buildings"].is_array());
    EXPECT_TRUE(file["buildings"].empty());
    // The key is written with an explicit null. Reading through a const json does not add a
    // missing key.
    EXPECT_TRUE(file["planeData"].is_null());
}

TEST_F(BuildingSystemsTest, TemplateIndicesOutOfRangeOnlyCancelThePreview) {
    building().PlaneSpawn(0);
    // The three trees have indices 0 to 2, so these are the nearest wrong values on either side.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        // Each round starts with a valid preview, so its disappearance can only come from the bad
        // index.
        building().TreeSpawn(0);
        ASSERT_NE(building().previewObject(), nullptr);
        building().TreeSpawn(index);
        EXPECT_EQ(building().previewObject(), nullptr);
        // Lets the cancelled preview be destroyed before the scene is searched for it.
        frames(1);
        EXPECT_EQ(engine.find("Tree1(Clone)"), nullptr);
    }
    // A bad plate index is logged and the standing plate stays, whereas a bad tree index still
    // removes the current preview.
    building().PlaneSpawn(7);
    EXPECT_TRUE(logged("PlaneSpawn: no plate template 7."));
    EXPECT_EQ(building().plane()->name(), "Plane1(Clone)");
}

TEST_F(BuildingSystemsTest, AnUnusableLayoutStartsAnEmptyTownAndTheNextPlacementWritesAFreshFile) {
    { std::ofstream("buildings.json") << "{\"buildings\": [{\"prefabName\": "; }
    // SetUp has already loaded the scene in an empty folder; this second load is the one that
    // meets the broken file.
    loadSandbox();
    EXPECT_TRUE(building().placedObjects().empty());
    EXPECT_EQ(building().plane(), nullptr);
    // The unreadable file must be kept under a name ending in .corrupt, exactly once, so the
    // player's data is not lost.
    int corrupt = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        corrupt += entry.path().extension() == ".corrupt" ? 1 : 0;
    }
    EXPECT_EQ(corrupt, 1);
    EXPECT_FALSE(shown("PlayerSpawnButton")) << "no layout was found";
    building().PlaneSpawn(0);
    placeHouse(0, Vec3(0, 0, 0));
    EXPECT_EQ(savedFile()["buildings"][0]["prefabName"], "House1");
}

TEST_F(BuildingSystemsTest, RecordsWithoutATemplateAreKeptInTheirPlaceAndWrittenBackUnchanged) {
    // A town of a newer version: a castle with a member of its own, a plate unknown here.
    const std::string castle = R"({"prefabName":"Castle","position":{"x":2,"y":0,"z":2.5},)"
                               R"("rotation":{"x":0,"y":0,"z":0,"w":1},"towers":[1,2,3]})";
    const std::string plate = R"({"rotation":{"x":0,"y":0,"z":0,"w":1},"prefabName":"Plane9",)"
                              R"("position":{"x":0,"y":0,"z":0}})";
    // The shared tail of a record: each use below writes the opening brace and prefabName, and
    // this string adds the rest and closes it.
    const std::string record =
        R"(,"position":{"x":1,"y":0,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1}})";
    {
        std::ofstream("buildings.json")
            << R"({"buildings":[{"prefabName":"House2")" << record << "," << castle
            << R"(,{"prefabName":"house1")" << record << R"(,{"prefabName":"Fence3")" << record
            << R"(],"planeData":)" << plate << "}";
    }
    // Drops the messages of the first load, so that only the warnings from this layout are
    // counted.
    lines.clear();
    loadSandbox();
    std::vector<std::string> names;
    for (engine::GameObject* o : building().placedObjects()) names.push_back(o->name());
    // Names must match in case as well, so "house1" finds no template. Two of the four records
    // become objects.
    EXPECT_EQ(names, (std::vector<std::string>{"House2(Clone)", "Fence3(Clone)"}));
    EXPECT_EQ(building().plane(), nullptr);
    EXPECT_FALSE(building().plainInStand());
    EXPECT_TRUE(shown("PlayerSpawnButton")) << "a saved layout was found";
    int warnings = 0;
    for (const std::string& line : lines) {
        if (line.find("its record is kept in the file as it is") == std::string::npos) continue;
        ++warnings;
        EXPECT_TRUE(line.find("\"Castle\"") != std::string::npos ||
                    line.find("\"house1\"") != std::string::npos ||
                    line.find("\"Plane9\"") != std::string::npos)
            << line;
    }
    // One each for Castle, house1 and Plane9.
    EXPECT_EQ(warnings, 3);

    // Every save writes them back, in their places, as the file held them.
    building().SaveBuildings(BuildingSystems::kFileName);
    nlohmann::json saved = savedFile();
    // Two placed objects and two kept records. Kept ones hold their index: Castle stays at 1
    // between the houses and house1 at 2, although neither has an object in the scene.
    ASSERT_EQ(saved["buildings"].size(), 4u);
    EXPECT_EQ(saved["buildings"][1], nlohmann::json::parse(castle));
    EXPECT_EQ(saved["buildings"][2]["prefabName"], "house1");
    EXPECT_EQ(saved["buildings"][3]["prefabName"], "Fence3");
    EXPECT_EQ(saved["planeData"], nlohmann::json::parse(plate));
    {
        // Comparing parsed json ignores the order of keys, so the raw text is searched. Sorted
        // keys would put "w" before "x". Twelve spaces are three levels of four, which fits the
        // plate's rotation only; a rotation inside buildings lies one level deeper, at sixteen.
        std::ifstream in("buildings.json");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("\"rotation\": {\n            \"x\": 0"), std::string::npos)
            << "the plate's own key order and the file's indentation";
    }

    // A spawned plate replaces the kept plate; placed objects follow the kept records.
    building().PlaneSpawn(0);
    placeHouse(0, Vec3(3, 0, 3));
    saved = savedFile();
    // The four entries from before and the new house, which goes last, at index 4.
    ASSERT_EQ(saved["buildings"].size(), 5u);
    EXPECT_EQ(saved["buildings"][4]["prefabName"], "House1");
    EXPECT_EQ(saved["buildings"][1], nlohmann::json::parse(castle));
    EXPECT_EQ(saved["planeData"]["prefabName"], "Plane1");

    // A reset still clears the whole file.
    press(engine::Key::C);
    // Kept records go as well, including those that never had an object here.
    saved = savedFile();
    EXPECT_TRUE(saved["buildings"].empty());
    EXPECT_TRUE(saved["planeData"].is_null());
}

TEST_F(BuildingSystemsTest, AKeptPlateRecordStaysWhileNoPlateIsSpawned) {
    {
        std::ofstream("buildings.json") << R"({"buildings": [], "planeData": {"prefabName": "Moon",
        "position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}})";
    }
    loadSandbox();
    // Starting and cancelling a preview must not count as a change of plate. Only PlaneSpawn
    // replaces the kept record.
    building().HouseSpawn(0);
    building().CancelPreviewObject();
    building().SaveBuildings(BuildingSystems::kFileName);
    EXPECT_EQ(savedFile()["planeData"]["prefabName"], "Moon");
}

TEST_F(BuildingSystemsTest, AnUnusableFileThatCannotBeKeptAsideIsNeverSavedOver) {
    // Its kept name would pass the file system's name limit, so it cannot be moved.
    const std::string name = std::string(240, 'b') + ".json";
    { std::ofstream(name) << "broken"; }
    // Loads by name directly, so the scene's own buildings.json plays no part. This load must
    // remember that the file could not be moved.
    building().LoadBuildings(name);
    // Gives the save something to write, so unchanged text means that it was refused and not that
    // there was nothing to do.
    building().PlaneSpawn(0);
    building().SaveBuildings(name);
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "broken");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        return line.rfind("The town is not saved", 0) == 0;
    }));
}

TEST_F(BuildingSystemsTest, OpeningTheTopUpPanelCancelsThePreview) {
    building().PlaneSpawn(0);
    building().HouseSpawn(0);
    press(engine::Key::T);
    EXPECT_TRUE(shown("TopUpPanel"));
    EXPECT_EQ(building().previewObject(), nullptr);
}

class PhonePlacingTest : public SandboxFixture {
  protected:
    // The device is set before the load because the scene takes its mobile layout from it then;
    // isMobile is checked first in the test.
    void SetUp() override {
        sdk().device.mobile = true;
        loadSandbox();
    }
};

TEST_F(PhonePlacingTest, ATouchOnTheLookPadFixesThePreviewAndTheInstallButtonsPlaceIt) {
    ASSERT_TRUE(building().isMobile);
    EXPECT_FALSE(shown("Confirm"));
    building().PlaneSpawn(0);
    building().HouseSpawn(1);
    const engine::Vec2 at = screenOf(Vec3(4, 0, 2));
    // The point lies under an interface element. A mouse click on a button places nothing, but a
    // touch on the look pad must still settle the preview.
    ASSERT_FALSE(engine.system<engine::UiSystem>().raycast(at).empty()) << "the look pad is there";
    // The finger is down for one frame and up in the next, so the game sees both the start and the
    // end of the touch.
    engine.input().setFinger(1, at);
    engine.step();
    engine.input().releaseFinger(1);
    engine.step();
    EXPECT_TRUE(building().isPreviewPositionFinal());
    for (const char* name : {"RotateLeft", "RotateRight", "Confirm", "Cancel"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_TRUE(building().placedObjects().empty()) << "a tap only fixes the preview";
    EXPECT_NEAR(building().previewObject()->transform().position().x, 4, 0.1f);

    // Later touches do not move a fixed preview.
    engine.input().setFinger(1, screenOf(Vec3(-8, 0, 2)));
    engine.step();
    engine.input().releaseFinger(1);
    engine.step();
    EXPECT_NEAR(building().previewObject()->transform().position().x, 4, 0.1f);

    tap("RotateRight");
    tap("Confirm");
    ASSERT_EQ(building().placedObjects().size(), 1u);
    // The preview starts at 0, and one tap on RotateRight adds a quarter turn that the placed copy
    // must keep.
    EXPECT_NEAR(yawOf(building().placedObjects()[0]->transform().rotation()), 90, 0.01f);
    EXPECT_FALSE(shown("Confirm"));
    EXPECT_EQ(savedFile()["buildings"][0]["prefabName"], "House2");
}

}  // namespace
}  // namespace construction_test
