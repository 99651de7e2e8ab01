#include <gtest/gtest.h>

#include <map>

#include "engine/gui/headless_gui.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/demo/demo_buildings.h"
#include "game/demo/demo_scene.h"

namespace {

// The demo scene is the same scene headless: physics, interface and GUI all run
// without a window.
TEST(DemoScene, RunsHeadlessWithFallingBoxesAClickableButtonAndAGuiBox) {
    engine::EngineOptions options;
    options.echoLog = false;
    engine::Engine engine(options);
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().loadScene(std::string(demo::kSceneName));
    for (int i = 0; i < 150; ++i) engine.step();

    auto& world = engine.system<engine::RenderWorld>();
    EXPECT_GE(world.meshRenderers().size(), static_cast<std::size_t>(demo::kBoxCount));
    ASSERT_NE(engine::Camera::main(engine), nullptr);
    EXPECT_EQ(engine::Camera::main(engine)->gameObject().name(), demo::kCameraObject);
    ASSERT_NE(engine::Light::main(engine), nullptr);

    // Every box has come down from its start height onto the ground.
    engine::GameObject* boxes = engine.find(demo::kBoxesObject);
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->transform().childCount(), demo::kBoxCount);
    for (engine::Transform* box : boxes->transform().children()) {
        EXPECT_LT(box->position().y, 1.0f) << box->gameObject().name();
        EXPECT_GT(box->position().y, 0.3f) << box->gameObject().name();
        EXPECT_NE(box->gameObject().getComponent<engine::Rigidbody>(), nullptr);
    }

    auto& ui = engine.system<engine::UiSystem>();
    engine::GameObject* score = engine.find(demo::kScoreTextObject);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getComponent<engine::Text>()->text, "Очков 300");
    EXPECT_EQ(ui.tap(demo::kButtonObject), std::nullopt);
    EXPECT_EQ(score->getComponent<engine::Text>()->text, "Очков 350");

    auto* gui = dynamic_cast<engine::HeadlessGui*>(&engine.gui());
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->lastPass().size(), 1u);
    EXPECT_EQ(gui->lastPass()[0].kind, engine::GuiItem::Kind::Box);
    EXPECT_NE(gui->lastPass()[0].text.find("Immediate-mode GUI"), std::string::npos);
}

// The street shows every surface the renderer draws: a building of brick, concrete,
// timber and glass under a tiled roof, asphalt, grass and charred rubble.
TEST(DemoScene, TheStreetShowsEverySurfacePattern) {
    engine::EngineOptions options;
    options.echoLog = false;
    engine::Engine engine(options);
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().loadScene(std::string(demo::kSceneName));
    engine.step();
    std::map<engine::MaterialPattern, int> seen;
    for (const engine::MeshRenderer* r : engine.system<engine::RenderWorld>().meshRenderers())
        ++seen[r->material.pattern];
    using engine::MaterialPattern;
    for (MaterialPattern p :
         {MaterialPattern::Brick, MaterialPattern::Concrete, MaterialPattern::Wood,
          MaterialPattern::Glass, MaterialPattern::Roof, MaterialPattern::Grass,
          MaterialPattern::Asphalt, MaterialPattern::Burnt}) {
        EXPECT_GT(seen[p], 0) << static_cast<int>(p);
    }
    // The walls are many parts, as a level's are, not a few big boxes.
    EXPECT_GT(seen[MaterialPattern::Brick], 60);
    EXPECT_GT(seen[MaterialPattern::Glass], 20);
    ASSERT_NE(engine.find(demo::kStreetObject), nullptr);
}

}  // namespace
