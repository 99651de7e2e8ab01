/*
 * Owns GLFW's lifetime together with one window and its OpenGL context. The constructor starts
 * GLFW, sets the context hints, creates the window and registers the callbacks; the destructor
 * destroys the window and shuts GLFW down. Each callback finds its object through the window's
 * user pointer and appends to events_, which pollEvents hands to the caller. The setters for full
 * screen, vertical sync and cursor mode remember what was last applied and return at once when
 * asked for it again.
 */
#include "engine/backends/glfw_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backends/gl_api.h"
#ifdef __EMSCRIPTEN__
#include "engine/backends/browser_library.h"
#endif

namespace engine::desktop {

namespace {

// glfwGetError also clears the error it returns, so call this once per failure and keep the
// string.
std::string glfwReason() {
#ifdef __EMSCRIPTEN__
    return "the browser refused";  // emscripten's GLFW has no glfwGetError
#else
    const char* description = nullptr;
    int code = glfwGetError(&description);
    if (code == GLFW_NO_ERROR || description == nullptr) return "unknown reason";
    return description;
#endif
}

// Valid only after the constructor has stored the user pointer. The class cannot be copied, so the
// stored address holds for the window's whole life.
GlfwWindow* self(GLFWwindow* w) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
}

// Unaccelerated pointer motion while the cursor is locked, where the system offers it.
void setRawMotion(GLFWwindow* window, bool on) {
#ifdef __EMSCRIPTEN__
    (void)window;  // the browser's pointer lock already reports raw movement
    (void)on;
#else
    if (glfwRawMouseMotionSupported() == GLFW_TRUE)
        glfwSetInputMode(window, GLFW_RAW_MOUSE_MOTION, on ? GLFW_TRUE : GLFW_FALSE);
#endif
}

// Scales width x height down (keeping the aspect) to the primary monitor's work area,
// less room for the window's title bar; a size that fits, or no monitor, is kept.
void fitToWorkArea(int& width, int& height) {
#ifdef __EMSCRIPTEN__
    (void)width;  // the page sizes the canvas
    (void)height;
#else
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitor == nullptr) return;
    int x = 0, y = 0, areaWidth = 0, areaHeight = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
    constexpr int kTitleBar = 48;
    areaHeight -= kTitleBar;
    if (areaWidth <= 0 || areaHeight <= 0) return;
    // The tighter side decides, and 1.0 caps the scale so that a window is never enlarged. For
    // example, 2560x1440 on a 1280x768 work area has 720 rows left after the title bar, giving a
    // scale of 0.5 and a window of 1280x720. The divisions rely on the constructor having replaced
    // sizes of zero or less.
    const double scale = std::min(
        {1.0, static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height});
    if (scale >= 1.0) return;
    width = std::max(64, static_cast<int>(width * scale));
    height = std::max(64, static_cast<int>(height * scale));
#endif
}

}  // namespace

