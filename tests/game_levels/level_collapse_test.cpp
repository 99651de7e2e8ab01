// The shipped levels collapse: each level's building gets one support graph of all
// its parts, standing on the ground as built (no island would break off untouched).
// (tests/game_levels/scripts/level2_collapse.txt brings the tower down.)

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_scene.h"
#include "game/destruction/object_hit.h"
#include "tests/game_destruction/fake_sdk.h"

namespace {

class LevelCollapse : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        game_test::ResetFakeSdk();
        engine::EngineOptions options;
        options.echoLog = false;
        options.resourceRoots.push_back(BOOMTOWN_TEST_RESOURCES);
        engine_ = std::make_unique<engine::Engine>(options);
        const int level = GetParam();
        engine_->scenes().add("Level", [level](engine::Engine& e) { buildLevelScene(e, level); });
        ASSERT_TRUE(engine_->scenes().loadScene("Level"));
        engine_->step();
        collapse_ = engine_->findObjectOfType<BuildingCollapse>();
        ASSERT_NE(collapse_, nullptr);
    }

    std::unique_ptr<engine::Engine> engine_;
    BuildingCollapse* collapse_ = nullptr;
};

TEST_P(LevelCollapse, EveryPartIsInTheGraphAndTheBuildingStandsAsBuilt) {
    const SupportGraph& graph = collapse_->graph();
    LevelLoad load = loadLevelFile(*engine_, GetParam());
    EXPECT_EQ(graph.size(), countParts(load.level.building));
    int anchors = 0;
    for (int i = 0; i < graph.size(); ++i) anchors += graph.anchor(i) ? 1 : 0;
    SupportGraph probe = graph;
    std::vector<int> all(static_cast<std::size_t>(graph.size()));
    for (int i = 0; i < graph.size(); ++i) all[static_cast<std::size_t>(i)] = i;
    std::vector<int> falling = probe.unsupportedFrom(all, collapse_->linkCapacity);
    std::string names;
    for (int i : falling) names += collapse_->part(i)->gameObject().name() + ", ";
    EXPECT_TRUE(falling.empty()) << falling.size() << " parts would fall: " << names;
    // The parts on the ground: at least a whole storey's foot.
    EXPECT_GT(anchors, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCollapse, ::testing::Values(1, 2, 3));

}  // namespace
