/*
 * Brings page events into the engine by two routes. Free callbacks recover the BrowserInput from
 * userData and call its methods: focus and visibility go to the engine at once, while a lost
 * pointer lock and touches wait in members until beforeFrame() turns them into key and finger
 * input. attach() stores the engine pointer that the immediate route uses, so it comes first.
 * beforeFrame() has to run for each frame, or touches pile up and a simulated Escape stays down.
 */
#include "engine/backends/browser_input.h"

#include <emscripten/html5.h>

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
        // An event also lists fingers that did not change; without this test, lifting one finger
        // would release the others too.
        if (!t.isChanged) continue;
        self(userData).finger(static_cast<int>(t.identifier),
                              Vec2(static_cast<float>(t.targetX), static_cast<float>(t.targetY)),
                              down);
    }
    return EM_TRUE;  // no scrolling or zooming of the page under the game
}

}  // namespace

void BrowserInput::attach(Engine& engine) {
    engine_ = &engine;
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

void BrowserInput::finger(int id, Vec2 cssPosition, bool down) {
    fingers_.push_back({id, cssPosition, down});
}

void BrowserInput::beforeFrame(Engine& engine) {
    // Fitted first, because the touches below are scaled by the result: at 2 canvas pixels per CSS
    // pixel, (100, 50) becomes (200, 100).
    canvasScale_ = boomtown_fit_canvas();
    Input& input = engine.input();
    // Releases the Escape pressed by the previous call, so the key is down for one frame. Doing
    // this before the lock check lets a new loss press it again.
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
    // Applied in order of arrival, so a touch that starts and ends between two frames is set and
    // then released.
    for (const FingerEvent& f : fingers_) {
        if (f.down) {
            input.setFinger(f.id, f.cssPosition * static_cast<float>(canvasScale_));
        } else {
            input.releaseFinger(f.id);
        }
    }
    fingers_.clear();
}

}  // namespace engine::browser
