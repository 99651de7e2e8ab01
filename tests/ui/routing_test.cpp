// Pointer routing through the event system: clicks reach bound actions with their
// fixed arguments only when a real pointer could click; visual states; tap() for
// scripts.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/printed_param_name.h"
#include "tests/ui/ui_test_support.h"

namespace {

using engine::Button;
using engine::SelectionState;
using engine::Vec2;
using ui_test::Recorder;
using ui_test::UiFixture;

// Drives a canvas button with simulated mouse frames and with tap(), then compares what the bound
// Recorder collected with the expected call list. SetUp builds one button holding two bound
// actions and a text label laid over it, so a click has to pass from the label to its parent
// button. BlockedClickTest reuses that scene and applies one Block per run before trying both
// routes. The recorder keeps adding to one list, so a test that clicks twice either counts the
// total or clears the list in between.
class RoutingTest : public UiFixture {
  protected:
    void SetUp() override {
        play = &button("Play", {100, 100}, {200, 80});
        // The order of these two bindings matters: `clicked` expects "take 3" before "reward_1".
        play->onClick.bind(recorder, &Recorder::take, 3);
        play->onClick.bind<Recorder>(recorder, [](Recorder& r) { r.note("reward_1"); });
        auto& label = element("Label", {0, 0}, {200, 80}, &play->gameObject(), false);
        label.addComponent<engine::Text>("Play");  // a raycast target over the button
        engine.step();
    }
    // The middle of the button: 100 + 200 / 2 = 200 across and 100 + 80 / 2 = 140 down.
    const Vec2 centre{200, 140};
    Button* play = nullptr;
    const std::vector<std::string> clicked{"take 3", "reward_1"};
};

TEST_F(RoutingTest, AClickRunsTheBoundActionsWithTheirFixedArguments) {
    clickAt(centre);
    EXPECT_EQ(recorder->calls, clicked);
    clickAt({110, 170});  // through the label's corner, still the button
    // The list was not cleared after the first click, so two clicks with two actions each give
    // four entries.
    EXPECT_EQ(recorder->calls.size(), 4u);
}

// Each case blocks the click one way; a fresh fixture per case.
enum class Block {
    EventSystemDisabled,
    EventSystemInactive,
    NoEventSystem,
    NotInteractable,
    ButtonDisabled,
    CursorLocked,
    CoveredByLaterPanel,
    CanvasDisabled,
};

const char* blockName(Block b) {
    switch (b) {
        case Block::EventSystemDisabled:
            return "EventSystemDisabled";
        case Block::EventSystemInactive:
            return "EventSystemInactive";
        case Block::NoEventSystem:
            return "NoEventSystem";
        case Block::NotInteractable:
            return "NotInteractable";
        case Block::ButtonDisabled:
            return "ButtonDisabled";
        case Block::CursorLocked:
            return "CursorLocked";
        case Block::CoveredByLaterPanel:
            return "CoveredByLaterPanel";
        case Block::CanvasDisabled:
            return "CanvasDisabled";
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case; this
    // return only serves a value outside the enumeration.
    return "unknown block";
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Block.
void PrintTo(Block b, std::ostream* os) {
    *os << blockName(b);
}

class BlockedClickTest : public RoutingTest, public ::testing::WithParamInterface<Block> {
  protected:
    // Runs after SetUp, on a button that would otherwise accept the click. It ends with a frame so
    // that the change is in place before the pointer moves.
    void block(Block b) {
        switch (b) {
            case Block::EventSystemDisabled:
                eventSystem->setEnabled(false);
                break;
            case Block::EventSystemInactive:
                eventSystemObject->setActive(false);
                break;
            case Block::NoEventSystem:
                // The fixture's pointers to this object and its component are not reset, so
                // nothing later in this case may go through them.
                engine.destroy(*eventSystemObject);
                break;
            case Block::NotInteractable:
                play->interactable = false;
                break;
            case Block::ButtonDisabled:
                play->setEnabled(false);
                break;
            case Block::CursorLocked:
                engine.cursor().lockState = engine::CursorLockMode::Locked;
                break;
            case Block::CoveredByLaterPanel:
                // Created after the button on the same canvas, with an image and the full 1280x720
                // size, so it lies over the button's centre.
                element("Blocker", {0, 0}, {1280, 720});
                break;
            case Block::CanvasDisabled:
                canvas->setEnabled(false);
                break;
        }
        engine.step();
    }
};

// The recorder is checked after each route, so a tap that returned a reason but still ran the
// actions would fail too. The ASSERT guards the dereference on the line after it.
TEST_P(BlockedClickTest, NeitherThePointerNorATapClicks) {
    block(GetParam());
    clickAt(centre);
    EXPECT_TRUE(recorder->calls.empty());
    const auto refused = ui().tap("Play");
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->empty());
    EXPECT_TRUE(recorder->calls.empty());
}

// The values are listed by hand: a new Block needs an entry here as well as a case in blockName()
// and in block(), or it is never run.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockedClickTest,
                         ::testing::Values(Block::EventSystemDisabled, Block::EventSystemInactive,
                                           Block::NoEventSystem, Block::NotInteractable,
                                           Block::ButtonDisabled, Block::CursorLocked,
                                           Block::CoveredByLaterPanel, Block::CanvasDisabled),
                         test_support::PrintedParamName());

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOverTheSameButton) {
    // Pressed elsewhere, released over the button.
    moveTo({600, 600});
    press();
    moveTo(centre);
    release();
    // Pressed over the button, released elsewhere.
    moveTo(centre);
    press();
    moveTo({600, 600});
    release();
    EXPECT_TRUE(recorder->calls.empty());
    // Dragged out and back in before the release: a click.
    press();
    // The pointer was still at (600, 600) when the button went down just above, so coming back
    // over the button before the release does not make a click.
    moveTo(centre);
    release();
    EXPECT_TRUE(recorder->calls.empty()) << "pressed outside, so still no click";
    // Here the press does land on the button. Leaving for a frame and returning keeps the click
    // alive, because what counts is the object under the pointer at the press and at the release.
    moveTo(centre);
    press();
    moveTo({600, 600});
    moveTo(centre);
    release();
    EXPECT_EQ(recorder->calls, clicked);
}

