// On-screen controls fed by real engine touches: which finger a control takes, the
// one-frame flags, velocities, the joystick's value and the look pad's movement.

#include <gtest/gtest.h>

#include <vector>

#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "kits/fps/touch_button.h"
#include "tests/ui/ui_test_support.h"

namespace {

using engine::Vec2;
using kits::fps::Joystick;
using kits::fps::LookPad;
using kits::fps::TouchButton;

// Reads a button during its own update, as game components do, and keeps what it saw.
class ButtonReader : public engine::Cloneable<ButtonReader> {
  public:
    // Empty until a test assigns it, so update() has to cope with frames that run before that.
    engine::Ref<TouchButton> button;
    int clicks = 0;
    int releases = 0;
    int heldFrames = 0;

  protected:
    // Adds one for each frame in which a flag reads true. A flag that stayed up for two frames
    // would count twice, and one cleared before this update ran would not count at all.
    void update() override {
        if (!button) return;
        clicks += button->clicked() ? 1 : 0;
        releases += button->released() ? 1 : 0;
        heldFrames += button->held() ? 1 : 0;
    }
};

// Places controls on the fixture's screen and drives them with down, move and up, whose first
// argument is the finger's number. These helpers run the frame that delivers the touch, so the
// tests check a control straight after them, with no engine.step() in between.
class TouchControlsTest : public ui_test::UiFixture {
  protected:
    // Builds an element from its top-left corner and size in pixels, puts a T on it and returns
    // that component. The element's object stays reachable through gameObject().
    template <class T>
    T& control(const std::string& name, Vec2 topLeft, Vec2 size) {
        return element(name, topLeft, size).addComponent<T>();
    }
};

TEST_F(TouchControlsTest, ButtonFlagsLastOneFrameAndHeldFollowsTheFinger) {
    auto& button = control<TouchButton>("Grab", {100, 100}, {100, 100});
    engine.step();
    down(0, {150, 150});
    // The press frame shows held and clicked together. The next step drops clicked and keeps held,
    // which is what separates the one-frame flag from the lasting state.
    EXPECT_TRUE(button.held());
    EXPECT_TRUE(button.clicked());
    EXPECT_FALSE(button.released());
    engine.step();
    EXPECT_TRUE(button.held());
    EXPECT_FALSE(button.clicked());
    // Sliding off the button keeps it held until the finger goes up.
    move(0, {400, 400});
    EXPECT_TRUE(button.held());
    up(0);
    EXPECT_FALSE(button.held());
    EXPECT_TRUE(button.released());
    engine.step();
    EXPECT_FALSE(button.released());
}

// Screen y grows down and this velocity keeps that direction: from (150, 150) to (160, 145) is +10
// and -5 pixels, divided by the length of the frame.
TEST_F(TouchControlsTest, ButtonVelocityIsPixelsPerSecondOfTheFrame) {
    auto& button = control<TouchButton>("Select", {100, 100}, {200, 200});
    engine.step();
    down(3, {150, 150});
    // Landing is not movement: the first frame of a touch has no earlier position to measure from,
    // so the jump to (150, 150) must not show up as speed.
    EXPECT_EQ(button.touchVelocity(), Vec2(0));
    move(3, {160, 145});
    // Read after the move because the expected value needs the length of the very frame that
    // carried it. The assertion below keeps the divisions from running with a zero length.
    float dt = engine.time().unscaledDeltaTime;
    ASSERT_GT(dt, 0);
    EXPECT_NEAR(button.touchVelocity().x, 10 / dt, 1e-2);
    EXPECT_NEAR(button.touchVelocity().y, -5 / dt, 1e-2);
    engine.step();  // the finger rests
    EXPECT_EQ(button.touchVelocity(), Vec2(0));
    up(3);
    EXPECT_EQ(button.touchVelocity(), Vec2(0));
}

TEST_F(TouchControlsTest, AComponentReadingTheButtonSeesEachClickAndReleaseOnce) {
    // The reader exists before the button, so its update would run first in a frame.
    auto& reader = engine.createObject("Reader").addComponent<ButtonReader>();
    auto& button = control<TouchButton>("Use", {0, 0}, {100, 100});
    // Assigned before the first step, so the reader watches the button from its first frame on.
    reader.button = button;
    engine.step();
    down(0, {50, 50});
    engine.step();
    engine.step();
    up(0);
    engine.step();
    EXPECT_EQ(reader.clicks, 1);
    EXPECT_EQ(reader.releases, 1);
    // Three held frames are the one that delivers the press and the two steps after it. The frame
    // of the release counts as released, not as held.
    EXPECT_EQ(reader.heldFrames, 3);
}

// Button x runs from 100 to 200 and the panel from 150 to 450. The touch at x 175 lies on both and
// goes to the panel, which was created later; the one at x 120 lies on the button alone.
TEST_F(TouchControlsTest, AFingerIsTakenOnlyWhereTheControlIsTheTopmostTarget) {
    auto& button = control<TouchButton>("Grab", {100, 100}, {100, 100});
    // A panel covering the right half of the button.
    element("Panel", {150, 0}, {300, 720});
    engine.step();
    down(0, {175, 150});
    EXPECT_FALSE(button.held());
    up(0);
    down(0, {20, 20});  // outside
    EXPECT_FALSE(button.held());
    up(0);
    down(0, {120, 150});
    EXPECT_TRUE(button.held());
}

// A control takes a finger only where it goes down. One that starts at (20, 20) and slides onto
// the button is ignored, the counterpart of a held finger that may slide off.
TEST_F(TouchControlsTest, AFingerThatWasDownBeforeReachingTheButtonDoesNotPressIt) {
    auto& button = control<TouchButton>("Grab", {100, 100}, {100, 100});
    engine.step();
    down(0, {20, 20});
    move(0, {150, 150});
    EXPECT_FALSE(button.held());
    EXPECT_FALSE(button.clicked());
}

// Each control follows its own finger by number, so lifting finger 1 lets go of the button and
// leaves the stick with finger 0. The stick's centre is (100, 620) and its reach 100, so x 200
// gives a full 1.0.
TEST_F(TouchControlsTest, SeveralFingersDriveSeveralControlsAtOnce) {
    auto& stick = control<Joystick>("Joystick", {0, 520}, {200, 200});
    auto& grab = control<TouchButton>("Grab", {1100, 520}, {150, 150});
    engine.step();
    down(0, {100, 620});
    down(1, {1150, 600});
    move(0, {200, 620});
    EXPECT_TRUE(grab.held());
    EXPECT_NEAR(stick.value().x, 1.0f, 1e-5);
    up(1);
    EXPECT_FALSE(grab.held());
    EXPECT_TRUE(stick.isPressed());
    EXPECT_EQ(stick.finger(), 0);
}

// Mixes a kit control, which follows a touch by number, with the engine's own Button, which
// reports through onClick. The thumb moves again while finger 1 is down, so the click must survive
// another finger's movement.
TEST_F(TouchControlsTest, AThumbOnTheJoystickLeavesAnotherFingerFreeToClickAButton) {
    auto& stick = control<Joystick>("Joystick", {0, 520}, {200, 200});
    auto& pause = element("Pause", {1180, 20}, {80, 80}).addComponent<engine::Button>();
    int clicks = 0;
    pause.onClick.addListener([&] { ++clicks; });
    engine.step();
    down(0, {100, 620});
    move(0, {200, 620});
    down(1, {1220, 60});
    move(0, {190, 620});
    up(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick.isPressed());
    EXPECT_EQ(stick.finger(), 0);
    // Finger 0 is 90 pixels right of the centre at x 100, and 90 over a reach of 100 is 0.9.
    EXPECT_NEAR(stick.value().x, 0.9f, 1e-5);
    up(0);
    EXPECT_EQ(clicks, 1) << "the thumb went down on the joystick, not on the button";
}

TEST_F(TouchControlsTest, JoystickValueIsTheOffsetOverItsReachWithinTheUnitCircle) {
    auto& stick = control<Joystick>("Joystick", {100, 100}, {200, 200});
    auto& handleObject = engine.createObject("Handle", &stick.gameObject());
    auto& handle = handleObject.addComponent<engine::UiRect>(
        engine::UiRect::at({0.5f, 0.5f}, {0, 0}, {40, 40}));
    // The handle sits at the stick's centre, exactly where the finger lands. Its image stays out
    // of hit testing so that the stick remains the target.
    handleObject.addComponent<engine::Image>().raycastTarget = false;
    stick.handle = handle;
    engine.step();
    struct Case {
        Vec2 finger;
        Vec2 value;
    };
    // Centre (200, 200), reach 100 pixels; screen y grows down, the value's y up.
    const std::vector<Case> cases = {
        {{200, 200}, {0, 0}},
        {{250, 200}, {0.5f, 0}},
        {{200, 100}, {0, 1}},
        {{200, 290}, {0, -0.9f}},
        {{500, 200}, {1, 0}},              // past the edge: clamped
        {{400, 0}, {0.70711f, 0.70711f}},  // diagonal: unit length
    };
    down(0, {200, 200});
    // One finger stays down through all the cases, so each value must come from the finger's
    // present position and not add up from the moves before it.
    for (const auto& c : cases) {
        move(0, c.finger);
        EXPECT_NEAR(stick.value().x, c.value.x, 1e-4) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick.value().y, c.value.y, 1e-4) << c.finger.x << "," << c.finger.y;
    }
    // Checks the handle after the last case, so the order of the table matters. The finger at
    // (400, 0) is (200, -200) from the centre; cut to the reach of 100 that is (70.711, -70.711).
    // The handle keeps the screen's downward y while value() has it flipped.
    EXPECT_NEAR(handle.anchoredPosition.x, 70.711f, 1e-2);
    EXPECT_NEAR(handle.anchoredPosition.y, -70.711f, 1e-2);
    // Letting go returns both the value and the handle to the centre in the same frame.
    up(0);
    EXPECT_EQ(stick.value(), Vec2(0));
    EXPECT_EQ(handle.anchoredPosition, Vec2(0));
}

