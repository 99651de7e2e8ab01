#pragma once
// The window's events as the engine's input: keys and mouse buttons (held, down and
// up), pointer position and movement, scroll, focus (released keys, focus hooks) and
// minimising (pause hooks), plus the two keys the window itself answers: F11 (full
// screen) and F12 (screenshot).
//
// Each key or button changes at most once a frame: a press and a release that arrive
// between two frames are delivered over two frames (down in the first, up in the
// next), so a quick click, a double click or a tap of a key is never lost. While the cursor is
// locked the pointer's position is not followed (the display holds it at the window's centre) but
// its movement still is.

#include <vector>

#include "engine/backends/glfw_window.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class WindowInput {
  public:
    struct Requests {
        bool toggleFullScreen = false;
        bool screenshot = false;
    };

    // Starts a poll (a frame): delivers the changes held back for it.
    void beginPoll(Engine& engine);
    Requests feed(Engine& engine, const WindowEvent& event, bool cursorLocked);
    // The pointer jumped (the cursor mode changed): its next position is no movement.
    void forgetPointer() { havePointer_ = false; }

  private:
    struct Button {
        bool mouse = false;
        int code = 0;
        bool operator==(const Button&) const = default;
    };
    struct Change {
        Button button;
        bool down = false;
    };
    static constexpr std::size_t kMaxWaiting = 32;
    static void set(Engine& engine, const Button& b, bool down);
    bool changedThisPoll(const Button& b) const;
    bool waiting(const Button& b) const;
    void change(Engine& engine, const Button& b, bool down);
    Requests button(Engine& engine, const WindowEvent& e);

    std::vector<Change> waiting_;          // changes held back for later frames, oldest first
    std::vector<Button> changedThisPoll_;  // buttons that already changed in this frame
    bool havePointer_ = false;
    double lastX_ = 0, lastY_ = 0;
};

}  // namespace engine::desktop