GlfwWindow::GlfwWindow(const DesktopOptions& options, int width, int height) {
    if (glfwInit() != GLFW_TRUE) {
        throw std::runtime_error("Cannot start GLFW: " + glfwReason());
    }
    // Hints apply to the next window created, so they must come after glfwInit and before
    // glfwCreateWindow.
    if (options.openGlEs || kAlwaysOpenGlEs) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    width = width > 0 ? width : 1280;
    height = height > 0 ? height : 720;
    if (options.fitWorkArea) fitToWorkArea(width, height);
    window_ = glfwCreateWindow(width, height, options.title.c_str(), nullptr, nullptr);
    if (window_ == nullptr) {
        // The reason is fetched before GLFW is shut down. The destructor does not run when a
        // constructor throws, so GLFW has to be terminated here by hand.
        std::string reason = glfwReason();
        glfwTerminate();
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    // Set before the callbacks are registered, because each of them dereferences this pointer.
    glfwSetWindowUserPointer(window_, this);
    // The swap interval below acts on the current context, so this has to come first.
    glfwMakeContextCurrent(window_);
    vsync_ = options.vsync;
    glfwSwapInterval(vsync_ ? 1 : 0);
    glfwSetKeyCallback(window_, &GlfwWindow::onKey);
    glfwSetMouseButtonCallback(window_, &GlfwWindow::onMouseButton);
    glfwSetCursorPosCallback(window_, &GlfwWindow::onCursor);
    glfwSetScrollCallback(window_, &GlfwWindow::onScroll);
    glfwSetWindowFocusCallback(window_, &GlfwWindow::onFocus);
    glfwSetWindowIconifyCallback(window_, &GlfwWindow::onIconify);
    windowedWidth_ = width;
    windowedHeight_ = height;
    // Comes last because it needs the finished window and the windowed size to return to.
    if (options.fullScreen) setFullScreen(true);
}

GlfwWindow::~GlfwWindow() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

std::vector<WindowEvent> GlfwWindow::pollEvents() {
    // GLFW runs the callbacks inside this call, filling events_. The swap then hands over the
    // batch and leaves the queue empty, so no event is delivered twice.
    glfwPollEvents();
    std::vector<WindowEvent> out;
    out.swap(events_);
    return out;
}

bool GlfwWindow::closeRequested() const {
    return glfwWindowShouldClose(window_) == GLFW_TRUE;
}

void GlfwWindow::swapBuffers() {
    glfwSwapBuffers(window_);
}

PixelSize GlfwWindow::windowSize() const {
    PixelSize s;
    glfwGetWindowSize(window_, &s.width, &s.height);
    return s;
}

PixelSize GlfwWindow::framebufferSize() const {
    PixelSize s;
    glfwGetFramebufferSize(window_, &s.width, &s.height);
    return s;
}

void GlfwWindow::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
        // Without a monitor or video mode the window stays as it is and fullScreen_ remains false,
        // which callers can read back.
        if (mode == nullptr) return;
        // The windowed position and size are saved before the switch, since afterwards the window
        // reports its full-screen geometry. Leaving full screen restores them.
        glfwGetWindowPos(window_, &windowedX_, &windowedY_);
        glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_,
                             windowedHeight_, 0);
    }
    fullScreen_ = on;
}

void GlfwWindow::setVsync(bool on) {
    if (on == vsync_) return;
    vsync_ = on;
    glfwSwapInterval(on ? 1 : 0);
}

void GlfwWindow::setCursor(bool visible, bool locked) {
    // Cheap enough to call every frame: GLFW is touched only when one of the two values differs.
    if (visible == cursorVisible_ && locked == cursorLocked_) return;
    cursorVisible_ = visible;
    cursorLocked_ = locked;
    if (locked) {
        glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
        // GLFW applies raw motion only while the cursor is disabled, so it is turned on with the
        // lock and off again on release. While locked, visible has no effect on the mode.
        setRawMotion(window_, true);
    } else {
        setRawMotion(window_, false);
#ifdef __EMSCRIPTEN__
        // Emscripten's GLFW has no hidden cursor: the page hides it over the canvas.
        glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
        boomtown_hide_canvas_cursor(visible ? 0 : 1);
#else
        glfwSetInputMode(window_, GLFW_CURSOR, visible ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
#endif
    }
}

void GlfwWindow::setCursorPosition(double x, double y) {
    glfwSetCursorPos(window_, x, y);
}

void GlfwWindow::onKey(GLFWwindow* w, int key, int, int action, int) {
    self(w)->push({WindowEvent::Type::Key, key, action, 0, 0});
}

void GlfwWindow::onMouseButton(GLFWwindow* w, int button, int action, int) {
    self(w)->push({WindowEvent::Type::MouseButton, button, action, 0, 0});
}

void GlfwWindow::onCursor(GLFWwindow* w, double x, double y) {
    self(w)->push({WindowEvent::Type::CursorPosition, 0, 0, x, y});
}

// Here x and y carry scroll offsets, not a pointer position.
void GlfwWindow::onScroll(GLFWwindow* w, double x, double y) {
    self(w)->push({WindowEvent::Type::Scroll, 0, 0, x, y});
}

// The state travels in action, and code stays 0 because no key or button is involved.
void GlfwWindow::onFocus(GLFWwindow* w, int focused) {
    self(w)->push({WindowEvent::Type::Focus, 0, focused, 0, 0});
}

void GlfwWindow::onIconify(GLFWwindow* w, int iconified) {
    self(w)->push({WindowEvent::Type::Iconify, 0, iconified, 0, 0});
}

}  // namespace engine::desktop