TEST_F(RoutingTest, DisablingTheEventSystemDropsAPressInProgress) {
    moveTo(centre);
    press();
    eventSystem->setEnabled(false);  // an advert begins
    // A frame has to run while the event system is off and the mouse button is still held; the
    // release then comes with the system back on and the pointer still over the button, yet must
    // not click.
    engine.step();
    eventSystem->setEnabled(true);
    release();
    EXPECT_TRUE(recorder->calls.empty());
    // A full click afterwards still works, so the dropped press leaves nothing stuck.
    clickAt(centre);
    EXPECT_EQ(recorder->calls, clicked);
}

TEST_F(RoutingTest, VisualStatesFollowThePointerAndTheInteractableFlag) {
    auto& image = *play->gameObject().getComponent<engine::Image>();
    // A colour other than white shows that the state's tint is multiplied with the image's own
    // colour instead of replacing it.
    image.color = {0.5f, 1, 1, 1};
    play->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    play->colors.disabledColor = {1, 1, 1, 0.5f};
    // Looks up the colour with which the button's image is really drawn. If the image is not in
    // the draw list the result is -1 in each channel, which matches no expected colour, so a
    // missing image fails the comparison.
    auto drawnColour = [&] {
        for (const auto& item : ui().drawList())
            if (item.graphic.get() == &image) return item.color;
        return engine::Color{-1, -1, -1, -1};
    };

    moveTo({600, 600});
    EXPECT_EQ(play->currentState(), SelectionState::Normal);
    EXPECT_EQ(drawnColour(), (engine::Color{0.5f, 1, 1, 1}));
    moveTo(centre);
    EXPECT_EQ(play->currentState(), SelectionState::Highlighted);
    press();
    EXPECT_EQ(play->currentState(), SelectionState::Pressed);
    // Red is 0.5 * 0.5 = 0.25; green and blue are 1 * 0.5 = 0.5.
    EXPECT_EQ(drawnColour(), (engine::Color{0.25f, 0.5f, 0.5f, 1}));
    moveTo({600, 600});  // still held, but not over it
    EXPECT_EQ(play->currentState(), SelectionState::Normal);
    release();
    moveTo(centre);
    play->interactable = false;
    // No frame runs between clearing the flag and this check, so the state has to follow the flag
    // at once. The tint then halves only the alpha.
    EXPECT_EQ(play->currentState(), SelectionState::Disabled);
    EXPECT_EQ(drawnColour(), (engine::Color{0.5f, 1, 1, 0.5f}));
    play->interactable = true;
    eventSystem->setEnabled(false);
    // The pointer still rests on the button's centre, so a hover that outlived the event system
    // would show here as Highlighted.
    engine.step();
    EXPECT_EQ(play->currentState(), SelectionState::Normal) << "no hover without an event system";
}