// Unlike the button's velocity, this y is flipped: moving from 300 to 290 is 10 pixels up the
// screen and gives a positive y. Both axes are then halved by the sensitivity of 0.5.
TEST_F(TouchControlsTest, LookPadMovementIsFingerSpeedTimesSensitivityWithYUp) {
    auto& pad = control<LookPad>("LookPad", {640, 0}, {640, 720});
    pad.sensitivity = 0.5f;
    engine.step();
    EXPECT_FALSE(pad.isPressed());
    down(2, {800, 300});
    EXPECT_TRUE(pad.isPressed());
    EXPECT_EQ(pad.touchMovement(), Vec2(0));
    move(2, {806, 290});
    float dt = engine.time().unscaledDeltaTime;
    EXPECT_NEAR(pad.touchMovement().x, 6 / dt * 0.5f, 1e-2);
    EXPECT_NEAR(pad.touchMovement().y, 10 / dt * 0.5f, 1e-2);
    engine.step();
    EXPECT_EQ(pad.touchMovement(), Vec2(0));
    up(2);
    EXPECT_FALSE(pad.isPressed());
}

TEST_F(TouchControlsTest, WithoutAnEventSystemControlsLetGoAndTakeNothing) {
    auto& button = control<TouchButton>("Grab", {0, 0}, {100, 100});
    engine.step();
    down(0, {50, 50});
    ASSERT_TRUE(button.held());
    // Switched off while the finger is still down, so the release seen below comes from losing the
    // event system and not from the finger going up.
    eventSystem->setEnabled(false);
    engine.step();
    EXPECT_FALSE(button.held());
    EXPECT_TRUE(button.released());
    up(0);
    down(0, {50, 50});
    EXPECT_FALSE(button.held());
    EXPECT_FALSE(button.clicked());
}

// Deactivating lets go at once, before another frame runs, and without raising released. The
// finger is still down when the object comes back, but a control takes only a new press, so it
// stays unheld.
TEST_F(TouchControlsTest, ADisabledControlIsNotHeld) {
    auto& button = control<TouchButton>("Grab", {0, 0}, {100, 100});
    engine.step();
    down(0, {50, 50});
    button.gameObject().setActive(false);
    EXPECT_FALSE(button.held());
    EXPECT_FALSE(button.released());
    button.gameObject().setActive(true);
    engine.step();
    EXPECT_FALSE(button.held());
}

TEST_F(TouchControlsTest, WithTouchEmulationTheMouseIsFingerZero) {
    // Turned on before the mouse moves or presses, so that the whole gesture arrives as a touch.
    engine.input().setTouchEmulation(true);
    auto& button = control<TouchButton>("Grab", {0, 0}, {100, 100});
    engine.step();
    moveTo({50, 50});
    press();
    EXPECT_TRUE(button.clicked());
    EXPECT_EQ(button.finger(), 0);
    release();
    EXPECT_TRUE(button.released());
}

}  // namespace
