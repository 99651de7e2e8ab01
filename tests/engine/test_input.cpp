/*
 * Feeds key, mouse button and movement changes into an Input by hand and checks what a frame then
 * reports. The setters stand in for the device: a test changes the state, calls beginFrame with
 * the frame's length in seconds, and only then reads keys, axes or touches. Results that last a
 * single frame are checked again after a further beginFrame without new input. Key names are
 * tested apart, with no Input at all.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::MouseButton;

TEST(Input, KeyTransitionsLastOneFrame) {
    Input input;
    input.setKey(Key::E, true);
    input.beginFrame(1.0f / 60);
    EXPECT_TRUE(input.getKeyDown(Key::E));
    EXPECT_TRUE(input.getKey(Key::E));
    // Nothing was set since the last frame, so the key still counts as held while its down
    // transition is over.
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
    // One frame of 0.1 s moves the axis by 0.3, a rate of 3 per second. Ten more would bring it to
    // 3.3, so the exact 1.0 below also shows the upper bound.
    EXPECT_NEAR(input.getAxis("Vertical"), 0.3f, 1e-5);
    EXPECT_EQ(input.getAxisRaw("Vertical"), 1.0f);
    for (int i = 0; i < 10; ++i) input.beginFrame(0.1f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    input.setKey(Key::W, false);
    input.setKey(Key::S, true);
    input.beginFrame(0.1f);  // the opposite key snaps through zero
    // Without the snap the axis would fall from 1.0 to 0.7; starting again at zero, it reaches
    // -0.3 in the same frame.
    EXPECT_NEAR(input.getAxis("Vertical"), -0.3f, 1e-5);

    input.addMouseDelta({20, -10});
    input.beginFrame(0.1f);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), 1.0f);  // up on screen is positive
    input.beginFrame(0.1f);
    // Mouse axes are not smoothed: a frame without movement reads zero at once.
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.getAxis("Nonsense"), 0.0f);
}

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
    EXPECT_FLOAT_EQ(input.touch(0).deltaPosition.x, 10);
    input.setMouseButton(MouseButton::Left, false);
    input.beginFrame(0.016f);
    // The released touch is still listed for one frame, so that its end can be seen, and is gone
    // in the next.
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Ended);
    input.beginFrame(0.016f);
    EXPECT_EQ(input.touchCount(), 0);
}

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