TEST_F(RoutingTest, TapClicksANamedButtonOrSaysWhyNot) {
    EXPECT_EQ(ui().tap("Play"), std::nullopt);
    EXPECT_EQ(recorder->calls, clicked);
    recorder->calls.clear();

    // A tap that succeeds becomes the text "clicked", which contains none of the reasons searched
    // for below, so an unexpected click fails the check.
    auto reason = [&](std::string_view name) { return ui().tap(name).value_or("clicked"); };
    EXPECT_NE(reason("Nowhere").find("no active object named 'Nowhere'"), std::string::npos);
    // The label is active and lies on the button but has no Button of its own; tap() does not go
    // up to the parent as a pointer click does.
    EXPECT_NE(reason("Label").find("no enabled button"), std::string::npos);
    play->interactable = false;
    EXPECT_NE(reason("Play").find("not interactable"), std::string::npos);
    play->interactable = true;
    // Spans 150 to 450 across and 120 to 420 down, which takes in the button's centre at (200,
    // 140).
    element("Popup", {150, 120}, {300, 300});
    EXPECT_NE(reason("Play").find("covered by 'Popup'"), std::string::npos);
    // Hidden again so that the next refusal can only come from the event system.
    engine.find("Popup")->setActive(false);
    eventSystem->setEnabled(false);
    EXPECT_NE(reason("Play").find("event system"), std::string::npos);
    EXPECT_TRUE(recorder->calls.empty());

    // Of two buttons with one name, the one that can be clicked is.
    eventSystem->setEnabled(true);
    // The first "Play" is made unclickable, and the second is bound with 9 instead of 3, so the
    // recorded call tells which of the two ran.
    play->interactable = false;
    button("Play", {600, 100}, {100, 50}).onClick.bind(recorder, &Recorder::take, 9);
    EXPECT_EQ(ui().tap("Play"), std::nullopt);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"take 9"});
}

TEST_F(RoutingTest, TogglesFlipOnClick) {
    auto& object = element("Sound", {600, 300}, {40, 40});
    // The checkmark is a child with its own image that covers the whole toggle, so the click at
    // (620, 320) has to get past it to the parent.
    auto& check = element("Checkmark", {0, 0}, {40, 40}, &object);
    auto& toggle = object.addComponent<engine::Toggle>(true);
    toggle.graphic = check.getComponent<engine::Image>();
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    engine.step();
    clickAt({620, 320});
    EXPECT_FALSE(toggle.isOn());
    // The toggle shows its value by enabling or disabling the image of `graphic`; the checkmark
    // object itself is not checked.
    EXPECT_FALSE(check.getComponent<engine::Image>()->enabled());
    // tap() accepts a toggle as well as a button, and it flips the value back.
    EXPECT_EQ(ui().tap("Sound"), std::nullopt);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
