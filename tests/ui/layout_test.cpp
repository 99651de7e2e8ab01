// Layout: anchored and stretched rectangles for different screen sizes, canvas scaling,
// scale about the pivot, and what is laid out at all.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using engine::GuiRect;
using engine::UiRect;
using engine::Vec2;
using ui_test::UiFixture;

// Compares the rectangles computed by the layout with numbers worked out by hand. Tests place
// named objects below the fixture's canvas with withRect, change the screen with setScreen and ask
// ui().screenRect for pixels, measured from the top left with y growing downward. No engine step
// lies between, so the result must follow the current settings at once. An empty optional means
// the object is not laid out; the ASSERT then leaves this helper before the value is read. The
// last test works on UiRect directly, without a canvas.
void expectRect(const std::optional<GuiRect>& actual, GuiRect expected, const std::string& what) {
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(actual->x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual->y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual->width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual->height, expected.height, 0.01f) << what;
}

class LayoutTest : public UiFixture {
  protected:
    // Without a parent the object goes directly below the canvas. The returned reference lets a
    // test use it as the parent of the next one.
    engine::GameObject& withRect(const std::string& name, UiRect rect,
                                 engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine.createObject(name, parent ? parent : canvasObject);
        o.addComponent<UiRect>(rect);
        return o;
    }
    void setScreen(int w, int h) {
        engine.screen().width = w;
        engine.screen().height = h;
    }
};

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenSize) {
    // The canvas matches the width of a 1280x720 reference.
    withRect("TopLeft", UiRect::at({0, 0}, {10, 20}, {100, 50}));
    // The anchor serves as pivot too, so a negative offset moves the rectangle inward from the far
    // corner: x = 1280 - 10 - 100 = 1170 and y = 720 - 20 - 50 = 650. On the 1280x1024 screen y
    // becomes 1024 - 20 - 50 = 954.
    withRect("BottomRight", UiRect::at({1, 1}, {-10, -20}, {100, 50}));
    withRect("Centre", UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 100}));
    // Fill takes insets from both corners: 1280 - 10 - 10 = 1260 wide. The corner child is
    // anchored to this rectangle and not to the screen, so its x is 1270 - 50 = 1220.
    auto& inset = withRect("Inset", UiRect::fill({10, 10}, {10, 10}));
    withRect("InsetCorner", UiRect::at({1, 0}, {0, 0}, {50, 50}), &inset);
    // sizeDelta is added to the anchor box. The anchors span the full width, so 0 keeps 1280,
    // while the box has no height, so 40 is the height itself. Pivot y 1 rests the bottom edge on
    // the screen's: 720 - 40 = 680.
    UiRect bar;
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {0, 40};
    withRect("BottomBar", bar);

    struct Case {
        int width, height;
        std::vector<std::pair<std::string, GuiRect>> rects;
    };
    const std::vector<Case> cases = {
        {1280,
         720,
         {{"TopLeft", {10, 20, 100, 50}},
          {"BottomRight", {1170, 650, 100, 50}},
          {"Centre", {540, 310, 200, 100}},
          {"Inset", {10, 10, 1260, 700}},
          {"InsetCorner", {1220, 10, 50, 50}},
          {"BottomBar", {0, 680, 1280, 40}}}},
        // Twice the reference: every offset and size doubles.
        {2560,
         1440,
         {{"TopLeft", {20, 40, 200, 100}},
          {"BottomRight", {2340, 1300, 200, 100}},
          {"Centre", {1080, 620, 400, 200}},
          {"Inset", {20, 20, 2520, 1400}},
          {"InsetCorner", {2440, 20, 100, 100}},
          {"BottomBar", {0, 1360, 2560, 80}}}},
        // Same width, taller: scale stays 1, bottom anchors move down.
        {1280,
         1024,
         {{"TopLeft", {10, 20, 100, 50}},
          {"BottomRight", {1170, 954, 100, 50}},
          {"Centre", {540, 462, 200, 100}},
          {"Inset", {10, 10, 1260, 1004}},
          {"InsetCorner", {1220, 10, 50, 50}},
          {"BottomBar", {0, 984, 1280, 40}}}},
    };
    for (const Case& c : cases) {
        setScreen(c.width, c.height);
        for (const auto& [name, expected] : c.rects) {
            expectRect(ui().screenRect(*engine.find(name)), expected,
                       name + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        }
    }
}

