// The sandbox's houses collapse: one support graph per placed house, made when it is
// placed or rebuilt from the layout file and gone when the town is cleared; each
// house stands as built, and a blast through a townhouse's ground floor brings down
// the floor above.

#include <algorithm>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/construction/buildings_file.h"
#include "game/construction/construction_templates.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/object_hit.h"
#include "tests/game_construction/sandbox_fixture.h"
#include "tests/game_destruction/blast_scene.h"

namespace {

using construction_test::SandboxFixture;
using engine::Vec3;

// Houses are judged here from two sides: the BuildingCollapse components found on the placed
// objects, and the number of parts in a house that are still frozen. Tests that need the
// three-house town write the layout first and load the scene afterwards, because the houses are
// rebuilt from that file.
class HouseCollapseTest : public SandboxFixture {
  protected:
    // The collapses of the scene, in placing order.
    std::vector<BuildingCollapse*> collapses() {
        // Objects without the component are skipped and leave no gap. With the layout of writeTown
        // the tree drops out, so index 0 is House1, 1 is House2 and 2 is House3.
        std::vector<BuildingCollapse*> found;
        for (engine::GameObject* placed : building().placedObjects()) {
            if (auto* c = placed->getComponent<BuildingCollapse>()) found.push_back(c);
        }
        return found;
    }

    // A part counts while it has a body and that body is kinematic. One set loose by a blast or a
    // collapse drops out of the number, so the difference between two calls tells how many came
    // free.
    static int frozenParts(engine::GameObject& house) {
        int n = 0;
        for (auto* hit : house.getComponentsInChildren<ObjectHit>())
            n += hit->body() != nullptr && hit->body()->isKinematic() ? 1 : 0;
        return n;
    }

    // A layout of a plate and the three houses, a tree between them.
    void writeTown() {
        BuildingDataList town;
        town.planeData = BuildingData{"Plane2", Vec3(0), engine::Quat(1, 0, 0, 0)};
        const float top = kPlateTop;
        // House2 stands at the origin, turned a quarter about the vertical, with its neighbours 12
        // units to either side. The blast test relies on both the order and the spacing.
        town.buildings = {
            {"House1", Vec3(-12, top, 0), engine::Quat(1, 0, 0, 0)},
            {"Tree1", Vec3(-4, top, 8), engine::Quat(1, 0, 0, 0)},
            {"House2", Vec3(0, top, 0), glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0))},
            {"House3", Vec3(12, top, 0), engine::Quat(1, 0, 0, 0)}};
        // The result of the save tests true on failure. A failed ASSERT leaves this helper only,
        // so the calling test would still run on.
        ASSERT_FALSE(saveBuildingsFile(BuildingSystems::kFileName, town));
    }
};

TEST_F(HouseCollapseTest, EachRebuiltHouseHasItsOwnGraphAndStandsAsBuilt) {
    writeTown();
    loadSandbox();
    const std::vector<BuildingCollapse*> found = collapses();
    ASSERT_EQ(found.size(), 3u) << "one per house, none for the tree";
    for (BuildingCollapse* collapse : found) {
        const SupportGraph& graph = collapse->graph();
        EXPECT_EQ(graph.size(), frozenParts(collapse->gameObject()));
        int anchors = 0;
        for (int i = 0; i < graph.size(); ++i) anchors += graph.anchor(i) ? 1 : 0;
        EXPECT_GT(anchors, 4) << collapse->gameObject().name() << " stands on the plate";
        // The query runs on a copy, which leaves the graph of the standing house as it was.
        SupportGraph probe = graph;
        std::vector<int> all(static_cast<std::size_t>(graph.size()));
        // Each part from 0 to size - 1 is a starting point, so the whole house is examined and not
        // just the surroundings of a hole.
        for (int i = 0; i < graph.size(); ++i) all[static_cast<std::size_t>(i)] = i;
        EXPECT_TRUE(probe.unsupportedFrom(all, collapse->linkCapacity).empty())
            << collapse->gameObject().name();
    }
}

TEST_F(HouseCollapseTest, APlacedHouseGetsAGraphAndClearingTheTownDropsIt) {
    loadSandbox();
    building().PlaneSpawn(1);
    building().HouseSpawn(1);
    pointAt(screenOf(Vec3(2, 0, -3)));
    clickAt(screenOf(Vec3(2, 0, -3)));
    ASSERT_EQ(collapses().size(), 1u);
    EXPECT_GT(collapses()[0]->graph().size(), 40);
    // This searches the whole engine and not just the placed objects, so a graph on the preview
    // would show up as a second one.
    EXPECT_EQ(engine.findObjectsOfType<BuildingCollapse>().size(), 1u) << "the preview has none";
    press(engine::Key::C);
    EXPECT_TRUE(engine.findObjectsOfType<BuildingCollapse>().empty());
}

TEST_F(HouseCollapseTest, ABlastThroughATownhousesGroundFloorBringsDownTheFloorAbove) {
    writeTown();
    loadSandbox();
    engine::GameObject& townhouse = collapses()[1]->gameObject();
    const int before = frozenParts(townhouse);
    // At the townhouse's middle, low: the ground-floor walls, not the first floor.
    ExplosionCol& bomb = game_test::bomb(engine, Vec3(0, 0.8f, 0));
    bomb.explosionRadius = 4.3f;
    bomb.Explode();
    // Counted before another frame runs, so these are the parts freed by the blast itself.
    // Whatever falls in the second that follows is the work of the collapse.
    const int blasted = before - frozenParts(townhouse);
    ASSERT_GT(blasted, 10);
    runGameSeconds(1);
    EXPECT_EQ(frozenParts(townhouse), 0) << "nothing of it is left standing";
    // The graph has one node per part frozen at building time, so equal numbers mean that no part
    // of House1 came loose.
    EXPECT_EQ(frozenParts(collapses()[0]->gameObject()), collapses()[0]->graph().size())
        << "the next house is untouched";
}

TEST_F(HouseCollapseTest, WithoutTheSettingPlacedHousesDoNotCollapse) {
    writeTown();
    // The setting is cleared while the scene is being built, before the frames below in which the
    // layout's houses appear.
    engine.scenes().add("Plain town", [](engine::Engine& e) {
        buildSandboxScene(e);
        e.findIncludingInactive("BuildingSystems")
            ->getComponent<BuildingSystems>()
            ->collapseHouses = false;
    });
    engine.scenes().loadScene("Plain town");
    frames(2);
    // Three houses and the tree must be there, otherwise the empty list below would prove nothing.
    ASSERT_EQ(building().placedObjects().size(), 4u);
    EXPECT_TRUE(collapses().empty());
}

}  // namespace
