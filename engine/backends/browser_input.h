#pragma once
// What the page adds to the GLFW window's keyboard, mouse and wheel (web builds only):
//
// - Pointer lock: GLFW locks the pointer on a click on the canvas while the game
//   wants a locked cursor. When the browser ends the lock by itself while the game
//   still wants it (the player pressed Escape, which the browser keeps for itself, or
//   the page lost focus), the game is given an Escape key press, so that it pauses
//   as it would on the desktop.
// - Focus and visibility: window blur and focus reach Engine::notifyFocus, the
//   document's visibility changes Engine::notifyPause (hidden: paused), at once (a
//   hidden page gets no more frames, so nothing would see a queued change before the
//   page is shown again); a hidden page's audio is brought to the listener's state
//   then too, so that a pause that silences the listener silences the page. Only
//   changes are passed on.
// - Touches on the canvas are the engine's fingers (Input::setFinger / releaseFinger),
//   several at once; each touch gets the lowest finger id free when it goes down, as on
//   a phone. A touch that goes down or moves and is lifted between two frames is lifted
//   a frame later: the game sees the tap, or where a flick went, before it ends (on a
//   slow page a whole flick falls between two frames).
//   On a mobile platform the touches are the fingers only, and finger 0 (the first one
//   down) is also the mouse's left button and position, as touch emulation reads the
//   mouse (so it is one finger, not two) and as the immediate GUI is pressed (an
//   advert's Close button); no mouse button is pressed for the other fingers. Touches
//   neither scroll nor zoom the page.
// - The canvas is sized to its place on the page every frame, so a resize or a
//   rotation of the page lays the game out again on the next frame.
//
// Pointer and touch changes are queued and applied before the next frame.

#include <map>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace engine::browser {

class BrowserInput {
  public:
    // Registers the page callbacks for `engine`; `this` and the engine must stay where
    // they are for the whole run.
    void attach(Engine& engine);
    // Before each engine frame.
    void beforeFrame(Engine& engine);

    // Called by the page callbacks.
    void pointerLockChanged(bool locked);
    void focusChanged(bool focused);
    void visibilityChanged(bool hidden);
    // A touch (the browser's identifier) down at or moved to a point of the canvas in
    // CSS pixels, or lifted.
    void finger(long identifier, Vec2 cssPosition, bool down);

  private:
    struct FingerEvent {
        long identifier = 0;
        Vec2 cssPosition{0};
        bool down = false;
    };
    int fingerFor(long identifier);
    void applyFingers(Input& input);
    void setFinger(Input& input, int id, Vec2 pixels);
    void releaseFinger(Input& input, int id);
    Engine* engine_ = nullptr;
    bool lockLost_ = false;
    bool releaseEscape_ = false;
    double canvasScale_ = 1;  // canvas pixels per CSS pixel
    bool primaryTouchIsMouse_ = false;
    std::vector<FingerEvent> fingers_;
    std::map<long, int> fingerIds_;  // the touches down: browser identifier -> finger id
    std::vector<long> liftNext_;     // lifted before the game saw them down
};

}  // namespace engine::browser
