#pragma once
// The GLFW window with its OpenGL context (3.3 core on the desktop, ES 3.0 under
// emscripten). Its callbacks only queue events; GlfwDisplay drains them into the
// engine once per frame. One window per process.

#include <string>
#include <vector>

#include "engine/backends/desktop_options.h"

struct GLFWwindow;
struct GLFWmonitor;

namespace engine::desktop {

struct WindowEvent {
    enum class Type { Key, MouseButton, CursorPosition, Scroll, Focus, Iconify };
    Type type = Type::Key;
    int code = 0;    // GLFW key or mouse button
    int action = 0;  // GLFW_PRESS, GLFW_RELEASE, GLFW_REPEAT; 1/0 for focus and iconify
    double x = 0, y = 0;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

class GlfwWindow {
  public:
    // Throws std::runtime_error naming GLFW's reason when no window can be made.
    GlfwWindow(const DesktopOptions& options, int width, int height);
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;
    ~GlfwWindow();

    GLFWwindow* handle() const { return window_; }

    // Polls the system and returns what happened since the last call.
    std::vector<WindowEvent> pollEvents();
    bool closeRequested() const;
    void swapBuffers();

    PixelSize windowSize() const;
    PixelSize framebufferSize() const;
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on);
    bool vsync() const { return vsync_; }
    void setVsync(bool on);
    // Hidden and held at the window centre with motion still reported (locked),
    // hidden, or a normal pointer.
    void setCursor(bool visible, bool locked);
    bool cursorLocked() const { return cursorLocked_; }
    // Moves the pointer (window pixels); used to re-centre after unlocking.
    void setCursorPosition(double x, double y);

  private:
    static void onKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void onMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void onCursor(GLFWwindow* w, double x, double y);
    static void onScroll(GLFWwindow* w, double x, double y);
    static void onFocus(GLFWwindow* w, int focused);
    static void onIconify(GLFWwindow* w, int iconified);
    void push(WindowEvent e) { events_.push_back(e); }

    GLFWwindow* window_ = nullptr;
    std::vector<WindowEvent> events_;
    bool fullScreen_ = false;
    bool vsync_ = true;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace engine::desktop
