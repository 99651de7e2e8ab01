#pragma once
// The window as the engine's display: feeds its events into the engine
// (window_input.h), keeps engine.screen() at the window's size, applies
// engine.cursor() (locked: hidden and held at the centre, motion still reported as
// mouse movement; Confined has no GLFW counterpart and leaves the pointer free),
// toggles full screen with F11 (or when code sets Screen::fullScreen), writes a
// screenshot with F12, and shows each finished frame (the Dear ImGui layer, then any
// requested screenshot, then the buffer swap and the frame-time cap). It also reads
// the gamepad (glfw_gamepad.h) and applies the vertical sync the engine's quality
// settings ask for.

#include <chrono>
#include <memory>

#include "engine/app/backends.h"
#include "engine/backends/glfw_gamepad.h"
#include "engine/backends/glfw_window.h"
#include "engine/backends/window_input.h"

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
    void applyCursor(Engine& engine);
    void requestF12Screenshot(Engine& engine);

    std::shared_ptr<DesktopContext> context_;
    WindowInput input_;
    GlfwGamepad gamepad_;
    bool wantFullScreen_ = false;
    std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace engine::desktop
