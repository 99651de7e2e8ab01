// Several fingers at once: every finger is a pointer of its own, so a finger tapping
// a button clicks it while another finger is held elsewhere, and a button pressed by
// one finger is released and clicked only by that finger.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using engine::Button;
using engine::SelectionState;
using engine::Vec2;
using ui_test::Recorder;
using ui_test::UiFixture;

class MultiTouchTest : public UiFixture {
  protected:
    MultiTouchTest() {
        pause = &button("Pause", {1180, 20}, {80, 80});
        pause->onClick.bind(recorder, &Recorder::note, std::string("pause"));
        use = &button("Use", {1000, 500}, {120, 120});
        use->onClick.bind(recorder, &Recorder::note, std::string("use"));
        // A plain raycast target without a selectable, as an on-screen joystick is.
        element("Stick", {20, 500}, {200, 200});
        engine.step();
    }
    const Vec2 pauseCentre{1220, 60};
    const Vec2 useCentre{1060, 560};
    Button* pause = nullptr;
    Button* use = nullptr;
    using Calls = std::vector<std::string>;
};

// Where the first finger is held while the second taps "Pause".
struct Holder {
    const char* where;
    Vec2 point;
    int finger;   // the holding finger's id (the tapping finger takes another)
    bool moving;  // the holding finger moves 30 px right before each move of the tapper
};

void PrintTo(const Holder& c, std::ostream* os) {
    *os << c.where;
}

class HeldFingerTest : public MultiTouchTest, public ::testing::WithParamInterface<Holder> {};

TEST_P(HeldFingerTest, ASecondFingerTapsAButtonWhileTheFirstIsHeld) {
    const Holder h = GetParam();
    const int tapper = h.finger == 0 ? 1 : 0;
    down(h.finger, h.point);
    Vec2 held = h.point;
    auto step = [&] {
        if (h.moving) {
            held += Vec2(30, 0);
            engine.input().setFinger(h.finger, held);
        }
    };
    step();
    down(tapper, pauseCentre);
    EXPECT_EQ(pause->currentState(), SelectionState::Pressed);
    step();
    up(tapper);
    EXPECT_EQ(recorder->calls, Calls{"pause"});
    // The held finger keeps what it pressed, and its own release decides for it.
    step();
    down(tapper, pauseCentre);
    step();
    up(tapper);
    up(h.finger);
    const bool holderOnUse = h.point == useCentre && !h.moving;
    const Calls expected = holderOnUse ? Calls{"pause", "pause", "use"} : Calls{"pause", "pause"};
    EXPECT_EQ(recorder->calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, HeldFingerTest,
    ::testing::Values(Holder{"OnAPlainElement", {120, 600}, 0, false},
                      Holder{"OnAPlainElementMoving", {120, 600}, 0, true},
                      Holder{"OnTheWorld", {640, 360}, 0, false},
                      Holder{"OnAnotherButton", {1060, 560}, 0, false},
                      Holder{"OnAnotherButtonSlidingOff", {1060, 560}, 0, true},
                      Holder{"WithTheHigherId", {120, 600}, 3, false}),
    [](const ::testing::TestParamInfo<Holder>& info) { return std::string(info.param.where); });

TEST_F(MultiTouchTest, AButtonPressedByOneFingerIsClickedOnlyByThatFinger) {
    down(0, useCentre);
    down(1, {640, 360});
    move(1, useCentre);  // another finger slides onto the pressed button and lifts
    up(1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(use->currentState(), SelectionState::Pressed) << "finger 0 is still on it";
    up(0);
    EXPECT_EQ(recorder->calls, Calls{"use"});

    // Pressed by finger 0, which slides off; finger 1 taps elsewhere: nothing.
    down(0, useCentre);
    move(0, {640, 360});
    EXPECT_EQ(use->currentState(), SelectionState::Normal);
    down(1, pauseCentre);
    move(1, {640, 300});
    up(1);
    up(0);
    EXPECT_EQ(recorder->calls, Calls{"use"});
}

TEST_F(MultiTouchTest, TwoFingersOnTwoButtonsClickBoth) {
    down(0, useCentre);
    down(1, pauseCentre);
    EXPECT_EQ(use->currentState(), SelectionState::Pressed);
    EXPECT_EQ(pause->currentState(), SelectionState::Pressed);
    up(1);
    up(0);
    EXPECT_EQ(recorder->calls, (Calls{"pause", "use"}));
    // Both lifted in the same frame.
    engine.input().setFinger(4, useCentre);
    engine.input().setFinger(2, pauseCentre);
    engine.step();
    engine.input().releaseFinger(4);
    engine.input().releaseFinger(2);
    engine.step();
    EXPECT_EQ(recorder->calls, (Calls{"pause", "use", "pause", "use"}));
}

TEST_F(MultiTouchTest, WithTouchEmulationTheMouseHoldsAndAFedFingerTaps) {
    engine.input().setTouchEmulation(true);
    moveTo({120, 600});
    press();  // the mouse is finger 0, held on the stick
    down(1, pauseCentre);
    up(1);
    EXPECT_EQ(recorder->calls, Calls{"pause"});
    moveTo(useCentre);
    release();
    EXPECT_EQ(recorder->calls, Calls{"pause"}) << "the mouse went down on the stick";
}

TEST_F(MultiTouchTest, DisablingTheEventSystemDropsEveryFingersPress) {
    down(0, useCentre);
    down(1, pauseCentre);
    eventSystem->setEnabled(false);
    engine.step();
    eventSystem->setEnabled(true);
    up(1);
    up(0);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(ui().tap("Pause"), std::nullopt);
    EXPECT_EQ(recorder->calls, Calls{"pause"});
}

TEST_F(MultiTouchTest, AScriptedTapLeavesAFingersPressInProgressAlone) {
    down(0, useCentre);
    EXPECT_EQ(ui().tap("Use"), std::nullopt);
    EXPECT_EQ(recorder->calls, Calls{"use"});
    EXPECT_EQ(use->currentState(), SelectionState::Pressed);
    up(0);
    EXPECT_EQ(recorder->calls, (Calls{"use", "use"}));
}

}  // namespace