TEST_F(LayoutTest, CanvasScaleModes) {
    auto& probe = withRect("Probe", UiRect::at({0, 0}, {0, 0}, {100, 100}));
    struct Case {
        engine::CanvasScaleMode mode;
        engine::ScreenMatchMode match;
        float matchWidthOrHeight;
        int width, height;
        float expectedScale;
    };
    using M = engine::CanvasScaleMode;
    using S = engine::ScreenMatchMode;
    // Against the 1280x720 reference, 2560x720 gives a width ratio of 2 and a height ratio of 1.
    // Match 0 takes the width, match 1 the height, Expand the smaller and Shrink the larger.
    // Halfway is the geometric mean: for 2560x360, sqrt(2 * 0.5) = 1.
    const std::vector<Case> cases = {
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 2560, 720, 2},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 2560, 720, 1},
        // Halfway in log space: twice as wide and half as high cancel out.
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 2560, 360, 1},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 2560, 1440, 2},
        {M::ScaleWithScreenSize, S::Expand, 0, 2560, 720, 1},
        {M::ScaleWithScreenSize, S::Shrink, 0, 2560, 720, 2},
        {M::ConstantPixelSize, S::MatchWidthOrHeight, 0, 2560, 720, 1.5f},
    };
    for (const Case& c : cases) {
        canvas->scaleMode = c.mode;
        canvas->screenMatchMode = c.match;
        canvas->matchWidthOrHeight = c.matchWidthOrHeight;
        // Set for every case, yet it shows in the ConstantPixelSize result alone; the other modes
        // must ignore it.
        canvas->scaleFactor = 1.5f;
        setScreen(c.width, c.height);
        const float s = c.expectedScale;
        expectRect(ui().screenRect(probe), {0, 0, 100 * s, 100 * s},
                   "screen " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                       " match " + std::to_string(c.matchWidthOrHeight));
        // The canvas itself must measure the full screen in pixels whatever the scale, because its
        // own units shrink as the scale grows.
        expectRect(ui().screenRect(*canvasObject),
                   {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)},
                   "the canvas covers the screen");
    }
}

TEST_F(LayoutTest, MinimumResolutionLowersTheScaleOnlyWhereTheAreaWouldNotFit) {
    // A 1920 x 1080 layout matched halfway, with a centred panel of 1080 x 1080 that must
    // stay whole on screen.
    auto& panel = withRect("Panel", UiRect::at({0.5f, 0.5f}, {0, 0}, {1080, 1080}));
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    // Caps the scale at the smaller of width / 1080 and height / 1080, so an area of this size
    // still fits.
    canvas->minimumResolution = {1080, 1080};
    struct Case {
        int width, height;
        float expectedScale;
    };
    // For 1280x577 the match gives sqrt(1280/1920 * 577/1080) = 0.597, but the cap is 577/1080 =
    // 0.534 and wins. For 360x640 both come to 1/3, so the cap changes nothing.
    const std::vector<Case> cases = {
        {1920, 1080, 1},             // the reference screen
        {640, 360, 1.0f / 3},        // the same shape, smaller
        {360, 640, 1.0f / 3},        // portrait: the match gives 360 / 1080 already
        {1280, 577, 577.0f / 1080},  // short: the match (0.597) would cut the bottom off
        {2560, 1080, 1},             // wide: the match (1.155) would cut the bottom off
        {320, 640, 320.0f / 1080},   // narrow: the match (0.314) would cut the sides off
    };
    for (const Case& c : cases) {
        setScreen(c.width, c.height);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(canvas->scaleFor(c.width, c.height), c.expectedScale, 1e-4f) << where;
        const float side = 1080 * c.expectedScale;
        // The panel stays centred, so the leftover space is split evenly: at 1280x577 the side is
        // 577, x is (1280 - 577) / 2 = 351.5 and y is 0.
        expectRect(ui().screenRect(panel),
                   {(static_cast<float>(c.width) - side) / 2,
                    (static_cast<float>(c.height) - side) / 2, side, side},
                   "the panel at " + where);
    }
}

