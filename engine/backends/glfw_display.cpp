#include "engine/backends/glfw_display.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <thread>

#include "engine/backends/desktop_context.h"
#include "engine/backends/gl_api.h"
#include "engine/backends/glfw_keys.h"
#include "engine/backends/screenshot.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

GlfwDisplay::GlfwDisplay(std::shared_ptr<DesktopContext> context)
    : context_(std::move(context)), wantFullScreen_(context_->window->fullScreen()) {}

bool GlfwDisplay::closeRequested() const {
    return context_->window->closeRequested();
}

void GlfwDisplay::handleButton(Engine& engine, const WindowEvent& e) {
    const bool mouse = e.type == WindowEvent::Type::MouseButton;
    auto same = [&](const Deferred& d) { return d.mouse == mouse && d.code == e.code; };
    auto set = [&](bool down) {
        if (mouse) {
            if (auto b = mouseButtonFromGlfw(e.code)) engine.input().setMouseButton(*b, down);
        } else if (auto k = keyFromGlfw(e.code)) {
            engine.input().setKey(*k, down);
        }
    };
    if (e.action == GLFW_PRESS) {
        // A press cancels a release still waiting for its frame.
        std::erase_if(deferredReleases_, same);
        pressedThisPoll_.push_back({mouse, e.code});
        set(true);
        if (!mouse && e.code == GLFW_KEY_F11) wantFullScreen_ = !wantFullScreen_;
        if (!mouse && e.code == GLFW_KEY_F12) requestF12Screenshot(engine);
    } else if (e.action == GLFW_RELEASE) {
        if (std::any_of(pressedThisPoll_.begin(), pressedThisPoll_.end(), same)) {
            deferredReleases_.push_back({mouse, e.code});  // let the press be seen first
        } else {
            set(false);
        }
    }
}

void GlfwDisplay::handleCursor(Engine& engine, const WindowEvent& e) {
    if (havePointer_) {
        engine.input().addMouseDelta(
            Vec2(static_cast<float>(e.x - lastX_), static_cast<float>(e.y - lastY_)));
    }
    havePointer_ = true;
    lastX_ = e.x;
    lastY_ = e.y;
    if (!context_->window->cursorLocked()) {
        engine.input().setMousePosition(Vec2(static_cast<float>(e.x), static_cast<float>(e.y)));
    }
}

void GlfwDisplay::applyCursor(Engine& engine) {
    GlfwWindow& window = *context_->window;
    const Cursor& cursor = engine.cursor();
    bool locked = cursor.lockState == CursorLockMode::Locked;
    bool wasLocked = window.cursorLocked();
    // Confined has no GLFW counterpart: the pointer stays free (hidden if asked).
    window.setCursor(cursor.visible && !locked, locked);
    if (locked != wasLocked) {
        havePointer_ = false;  // the pointer jumps when the mode changes: no movement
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
    for (const Deferred& d : deferredReleases_) {
        WindowEvent e;
        e.type = d.mouse ? WindowEvent::Type::MouseButton : WindowEvent::Type::Key;
        e.code = d.code;
        e.action = GLFW_RELEASE;
        pressedThisPoll_.clear();
        handleButton(engine, e);
    }
    deferredReleases_.clear();
    pressedThisPoll_.clear();

    if (engine.screen().fullScreen != window.fullScreen()) {
        wantFullScreen_ = engine.screen().fullScreen;  // set by code since last frame
    }
    for (const WindowEvent& e : window.pollEvents()) {
        switch (e.type) {
            case WindowEvent::Type::Key:
            case WindowEvent::Type::MouseButton:
                handleButton(engine, e);
                break;
            case WindowEvent::Type::CursorPosition:
                handleCursor(engine, e);
                break;
            case WindowEvent::Type::Scroll:
                engine.input().addScroll(static_cast<float>(e.y));
                break;
            case WindowEvent::Type::Focus:
                if (e.action == 0) {
                    engine.input().releaseAll();
                    deferredReleases_.clear();
                }
                engine.notifyFocus(e.action != 0);
                break;
            case WindowEvent::Type::Iconify:
                engine.notifyPause(e.action != 0);
                break;
        }
    }
    if (wantFullScreen_ != window.fullScreen()) window.setFullScreen(wantFullScreen_);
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
