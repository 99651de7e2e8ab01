// The static boxes a building stands on, asked for several times in one frame (as a
// town loaded at once does): each answer is what a look over the whole scene at that
// moment gives, whatever changed in the frame between two questions. Also whole
// houses: a town placed in one frame gets the same anchors as the same town placed one
// object a frame.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/construction/construction_templates.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/foundation_boxes.h"
#include "tests/game_destruction/game_fixture.h"
#include "tests/support/printed_param_name.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

GameObject& staticBox(Engine& engine, const std::string& name, Vec3 at,
                      GameObject* parent = nullptr) {
    GameObject& o = engine.createObject(name, parent);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>(Vec3(1));
    return o;
}

// A box touching the unit cube round the origin, where the questions look.
GameObject* touchingBox(Engine& engine, GameObject&) {
    return &staticBox(engine, "Box", Vec3(0, 0.9f, 0));
}

struct ChangeCase {
    std::string name;
    // Makes what the change acts on, after the frame's first question.
    std::function<GameObject*(Engine&, GameObject& building)> make;
    std::function<void(Engine&, GameObject& building, GameObject* made)> change;
    bool foundBefore;
    bool foundAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeTest : public game_test::GameFixture, public ::testing::WithParamInterface<ChangeCase> {
  protected:
    std::size_t found(const GameObject& building) {
        return engine.system<FoundationBoxes>().touching(building, Vec3(-0.5f), Vec3(0.5f)).size();
    }
};

TEST_P(ChangeTest, EachQuestionInAFrameSeesTheSceneAsItIsThen) {
    const ChangeCase& c = GetParam();
    GameObject& building = engine.createObject("Building");
    staticBox(engine, "FarAway", Vec3(40, 0, 0));
    frames(1);
    EXPECT_EQ(found(building), 0u);  // the frame's index is made
    GameObject* made = c.make(engine, building);
    EXPECT_EQ(found(building), c.foundBefore ? 1u : 0u);
    c.change(engine, building, made);
    EXPECT_EQ(found(building), c.foundAfter ? 1u : 0u);
    // The next frame indexes the scene afresh and agrees.
    frames(1);
    EXPECT_EQ(found(building), c.foundAfter ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    ::testing::Values(
        ChangeCase{
            "a_box_made_between_the_questions",
            [](Engine&, GameObject&) -> GameObject* { return nullptr; },
            [](Engine& e, GameObject&, GameObject*) { staticBox(e, "Late", Vec3(0.9f, 0, 0)); },
            false, true},
        ChangeCase{"a_collider_added_to_an_older_object",
                   [](Engine& e, GameObject&) {
                       GameObject* older = &e.createObject("Older");
                       older->transform().setPosition(Vec3(0, -0.9f, 0));
                       staticBox(e, "Newer", Vec3(20, 0, 0));
                       return older;
                   },
                   [](Engine&, GameObject&, GameObject* older) {
                       older->addComponent<engine::BoxCollider>(Vec3(1));
                   },
                   false, true},
        ChangeCase{"deactivated", touchingBox,
                   [](Engine&, GameObject&, GameObject* box) { box->setActive(false); }, true,
                   false},
        ChangeCase{"disabled", touchingBox,
                   [](Engine&, GameObject&, GameObject* box) {
                       box->getComponent<engine::BoxCollider>()->setEnabled(false);
                   },
                   true, false},
        ChangeCase{"made_a_trigger", touchingBox,
                   [](Engine&, GameObject&, GameObject* box) {
                       box->getComponent<engine::BoxCollider>()->setTrigger(true);
                   },
                   true, false},
        ChangeCase{"given_a_body", touchingBox,
                   [](Engine&, GameObject&, GameObject* box) {
                       box->addComponent<engine::Rigidbody>().setKinematic(true);
                   },
                   true, false},
        ChangeCase{"its_parent_given_a_body",
                   [](Engine& e, GameObject&) {
                       GameObject& parent = e.createObject("Parent");
                       staticBox(e, "Child", Vec3(0, 0.9f, 0), &parent);
                       return &parent;
                   },
                   [](Engine&, GameObject&, GameObject* parent) {
                       parent->addComponent<engine::Rigidbody>().setKinematic(true);
                   },
                   true, false},
        ChangeCase{"put_below_the_building", touchingBox,
                   [](Engine&, GameObject& building, GameObject* box) {
                       box->transform().setParent(&building.transform());
                   },
                   true, false},
        ChangeCase{"destroyed", touchingBox,
                   [](Engine& e, GameObject&, GameObject* box) { e.destroy(*box); }, true, false}),
    test_support::PrintedParamName());

// A town of houses, trees and fences close enough to stand on each other, on a plate
// that reaches under part of it, placed `perFrame` objects a frame: each house's
// anchors.
std::vector<std::vector<bool>> townAnchors(int perFrame) {
    Engine engine(game_test::quietOptions());
    const ConstructionTemplates templates = buildConstructionTemplates(engine);
    engine.instantiate(*templates.plates[0], Vec3(-30, 0, 0), engine::Quat(1, 0, 0, 0));
    std::vector<BuildingCollapse*> houses;
    for (int i = 0; i < 24; ++i) {
        const std::vector<engine::ObjectRef>& kind = i % 3 == 0   ? templates.houses
                                                     : i % 3 == 1 ? templates.trees
                                                                  : templates.fences;
        const Vec3 at(static_cast<float>(i % 8) * 2.5f - 8, 0, static_cast<float>(i / 8) * 3);
        GameObject& placed = engine.instantiate(
            *kind[static_cast<std::size_t>(i / 3) % kind.size()], at, engine::Quat(1, 0, 0, 0));
        if (i % 3 == 0) houses.push_back(&placed.addComponent<BuildingCollapse>());
        if ((i + 1) % perFrame == 0) engine.step();
    }
    std::vector<std::vector<bool>> anchors;
    for (const BuildingCollapse* house : houses) {
        std::vector<bool>& a = anchors.emplace_back();
        for (int p = 0; p < house->graph().size(); ++p) a.push_back(house->graph().anchor(p));
    }
    return anchors;
}

TEST(TownTest, HousesPlacedInOneFrameStandOnWhatTheyWouldStandOnPlacedOneAFrame) {
    const auto together = townAnchors(1000);
    ASSERT_EQ(together.size(), 8u);
    int anchoredParts = 0;
    for (const auto& house : together)
        for (bool a : house) anchoredParts += a ? 1 : 0;
    EXPECT_GT(anchoredParts, 0);
    EXPECT_EQ(townAnchors(1), together);
}

}  // namespace
