// The window's events as engine input, fed by hand: no window needed.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <vector>

#include "engine/backends/window_input.h"
#include "engine/scene/engine.h"

namespace {

using engine::Key;
using engine::MouseButton;
using engine::desktop::WindowEvent;
using engine::desktop::WindowInput;
using Type = WindowEvent::Type;

// Drives WindowInput and a real engine together, so that the tests read the results through
// engine::Input just as game code would. Both objects last for the whole test, which lets one
// frame's events affect later frames.
class WindowInputTest : public ::testing::Test {
  protected:
    WindowInputTest() {
        engine::EngineOptions options;
        options.echoLog = false;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    // One frame: the events of one poll, then the engine's frame that reads them.
    WindowInput::Requests frame(const std::vector<WindowEvent>& events, bool locked = false) {
        WindowInput::Requests all;
        // Runs for an empty event list too: frame({}) is how the tests let changes still waiting
        // from earlier frames come through.
        input_.beginPoll(*engine_);
        for (const WindowEvent& e : events) {
            WindowInput::Requests r = input_.feed(*engine_, e, locked);
            // Each feed answers for its own event only, so the answers are merged; otherwise a
            // later event would hide an earlier request.
            all.toggleFullScreen |= r.toggleFullScreen;
            all.screenshot |= r.screenshot;
        }
        engine_->step();
        return all;
    }
    static WindowEvent mouse(int action) {
        return {Type::MouseButton, GLFW_MOUSE_BUTTON_LEFT, action};
    }
    static WindowEvent key(int code, int action) { return {Type::Key, code, action}; }
    // Positions and scroll amounts use the last two fields; the code and action before them stay
    // 0.
    static WindowEvent pointer(double x, double y) { return {Type::CursorPosition, 0, 0, x, y}; }
    engine::Input& in() { return engine_->input(); }

    std::unique_ptr<engine::Engine> engine_;
    WindowInput input_;
};

TEST_F(WindowInputTest, ClicksFasterThanFramesAreDeliveredOneChangePerFrame) {
    // A double click between two frames: down, up, down, up over four frames.
    frame({mouse(GLFW_PRESS), mouse(GLFW_RELEASE), mouse(GLFW_PRESS), mouse(GLFW_RELEASE)});
    EXPECT_TRUE(in().getMouseButtonDown(MouseButton::Left));
    frame({});
    EXPECT_TRUE(in().getMouseButtonUp(MouseButton::Left));
    frame({});
    EXPECT_TRUE(in().getMouseButtonDown(MouseButton::Left));
    frame({});
    EXPECT_TRUE(in().getMouseButtonUp(MouseButton::Left));
    frame({});
    EXPECT_FALSE(in().getMouseButton(MouseButton::Left));
    EXPECT_FALSE(in().getMouseButtonUp(MouseButton::Left));

    // A key tapped within one frame, while another key is simply held.
    frame(
        {key(GLFW_KEY_W, GLFW_PRESS), key(GLFW_KEY_E, GLFW_PRESS), key(GLFW_KEY_E, GLFW_RELEASE)});
    // Both presses arrive in the same frame because they belong to different keys. Only E's
    // release has to wait, as E has already changed once in this frame.
    EXPECT_TRUE(in().getKeyDown(Key::E));
    EXPECT_TRUE(in().getKeyDown(Key::W));
    frame({key(GLFW_KEY_W, GLFW_REPEAT)});
    EXPECT_TRUE(in().getKeyUp(Key::E));
    EXPECT_TRUE(in().getKey(Key::W));
    EXPECT_FALSE(in().getKeyDown(Key::W));  // a repeat is no new press
}

TEST_F(WindowInputTest, PointerMovesAndReportsMovementAlsoWhileLocked) {
    frame({pointer(100, 50)});
    EXPECT_EQ(in().mousePosition(), engine::Vec2(100, 50));
    EXPECT_EQ(in().mouseDelta(), engine::Vec2(0));  // the first position is no movement
    frame({pointer(110, 40), pointer(130, 45)});
    EXPECT_EQ(in().mousePosition(), engine::Vec2(130, 45));
    // Both moves of the frame add up, counted from the previous position (100, 50): 130 - 100 = 30
    // and 45 - 50 = -5.
    EXPECT_EQ(in().mouseDelta(), engine::Vec2(30, -5));

    frame({pointer(150, 45)}, true);
    EXPECT_EQ(in().mousePosition(), engine::Vec2(130, 45));  // held by the display
    // Counted from the last fed position, 150 - 130 = 20, although the reported position stays
    // put. The axis below gives a tenth of that, 2.0.
    EXPECT_EQ(in().mouseDelta(), engine::Vec2(20, 0));
    EXPECT_FLOAT_EQ(in().getAxis("Mouse X"), 2.0f);

    // Without this call the next position would count as a move of 750 to the right, from 150 to
    // 900.
    input_.forgetPointer();  // the cursor mode changed: the pointer jumped
    frame({pointer(900, 900)});
    EXPECT_EQ(in().mouseDelta(), engine::Vec2(0));
    frame({{Type::Scroll, 0, 0, 0, -2}});
    EXPECT_FLOAT_EQ(in().scrollDelta(), -2.0f);
}

TEST_F(WindowInputTest, LosingFocusReleasesEverythingAndReachesTheHooks) {
    // The button's release is still waiting when this frame ends, since its press was delivered
    // first. The loss of focus therefore has to deal with a held key, a held button and a queued
    // change.
    frame({key(GLFW_KEY_W, GLFW_PRESS), mouse(GLFW_PRESS), mouse(GLFW_RELEASE)});
    EXPECT_TRUE(in().getKey(Key::W));
    // The last field is the new state: 0 for focus lost, 1 for gained. Iconify events below use it
    // the same way.
    frame({{Type::Focus, 0, 0}});
    EXPECT_FALSE(in().getKey(Key::W));
    EXPECT_FALSE(in().getMouseButton(MouseButton::Left));
    EXPECT_FALSE(engine_->app().focused);
    frame({});
    EXPECT_FALSE(in().getMouseButtonDown(MouseButton::Left));  // nothing left waiting
    // Focus and iconify set separate flags, so the application can be focused and paused at once.
    frame({{Type::Focus, 0, 1}, {Type::Iconify, 0, 1}});
    EXPECT_TRUE(engine_->app().focused);
    EXPECT_TRUE(engine_->app().paused);
    frame({{Type::Iconify, 0, 0}});
    EXPECT_FALSE(engine_->app().paused);
}

TEST_F(WindowInputTest, F11AndF12AskTheWindowAndStillReachTheGame) {
    WindowInput::Requests r = frame({key(GLFW_KEY_F11, GLFW_PRESS)});
    EXPECT_TRUE(r.toggleFullScreen);
    EXPECT_FALSE(r.screenshot);
    EXPECT_TRUE(in().getKeyDown(Key::F11));
    // Only the press counts as a request. If repeats did too, holding F11 down would keep
    // switching the window back and forth.
    r = frame({key(GLFW_KEY_F11, GLFW_REPEAT), key(GLFW_KEY_F11, GLFW_RELEASE)});
    EXPECT_FALSE(r.toggleFullScreen);
    r = frame({key(GLFW_KEY_F12, GLFW_PRESS)});
    EXPECT_TRUE(r.screenshot);
}

}  // namespace
