#include "engine/backends/glfw_display.h"

#include <algorithm>
#include <thread>

#include "engine/backends/desktop_context.h"
#include "engine/backends/gl_api.h"
#include "engine/backends/screenshot.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

GlfwDisplay::GlfwDisplay(std::shared_ptr<DesktopContext> context)
    : context_(std::move(context)), wantFullScreen_(context_->window->fullScreen()) {}

bool GlfwDisplay::closeRequested() const {
    return context_->window->closeRequested();
}

void GlfwDisplay::applyCursor(Engine& engine) {
    GlfwWindow& window = *context_->window;
    const Cursor& cursor = engine.cursor();
    // On a mobile platform the pointer is a finger: it stays free and visible whatever
    // the game asks of the cursor.
    bool phone = engine.app().isMobilePlatform;
    bool locked = !phone && cursor.lockState == CursorLockMode::Locked;
    bool wasLocked = window.cursorLocked();
    // Confined has no GLFW counterpart: the pointer stays free (hidden if asked).
    window.setCursor(phone || (cursor.visible && !locked), locked);
    if (locked != wasLocked) {
        input_.forgetPointer();  // the pointer jumps when the mode changes: no movement
        if (!locked) {
            PixelSize s = window.windowSize();
            window.setCursorPosition(s.width * 0.5, s.height * 0.5);
        }
    }
    if (locked) {
        const Screen& screen = engine.screen();
        engine.input().setMousePosition(Vec2(static_cast<float>(screen.width) * 0.5f,
                                             static_cast<float>(screen.height) * 0.5f));
    }
}

void GlfwDisplay::pollEvents(Engine& engine) {
    GlfwWindow& window = *context_->window;
    input_.beginPoll(engine);
    if (engine.screen().fullScreen != window.fullScreen()) {
        wantFullScreen_ = engine.screen().fullScreen;  // set by code since last frame
    }
    for (const WindowEvent& e : window.pollEvents()) {
        WindowInput::Requests r = input_.feed(engine, e, window.cursorLocked());
        if (r.toggleFullScreen) wantFullScreen_ = !wantFullScreen_;
#ifndef __EMSCRIPTEN__
        // In a browser F12 belongs to the browser (its developer tools), and a picture
        // would go unseen into the page's stored data.
        if (r.screenshot) requestF12Screenshot(engine);
#endif
    }
    if (wantFullScreen_ != window.fullScreen()) window.setFullScreen(wantFullScreen_);
    gamepad_.poll(engine);
    if (const std::optional<bool>& vsync = engine.quality().vSync) window.setVsync(*vsync);
    PixelSize size = window.windowSize();
    Screen& screen = engine.screen();
    screen.width = size.width;
    screen.height = size.height;
    screen.fullScreen = window.fullScreen();
    if (context_->options.touchEmulation || engine.app().isMobilePlatform) {
        engine.input().setTouchEmulation(true);
    }
    applyCursor(engine);
}

void GlfwDisplay::requestF12Screenshot(Engine& engine) {
    std::filesystem::path dir = context_->options.screenshotDirectory;
    if (dir.empty() && engine.options().dataDirectory) dir = *engine.options().dataDirectory;
    if (dir.empty()) dir = std::filesystem::current_path();
    context_->pendingScreenshot = nextScreenshotPath(dir);
}

void GlfwDisplay::present(Engine& engine) {
    DesktopContext& ctx = *context_;
    PixelSize fb = ctx.window->framebufferSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, fb.width, fb.height);
    ctx.imgui->beginFrame(engine, fb);  // no-op when the renderer started it
    int interfaceCalls = ctx.imgui->render();
    RenderStats& stats = engine.system<RenderWorld>().stats();
    stats.interfaceDrawCalls = interfaceCalls;
    stats.drawCalls += interfaceCalls;

    if (ctx.pendingScreenshot) {
        std::filesystem::path file = *ctx.pendingScreenshot;
        ctx.pendingScreenshot.reset();
        std::string error = writeFramebufferPng(file, fb.width, fb.height);
        if (error.empty()) {
            engine.log().info("Screenshot written: " + file.string());
        } else {
            engine.log().error("Screenshot failed: " + error);
        }
    }
    ctx.window->swapBuffers();

    // In a browser the page's animation frames pace the loop; nothing may sleep.
#ifdef __EMSCRIPTEN__
    const bool cap = false;
#else
    const bool cap = ctx.options.capFrameRate;
#endif
    int target = engine.app().targetFrameRate;
    if (cap && target > 0) {
        auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / target));
        auto due = lastPresent_ + period;
        auto now = std::chrono::steady_clock::now();
        if (due > now) std::this_thread::sleep_until(due);
        lastPresent_ = std::max(due, now);
    } else {
        lastPresent_ = std::chrono::steady_clock::now();
    }
}

}  // namespace engine::desktop
