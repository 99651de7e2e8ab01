#pragma once
// The window as the engine's display: feeds keys, mouse buttons, pointer motion and
// scroll from GLFW into engine.input(), keeps engine.screen() at the window's size,
// applies engine.cursor() (locked: hidden and held, motion still reported as mouse
// movement), reports focus changes and minimising (application pause), toggles full
// screen with F11 (or when code sets Screen::fullScreen), writes a screenshot with
// F12, and shows each finished frame (the Dear ImGui layer, then any requested
// screenshot, then the buffer swap and the frame-time cap).
//
// A press and a release that arrive between two frames are delivered over two
// frames (down in the first, up in the next), so a quick click is never lost.

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/backends.h"
#include "engine/backends/glfw_window.h"

namespace engine::desktop {

struct DesktopContext;

class GlfwDisplay : public DisplayBackend {
  public:
    explicit GlfwDisplay(std::shared_ptr<DesktopContext> context);

    void pollEvents(Engine& engine) override;
    void present(Engine& engine) override;
    bool closeRequested() const override;

    DesktopContext& context() { return *context_; }

  private:
    struct Deferred {
        bool mouse = false;
        int code = 0;
    };
    void handleButton(Engine& engine, const WindowEvent& e);
    void handleCursor(Engine& engine, const WindowEvent& e);
    void applyCursor(Engine& engine);
    void requestF12Screenshot(Engine& engine);

    std::shared_ptr<DesktopContext> context_;
    std::vector<Deferred> deferredReleases_;
    std::vector<Deferred> pressedThisPoll_;
    bool havePointer_ = false;
    double lastX_ = 0, lastY_ = 0;
    bool wantFullScreen_ = false;
    std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace engine::desktop
