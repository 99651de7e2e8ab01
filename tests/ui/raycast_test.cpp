// Ray casts at a screen point: every raycast target under it, topmost first; and
// "is the pointer over the interface".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using engine::Vec2;
using ui_test::names;
using ui_test::UiFixture;

// Casts rays at fixed points into a small overlapping scene and compares the names hit, topmost
// first. Setup builds two canvases: the main one holds nested and overlapping elements, and a
// lower one holds a single element as large as the screen. Tests then reorder, disable or hide
// parts and cast again, so expected lists depend on the coordinates chosen in setup.
class RaycastTest : public UiFixture {
  protected:
    void SetUp() override {
        back = &element("Back", {0, 0}, {400, 400});
        middle = &element("Middle", {50, 50}, {200, 200}, back);
        auto& label = element("Label", {0, 0}, {200, 200}, middle, false);
        // Covers the same area as Middle, so it would appear in the lists if text that opts out
        // were still hit.
        label.addComponent<engine::Text>("not a target").raycastTarget = false;
        element("Front", {100, 100}, {200, 200});
        element("Hidden", {0, 0}, {1280, 720}).setActive(false);
        element("Elsewhere", {900, 500}, {100, 100});

        auto& lower = engine.createObject("LowerCanvas");
        lower.addComponent<engine::Canvas>(Vec2(1280, 720), 0.0f).sortingOrder = -1;
        element("Under", {0, 0}, {1280, 720}, &lower);
    }
    engine::GameObject* back = nullptr;
    engine::GameObject* middle = nullptr;
};

TEST_F(RaycastTest, ReturnsEveryTargetUnderThePointTopFirst) {
    // Later siblings draw over earlier ones and their children; a lower sorting order
    // puts a whole canvas underneath.
    EXPECT_EQ(names(ui().raycast({150, 150})),
              (std::vector<std::string>{"Front", "Middle", "Back", "Under"}));
    // Middle starts at 50 and Front at 100, so only Back and the lower canvas lie under this
    // point.
    EXPECT_EQ(names(ui().raycast({20, 20})), (std::vector<std::string>{"Back", "Under"}));
    EXPECT_EQ(names(ui().raycast({950, 550})), (std::vector<std::string>{"Elsewhere", "Under"}));
    EXPECT_EQ(names(ui().raycast({1279, 719})), (std::vector<std::string>{"Under"}));
    EXPECT_TRUE(ui().raycast({1280, 100}).empty()) << "right of the screen";
}

TEST_F(RaycastTest, OrderFollowsSiblingOrderAndSortingOrder) {
    // The index is past the last sibling and is expected to place Back at the end.
    back->transform().setSiblingIndex(99);  // Back (with Middle) now draws after Front
    EXPECT_EQ(names(ui().raycast({150, 150})),
              (std::vector<std::string>{"Middle", "Back", "Front", "Under"}));
    engine.find("LowerCanvas")->getComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(names(ui().raycast({150, 150})),
              (std::vector<std::string>{"Under", "Middle", "Back", "Front"}));
}

TEST_F(RaycastTest, SkipsWhatCannotCatchThePointer) {
    // Three separate ways to drop out: the target flag, a disabled image and a disabled canvas.
    // Back still catches the pointer although its child no longer does.
    middle->getComponent<engine::Image>()->raycastTarget = false;
    engine.find("Front")->getComponent<engine::Image>()->setEnabled(false);
    engine.find("LowerCanvas")->getComponent<engine::Canvas>()->setEnabled(false);
    EXPECT_EQ(names(ui().raycast({150, 150})), (std::vector<std::string>{"Back"}));
    back->setActive(false);
    EXPECT_TRUE(ui().raycast({150, 150}).empty());
}

TEST_F(RaycastTest, PointerOverInterfaceNeedsAnEnabledEventSystemAndAFreeCursor) {
    moveTo({950, 550});
    EXPECT_TRUE(ui().isPointerOverUi());
    // Under fills the whole screen, so without this no point would be free of the interface.
    engine.find("LowerCanvas")->setActive(false);
    moveTo({1200, 50});
    EXPECT_FALSE(ui().isPointerOverUi()) << "nothing there";
    // Back over Elsewhere, so that each false result below can come only from the event system or
    // the cursor lock.
    moveTo({950, 550});
    eventSystem->setEnabled(false);
    EXPECT_FALSE(ui().isPointerOverUi()) << "event system disabled";
    eventSystem->setEnabled(true);
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    EXPECT_FALSE(ui().isPointerOverUi()) << "locked cursor";
    engine.cursor().lockState = engine::CursorLockMode::None;
    EXPECT_TRUE(ui().isPointerOverUi());
}

}  // namespace
