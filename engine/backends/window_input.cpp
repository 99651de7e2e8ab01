/*
 * Translates window events into engine input while spreading rapid changes of one button over
 * several frames. A frame calls beginPoll first, which applies held-back changes, and then feed
 * for each new event. Both record the buttons they touched in changedThisPoll_, and feed queues
 * further changes of those in waiting_. Movement and scroll bypass the queue and reach the engine
 * immediately.
 */
#include "engine/backends/window_input.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>

#include "engine/backends/glfw_keys.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

// Codes with no engine counterpart are ignored.
void WindowInput::set(Engine& engine, const Button& b, bool down) {
    if (b.mouse) {
        if (auto m = mouseButtonFromGlfw(b.code)) engine.input().setMouseButton(*m, down);
    } else if (auto k = keyFromGlfw(b.code)) {
        engine.input().setKey(*k, down);
    }
}

bool WindowInput::changedThisPoll(const Button& b) const {
    return std::find(changedThisPoll_.begin(), changedThisPoll_.end(), b) != changedThisPoll_.end();
}

bool WindowInput::waiting(const Button& b) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Change& c) { return c.button == b; });
}

// With A down, A up and B down waiting, this delivers A down and B down and leaves A up for the
// next poll.
void WindowInput::beginPoll(Engine& engine) {
    changedThisPoll_.clear();
    // The oldest waiting change of each button.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (changedThisPoll(it->button)) {
            ++it;
            continue;
        }
        set(engine, it->button, it->down);
        changedThisPoll_.push_back(it->button);
        it = waiting_.erase(it);
    }
}

// A press followed by a release in one poll applies the press and queues the release. Checking the
// queue as well keeps a newer change from overtaking an older one.
void WindowInput::change(Engine& engine, const Button& b, bool down) {
    if (changedThisPoll(b) || waiting(b)) {
        if (waiting_.size() < kMaxWaiting) waiting_.push_back({b, down});
        return;
    }
    set(engine, b, down);
    changedThisPoll_.push_back(b);
}

WindowInput::Requests WindowInput::button(Engine& engine, const WindowEvent& e) {
    Requests r;
    const Button b{e.type == WindowEvent::Type::MouseButton, e.code};
    if (e.action == GLFW_PRESS) {
        change(engine, b, true);
        // Requests are raised on the press itself, even if the key change is queued, and not on
        // release or repeat. The engine still receives both keys as ordinary input.
        r.toggleFullScreen = !b.mouse && b.code == GLFW_KEY_F11;
        r.screenshot = !b.mouse && b.code == GLFW_KEY_F12;
    } else if (e.action == GLFW_RELEASE) {
        change(engine, b, false);
    }  // GLFW_REPEAT: the key stays held
    return r;
}

WindowInput::Requests WindowInput::feed(Engine& engine, const WindowEvent& e, bool cursorLocked) {
    switch (e.type) {
        case WindowEvent::Type::Key:
        case WindowEvent::Type::MouseButton:
            return button(engine, e);
        case WindowEvent::Type::CursorPosition:
            // The first position after start or forgetPointer only sets the reference point, so no
            // jump is reported as movement.
            if (havePointer_) {
                engine.input().addMouseDelta(
                    Vec2(static_cast<float>(e.x - lastX_), static_cast<float>(e.y - lastY_)));
            }
            havePointer_ = true;
            lastX_ = e.x;
            lastY_ = e.y;
            if (!cursorLocked) {
                engine.input().setMousePosition(
                    Vec2(static_cast<float>(e.x), static_cast<float>(e.y)));
            }
            break;
        case WindowEvent::Type::Scroll:
            engine.input().addScroll(static_cast<float>(e.y));
            break;
        case WindowEvent::Type::Focus:
            if (e.action == 0) {
                engine.input().releaseAll();
                // A press still waiting would otherwise be delivered after the release and leave
                // the button held without focus.
                waiting_.clear();
            }
            engine.notifyFocus(e.action != 0);
            break;
        case WindowEvent::Type::Iconify:
            engine.notifyPause(e.action != 0);
            break;
    }
    return {};
}

}  // namespace engine::desktop
