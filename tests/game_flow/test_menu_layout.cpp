// The menu's top: the title beside the points box and the settings button at the top
// right, on landscape screens and on narrow ones (a portrait phone, a tall window).

#include <string>

#include "engine/ui/ui.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

// Checks the menu's top row by giving the shared engine's screen a size, opening the Menu scene at
// it and comparing laid out rectangles in screen pixels. The size is set before the scene opens,
// so its first frames already use it. Each row of the table runs the same body once, and its
// `narrow` flag picks whether the title must have shrunk or kept its built width.
struct MenuScreen {
    const char* name;
    int width, height;
    bool narrow;  // too narrow for the title at its size beside the points box
};

class MenuTop : public FlowTest, public testing::WithParamInterface<MenuScreen> {
  protected:
    void TearDown() override {
        engine().screen() = screen_;
        FlowTest::TearDown();
    }

  private:
    // Copied while the fixture is constructed, before the body resizes the screen. TearDown writes
    // it back because the engine outlives the test, and a later test would otherwise inherit this
    // size.
    engine::Screen screen_ = engine().screen();
};

TEST_P(MenuTop, TheTitleEndsShortOfThePointsBoxAndKeepsItsSizeWhereItFits) {
    const MenuScreen& c = GetParam();
    engine().screen().width = c.width;
    engine().screen().height = c.height;
    world.open("Menu");
    world.frames(1);

    auto& ui = engine().system<engine::UiSystem>();
    const engine::GameObject& title = object("Title");
    const auto titleRect = ui.screenRect(title);
    const auto points = ui.screenRect(object("ScoreBox"));
    const auto settings = ui.screenRect(object("SettingsButton"));
    ASSERT_TRUE(titleRect && points && settings);
    EXPECT_LT(titleRect->x + titleRect->width, points->x);
    EXPECT_LT(titleRect->x + titleRect->width, settings->x);

    const engine::Canvas* canvas = title.getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float canvasScale = canvas->scaleFor(c.width, c.height);
    // `sizeDelta` is in the canvas's reference units, so it is multiplied by the canvas scale
    // before it can be compared with the pixel width of the title.
    const float built = title.getComponent<engine::UiRect>()->sizeDelta.x * canvasScale;
    if (c.narrow) {
        // Requires a shrink of more than the 0.01 pixel that the other branch allows as rounding.
        EXPECT_LT(titleRect->width, built - 0.01f);
    } else {
        EXPECT_NEAR(titleRect->width, built, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuTop,
                         testing::Values(MenuScreen{"Landscape720", 1280, 720, false},
                                         MenuScreen{"Landscape1080", 1920, 1080, false},
                                         MenuScreen{"TurnedPhone", 960, 540, false},
                                         MenuScreen{"Square", 1024, 1024, false},
                                         MenuScreen{"PortraitPhone", 540, 960, true},
                                         MenuScreen{"PortraitPhoneFullHd", 1080, 1920, true},
                                         MenuScreen{"TallWindow", 720, 1000, true}),
                         [](const testing::TestParamInfo<MenuScreen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace flow_test
