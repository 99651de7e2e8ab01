/*
 * Checks how raw device state turns into the input a game reads in a frame. The tests feed an
 * Input through its setters, call beginFrame with the frame's length in seconds, and then read
 * keys, axes, touches or captured presses. That order matters, because beginFrame is the step that
 * forms transitions and moves the axes. Keys, mouse, gamepad and look controls meet in the same
 * named axes, so several tests compare one source with another.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::MouseButton;

// Over the four frames the key is down and held, only held, up, and then nothing: both transitions
// last exactly one frame, whatever the length of the press.
TEST(Input, KeyTransitionsLastOneFrame) {
    Input input;
    input.setKey(Key::E, true);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getKeyDown(Key::E));
    EXPECT_TRUE(input.getKey(Key::E));
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getKeyDown(Key::E));
    EXPECT_TRUE(input.getKey(Key::E));
    input.setKey(Key::E, false);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getKeyUp(Key::E));
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getKeyUp(Key::E));
}

TEST(Input, AxesAreSmoothedAndMouseAxesFollowMovement) {
    Input input;
    input.setKey(Key::W, true);
    input.beginFrame(0.1f);
    // The smoothed axis climbs by 3 a second, so 0.1 s gives 0.3, while the raw axis is at 1 at
    // once.
    EXPECT_NEAR(input.getAxis("Vertical"), 0.3f, 1e-5);
    EXPECT_EQ(input.getAxisRaw("Vertical"), 1.0f);
    // With these the key has been held for 1.1 s, far more than the climb needs, so this also
    // checks that the axis stops at exactly 1.
    for (int i = 0; i < 10; ++i) input.beginFrame(0.1f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    input.setKey(Key::W, false);
    input.setKey(Key::S, true);
    input.beginFrame(0.1f);  // the opposite key snaps through zero
    // From 1 the axis drops to 0 and then moves 0.3 the other way. Without the snap it would only
    // have come down to 0.7.
    EXPECT_NEAR(input.getAxis("Vertical"), -0.3f, 1e-5);

    input.addMouseDelta({20, -10});
    input.beginFrame(0.1f);
    // A tenth of the pixels moved: 20 to the right give 2, and 10 upwards, negative in screen
    // coordinates, give 1. Nothing is smoothed, so the next frame without movement reads 0.
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), 1.0f);  // up on screen is positive
    input.beginFrame(0.1f);
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    // An unknown axis name reads as 0 and is not an error.
    EXPECT_EQ(input.getAxis("Nonsense"), 0.0f);
}

// A mouse press, drag and release go through the phases of a single touch, one per frame.
TEST(Input, MouseEmulatesOneTouch) {
    Input input;
    input.setTouchEmulation(true);
    input.setMousePosition({100, 100});
    input.setMouseButton(MouseButton::Left, true);
    input.beginFrame(0.016f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
    input.setMousePosition({110, 100});
    input.beginFrame(0.016f);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Moved);
    // The delta is the movement since the last frame: from x 100 to x 110.
    EXPECT_FLOAT_EQ(input.touch(0).deltaPosition.x, 10);
    input.setMouseButton(MouseButton::Left, false);
    input.beginFrame(0.016f);
    // The ended touch stays readable for this one frame, so that a game can react to the release;
    // the count falls to 0 in the next.
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Ended);
    input.beginFrame(0.016f);
    EXPECT_EQ(input.touchCount(), 0);
}

// Each name must lead to a key and that key back to the same spelling, so a name that is only an
// alias of another would fail here.
TEST(Input, KeyNamesRoundTrip) {
    for (const char* name : {"A", "Z", "0", "9", "Escape", "Space", "Return", "Tab", "LeftShift",
                             "RightShift", "Up", "Down", "Left", "Right", "F1", "F12"}) {
        auto key = engine::keyFromName(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(engine::keyName(*key), name);
    }
    EXPECT_FALSE(engine::keyFromName("Hyper"));
}

}  // namespace

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputDevice;

TEST(InputCapture, TheCapturedPressReachesNothingElseUntilItIsReleased) {
    Input input;
    input.setKey(Key::W, true);  // held before the capture starts: it goes on walking
    input.beginFrame(1.0f / 60);
    // From here the next new press is taken as the captured one. Keys already held are not new
    // presses and stay visible.
    input.beginCapture();
    input.setKey(Key::R, true);
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getKey(Key::R));
    EXPECT_FALSE(input.getKeyDown(Key::R));
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_TRUE(input.getKey(Key::W));
    // One press ends the capture by itself; the caller need not stop it.
    EXPECT_FALSE(input.capturing());
    auto captured = input.takeCaptured();
    ASSERT_TRUE(captured.has_value());
    EXPECT_EQ(captured->key, Key::R);
    EXPECT_FALSE(input.takeCaptured().has_value()) << "taken once";
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getKey(Key::R)) << "still held: still hidden";
    input.setKey(Key::R, false);
    input.beginFrame(1.0f / 60);
    // The game never saw this key go down, so it must not see it come up either. The key stays
    // hidden until the release has passed.
    EXPECT_FALSE(input.getKeyUp(Key::R));
    input.setKey(Key::R, true);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getKeyDown(Key::R)) << "the next press is the game's again";
}

TEST(InputCapture, TakesAMouseButtonAndCancelLeavesPressesAlone) {
    Input input;
    input.beginCapture();
    input.setMouseButton(MouseButton::Middle, true);
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getMouseButtonDown(MouseButton::Middle));
    auto captured = input.takeCaptured();
    ASSERT_TRUE(captured.has_value());
    // A capture holds a control of either kind, and the mouse button arrives in a field other than
    // the key's.
    EXPECT_EQ(captured->button, MouseButton::Middle);

    input.beginCapture();
    // Cancelling before a press leaves nothing behind: the next key reaches the game as usual and
    // there is nothing to take.
    input.cancelCapture();
    input.setKey(Key::E, true);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getKeyDown(Key::E));
    EXPECT_FALSE(input.takeCaptured().has_value());
}

TEST(InputGamepad, SticksDriveTheAxesAndButtonsHaveTransitions) {
    Input input;
    input.setPadConnected(true);
    input.setPadAxis(GamepadAxis::LeftX, 1);
    input.setPadAxis(GamepadAxis::LeftY, -0.1f);  // inside the dead zone
    input.setPadAxis(GamepadAxis::RightX, 1);
    input.setPadButton(GamepadButton::A, true);
    input.beginFrame(0.1f);
    // A stick is not smoothed as keys are: one frame of 0.1 s gives the full 1, where a held key
    // would have reached 0.3.
    EXPECT_EQ(input.getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
    // Full tilt for a tenth of a second: as a pointer moving 60 pixels.
    EXPECT_NEAR(input.getAxis("Mouse X"), Input::kPadLookPixels * 0.1f * 0.1f, 1e-4);
    EXPECT_TRUE(input.getPadButtonDown(GamepadButton::A));
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    // The pad counts forward as negative, the Vertical axis as positive, so the sign is turned.
    input.setPadAxis(GamepadAxis::LeftY, -1);  // pushed forward
    input.beginFrame(0.1f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    EXPECT_FALSE(input.getPadButtonDown(GamepadButton::A));
    EXPECT_TRUE(input.getPadButton(GamepadButton::A));
    input.setKey(Key::Space, true);
    input.beginFrame(0.1f);
    // The sticks are still tilted in this frame, yet the new key press decides. A stick that is
    // merely held does not keep the gamepad as the last device.
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
}

TEST(InputGamepad, TriggersPressPastHalfWayAndAPulledPadReleasesEverything) {
    Input input;
    input.setPadConnected(true);
    input.setPadAxis(GamepadAxis::RightTrigger, 0.4f);
    input.beginFrame(1.0f / 60);
    // 0.4 is short of the threshold and 0.9 beyond it, so the trigger acts as a button only from
    // the second frame on.
    EXPECT_FALSE(input.getPadTrigger(GamepadAxis::RightTrigger));
    input.setPadAxis(GamepadAxis::RightTrigger, 0.9f);
    input.setPadButton(GamepadButton::Start, true);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getPadTriggerDown(GamepadAxis::RightTrigger));
    // Neither trigger nor button is let go by a setter; the loss of the pad alone has to do it.
    // The button still gets its up transition, so code that waits for a release is not left
    // hanging.
    input.setPadConnected(false);
    input.beginFrame(1.0f / 60);
    EXPECT_FALSE(input.getPadTrigger(GamepadAxis::RightTrigger));
    EXPECT_FALSE(input.getPadButton(GamepadButton::Start));
    EXPECT_TRUE(input.getPadButtonUp(GamepadButton::Start));
}

TEST(InputGamepad, NamesFollowGlfw) {
    EXPECT_EQ(engine::gamepadButtonFromName("RightBumper"), GamepadButton::RightBumper);
    EXPECT_EQ(engine::gamepadButtonName(GamepadButton::DpadLeft), "DpadLeft");
    EXPECT_EQ(engine::gamepadAxisFromName("LeftTrigger"), GamepadAxis::LeftTrigger);
    // GLFW knows a guide button too, but it has no name here, and an unknown name gives an empty
    // result.
    EXPECT_FALSE(engine::gamepadButtonFromName("Guide").has_value());
}

}  // namespace

namespace {

TEST(InputLookControls, HeldControlsTurnAsTheRightStickDoesAndAddToTheMouseAxes) {
    Input input;
    // The order is left, right, up, down, as the signs below show: L turns to positive x, the
    // middle button to positive y, and J works against L. Down is left unbound.
    input.setLookControls({engine::Control{Key::J}, engine::Control{Key::L},
                           engine::Control{MouseButton::Middle},
                           engine::Control{std::monostate{}}});
    // The pixels a full tilt covers in 0.1 s, times the 0.1 the mouse axes give per pixel. With
    // the 60 pixels noted in the stick test, that is 6.
    const float fullTilt = Input::kPadLookPixels * 0.1f * 0.1f;  // a tenth of a second
    input.setKey(Key::L, true);
    input.setMouseButton(MouseButton::Middle, true);
    input.beginFrame(0.1f);
    EXPECT_NEAR(input.heldLook().x, fullTilt, 1e-4);
    EXPECT_NEAR(input.heldLook().y, fullTilt, 1e-4) << "up grows Mouse Y, as the mouse's up";
    // The mouse has not moved, so the whole value of both mouse axes comes from the held controls.
    EXPECT_NEAR(input.getAxis("Mouse X"), fullTilt, 1e-4);
    EXPECT_NEAR(input.getAxis("Mouse Y"), fullTilt, 1e-4);
    // Left and right together cancel; the unbound control is never held.
    input.setKey(Key::J, true);
    input.setMouseButton(MouseButton::Middle, false);
    input.beginFrame(0.1f);
    EXPECT_EQ(input.heldLook(), engine::Vec2(0));
    // A look key taken by key capture turns nothing.
    input.setKey(Key::J, false);
    input.setKey(Key::L, false);
    // Lets a frame pass with both keys up. A key still held when the capture begins would not be
    // taken, so L has to be pressed anew.
    input.beginFrame(0.1f);
    input.beginCapture();
    input.setKey(Key::L, true);
    input.beginFrame(0.1f);
    EXPECT_EQ(input.heldLook(), engine::Vec2(0));
}

}  // namespace
