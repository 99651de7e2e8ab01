#include "engine/backends/browser_input.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "engine/backends/browser_library.h"
#include "engine/scene/engine.h"

namespace engine::browser {

namespace {

BrowserInput& self(void* userData) {
    return *static_cast<BrowserInput*>(userData);
}

EM_BOOL onPointerLock(int, const EmscriptenPointerlockChangeEvent* event, void* userData) {
    self(userData).pointerLockChanged(event->isActive != 0);
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* userData) {
    self(userData).focusChanged(false);
    return EM_FALSE;
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void* userData) {
    self(userData).focusChanged(true);
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    self(userData).visibilityChanged(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHMOVE;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        self(userData).finger(static_cast<long>(t.identifier),
                              Vec2(static_cast<float>(t.targetX), static_cast<float>(t.targetY)),
                              down);
    }
    // No scrolling or zooming of the page under the game, and no mouse events made up
    // from the touches.
    return EM_TRUE;
}

}  // namespace

void BrowserInput::attach(Engine& engine) {
    engine_ = &engine;
    // On a phone the touches are the fingers and nothing else: emscripten's GLFW would
    // also press the mouse button for each (the pointer of touch emulation).
    if (engine.app().isMobilePlatform) {
        boomtown_take_touches();
        primaryTouchIsMouse_ = true;
    }
    emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                              &onPointerLock);
    // Not in the capture phase: there the window would also see every element of the
    // page losing or taking focus.
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &onBlur);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &onFocus);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &onVisibility);
    emscripten_set_touchstart_callback("#canvas", this, EM_TRUE, &onTouch);
    emscripten_set_touchmove_callback("#canvas", this, EM_TRUE, &onTouch);
    emscripten_set_touchend_callback("#canvas", this, EM_TRUE, &onTouch);
    emscripten_set_touchcancel_callback("#canvas", this, EM_TRUE, &onTouch);
}

void BrowserInput::pointerLockChanged(bool locked) {
    // Only the loss is recorded; whether the game wanted it is decided in beforeFrame().
    if (!locked) lockLost_ = true;
}

void BrowserInput::focusChanged(bool focused) {
    if (engine_->app().focused == focused) return;
    engine_->notifyFocus(focused);
}

void BrowserInput::visibilityChanged(bool hidden) {
    if (engine_->app().paused == hidden) return;
    engine_->notifyPause(hidden);
    // Comes after notifyPause(), so that the audio back-end sees any change the pause made to the
    // listener.
    if (hidden && engine_->backends().audio) engine_->backends().audio->update(*engine_);
}

void BrowserInput::finger(long identifier, Vec2 cssPosition, bool down) {
    fingers_.push_back({identifier, cssPosition, down});
}

int BrowserInput::fingerFor(long identifier) {
    auto known = fingerIds_.find(identifier);
    if (known != fingerIds_.end()) return known->second;
    int id = 0;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                       [id](const auto& entry) { return entry.second == id; }))
        ++id;
    fingerIds_.emplace(identifier, id);
    return id;
}

void BrowserInput::setFinger(Input& input, int id, Vec2 pixels) {
    input.setFinger(id, pixels);
    if (id != 0 || !primaryTouchIsMouse_) return;
    input.setMousePosition(pixels);
    input.setMouseButton(MouseButton::Left, true);
}

void BrowserInput::releaseFinger(Input& input, int id) {
    input.releaseFinger(id);
    if (id == 0 && primaryTouchIsMouse_) input.setMouseButton(MouseButton::Left, false);
}

void BrowserInput::applyFingers(Input& input) {
    // Lifted in the last frame's events after going down in them: seen down for one frame,
    // lifted now.
    for (long identifier : liftNext_) {
        auto it = fingerIds_.find(identifier);
        if (it == fingerIds_.end()) continue;
        releaseFinger(input, it->second);
        fingerIds_.erase(it);
    }
    liftNext_.clear();
    // The touches that went down or moved in these events: lifted in them too, they are
    // lifted only in the next frame, so that the game sees where they went (a flick's last
    // move) before they go.
    std::vector<long> changedNow;
    for (const FingerEvent& f : fingers_) {
        const bool known = fingerIds_.count(f.identifier) != 0;
        if (!f.down && !known) continue;
        const int id = fingerFor(f.identifier);
        const bool changed =
            std::find(changedNow.begin(), changedNow.end(), f.identifier) != changedNow.end();
        if (f.down) {
            setFinger(input, id, f.cssPosition * static_cast<float>(canvasScale_));
            if (!changed) changedNow.push_back(f.identifier);
        } else if (changed) {
            liftNext_.push_back(f.identifier);
        } else {
            releaseFinger(input, id);
            fingerIds_.erase(f.identifier);
        }
    }
    fingers_.clear();
}

void BrowserInput::beforeFrame(Engine& engine) {
    canvasScale_ = boomtown_fit_canvas();
    Input& input = engine.input();
    if (releaseEscape_) {
        input.setKey(Key::Escape, false);
        releaseEscape_ = false;
    }
    if (lockLost_) {
        lockLost_ = false;
        // The game still wants the pointer locked, and no Escape reached it: the
        // browser took the key.
        if (engine.cursor().lockState == CursorLockMode::Locked && !input.getKey(Key::Escape)) {
            input.setKey(Key::Escape, true);
            releaseEscape_ = true;
        }
    }
    applyFingers(input);
}

}  // namespace engine::browser