TEST_F(LayoutTest, LocalScaleActsAboutThePivotAndCarriesToChildren) {
    auto& parent = withRect("Parent", UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 100}));
    parent.transform().setLocalScale({2, 2, 1});
    withRect("Child", UiRect::at({0, 0}, {10, 10}, {20, 20}), &parent);
    // Unscaled, the parent is 200x100 at (540, 310) with its pivot at (640, 360). Doubling about
    // that point moves the corner to (440, 260).
    expectRect(ui().screenRect(parent), {440, 260, 400, 200}, "parent");
    // The parent's scale applies to the child's offset and size alike: 440 + 2 * 10 = 460, and 20
    // becomes 40.
    expectRect(ui().screenRect(*engine.find("Child")), {460, 280, 40, 40}, "child");
}

TEST_F(LayoutTest, PlainObjectsFillTheirParentAndOnlyActiveCanvasContentIsLaidOut) {
    auto& panel = withRect("Panel", UiRect::at({0, 0}, {100, 100}, {300, 200}));
    // Having no rectangle of its own, the group takes over its parent's, so "Inside" is inset from
    // the panel: 100 + 5 = 105 and 300 - 10 = 290.
    auto& group = engine.createObject("Group", &panel);  // no UiRect
    withRect("Inside", UiRect::fill({5, 5}, {5, 5}), &group);
    auto& hidden = withRect("Hidden", UiRect::fill(), &panel);
    hidden.setActive(false);
    auto& outside = engine.createObject("Outside");
    // It is active and has a UiRect, so the missing canvas above it is the one reason for having
    // no screen rectangle.
    outside.addComponent<UiRect>();

    expectRect(ui().screenRect(group), {100, 100, 300, 200}, "group");
    expectRect(ui().screenRect(*engine.find("Inside")), {105, 105, 290, 190}, "inside");
    EXPECT_FALSE(ui().screenRect(hidden)) << "inactive";
    EXPECT_FALSE(ui().screenRect(outside)) << "not below a canvas";
    // Comes last because it removes the layout of everything below the canvas, which the earlier
    // checks need.
    canvas->setEnabled(false);
    EXPECT_FALSE(ui().screenRect(panel)) << "disabled canvas";
}

TEST(UiRectOffsets, OffsetsAndAnchoredPositionDescribeTheSameEdges) {
    UiRect r;
    r.anchorMin = {0.2f, 0.1f};
    r.anchorMax = {0.8f, 0.5f};
    r.pivot = {0.25f, 0.75f};
    // The first pair is measured from the anchorMin corner, the second from anchorMax. The
    // off-centre pivot matters: an error in how it enters the conversion would not cancel out as
    // it might at 0.5.
    r.setOffsets({12, -4}, {-30, 18});
    EXPECT_NEAR(r.offsetMin().x, 12, 1e-4f);
    EXPECT_NEAR(r.offsetMin().y, -4, 1e-4f);
    EXPECT_NEAR(r.offsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(r.offsetMax().y, 18, 1e-4f);
    // In a 1000x1000 parent the anchor box is (200,100)-(800,500).
    const engine::LayoutRect rect = r.rectIn({{0, 0}, {1000, 1000}});
    // Offsets are added to the anchor box's corners: 200 + 12 = 212, 100 - 4 = 96, 800 - 30 = 770
    // and 500 + 18 = 518.
    EXPECT_NEAR(rect.min.x, 212, 1e-3f);
    EXPECT_NEAR(rect.min.y, 96, 1e-3f);
    EXPECT_NEAR(rect.max().x, 770, 1e-3f);
    EXPECT_NEAR(rect.max().y, 518, 1e-3f);
}

}  // namespace
