/*
 * Builds the back-ends of a windowed run around one shared DesktopContext, and later recognises an
 * engine that runs on them by the type of its display. The window comes first, since the ImGui
 * layer and the icon are set up after it; display, renderer and GUI then hold the same context,
 * while clock and audio stand alone.
 */
#include "engine/backends/desktop.h"

#include "engine/backends/desktop_context.h"
#include "engine/backends/gl_renderer.h"
#include "engine/backends/glfw_display.h"
#include "engine/backends/imgui_gui.h"
#include "engine/backends/openal_audio.h"
#include "engine/backends/window_icon.h"

namespace engine::desktop {

namespace {

// dynamic_cast gives nullptr for a missing display as well as for one of another type, so callers
// need a single test.
GlfwDisplay* displayOf(Engine& engine) {
    return dynamic_cast<GlfwDisplay*>(engine.backends().display.get());
}

}  // namespace

Backends makeDesktopBackends(EngineOptions& options, const DesktopOptions& desktop) {
    auto context = std::make_shared<DesktopContext>();
    context->options = desktop;
    // If this throws, options.headless still has the caller's value, because it is cleared further
    // down.
    context->window = std::make_unique<GlfwWindow>(desktop, options.width, options.height);
    // The window may have been made smaller than asked (DesktopOptions::fitWorkArea).
    const PixelSize made = context->window->windowSize();
    if (made.width > 0 && made.height > 0) {
        options.width = made.width;
        options.height = made.height;
    }
    context->imgui = std::make_unique<ImGuiLayer>(desktop);
    std::string iconWarning = setWindowIcon(context->window->handle(), desktop.windowIcons);
    if (!iconWarning.empty()) context->imgui->warnAtFirstFrame(std::move(iconWarning));
    options.headless = false;

    Backends b;
    b.clock = std::make_unique<SystemClock>();
    b.display = std::make_unique<GlfwDisplay>(context);
    b.render = std::make_unique<GlRenderer>(context);
    b.audio = std::make_unique<OpenAlAudio>(desktop.audio);
    b.gui = std::make_unique<ImGuiImmediateGui>(context);
    return b;
}

bool requestScreenshot(Engine& engine, const std::filesystem::path& file) {
    GlfwDisplay* display = displayOf(engine);
    if (display == nullptr) return false;
    // There is one slot: a second request before the next presented frame replaces the first.
    display->context().pendingScreenshot = file;
    return true;
}

bool hasDesktopBackends(Engine& engine) {
    return displayOf(engine) != nullptr;
}

}  // namespace engine::desktop
