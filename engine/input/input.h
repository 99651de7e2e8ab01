#pragma once
// Input state for one frame: keys and mouse buttons (held, went down this frame, went
// up this frame), the pointer in pixels (origin top left, y down), the axes and
// emulated touches.
//
// Axes: "Horizontal" (A/D, Left/Right) and "Vertical" (W/S, Up/Down) from -1 to 1,
// smoothed (they move towards the pressed value at 3 units a second and snap back
// to 0 when the opposite key is pressed); "Mouse X" and "Mouse Y" are this frame's
// pointer movement in pixels times 0.1 (Mouse Y grows upward); "Mouse ScrollWheel"
// is this frame's scroll in notches times 0.1. The letter keys of the two walking
// axes can be changed (setAxisKeys); the arrow keys always work too.
//
// A gamepad (engine/input/gamepad.h) adds to the axes: its left stick to
// "Horizontal" and "Vertical" (at once, unsmoothed), its right stick to "Mouse X"
// and "Mouse Y" as a pointer moving kPadLookPixels per second at full tilt, so the
// look and everything that reads pointer movement follow it.
//
// Look controls (setLookControls): four keys or mouse buttons, each optional, that
// turn the look like the right stick at full tilt while held: left and right add to
// "Mouse X", up and down to "Mouse Y".
//
// Key capture (rebinding): after beginCapture() the next key or mouse button that
// goes down is kept for takeCaptured() and never reaches the state the game reads;
// it stays hidden until it is released.
//
// Back-ends and scripts feed events with the set*/add* calls at any time during a
// frame; beginFrame() latches them into the state the game reads that frame.

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/keys.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// A key, a mouse button or nothing (std::monostate: never held).
using Control = std::variant<Key, MouseButton, std::monostate>;

// The device that gave the latest input.
enum class InputDevice { KeyboardMouse, Gamepad };

// A key or a mouse button taken by key capture.
struct CapturedInput {
    std::optional<Key> key;
    std::optional<MouseButton> button;
};

class Input {
  public:
    // Pointer pixels per second the right stick's full tilt stands for.
    static constexpr float kPadLookPixels = 600.0f;

    bool getKey(Key key) const { return current_[index(key)]; }
    bool getKeyDown(Key key) const { return current_[index(key)] && !previous_[index(key)]; }
    bool getKeyUp(Key key) const { return !current_[index(key)] && previous_[index(key)]; }
    bool anyKeyDown() const;

    bool getMouseButton(MouseButton b) const { return mouseCurrent_[index(b)]; }
    bool getMouseButtonDown(MouseButton b) const {
        return mouseCurrent_[index(b)] && !mousePrevious_[index(b)];
    }
    bool getMouseButtonUp(MouseButton b) const {
        return !mouseCurrent_[index(b)] && mousePrevious_[index(b)];
    }

    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    float scrollDelta() const { return scroll_; }

    // The named axis; 0 for an unknown name.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;

    // Touches: with touch emulation on, the left mouse button is finger 0. Fingers fed
    // with setFinger/releaseFinger (scripts, tests) come after it, in id order; a fed
    // finger with the id of the emulated one replaces it.
    bool touchEmulation() const { return touchEmulation_; }
    void setTouchEmulation(bool on) { touchEmulation_ = on; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // The gamepad: held now, went down or up in this frame, axis values.
    bool padConnected() const { return padConnected_; }
    bool getPadButton(GamepadButton b) const { return padCurrent_[index(b)]; }
    bool getPadButtonDown(GamepadButton b) const {
        return padCurrent_[index(b)] && !padPrevious_[index(b)];
    }
    bool getPadButtonUp(GamepadButton b) const {
        return !padCurrent_[index(b)] && padPrevious_[index(b)];
    }
    float getPadAxis(GamepadAxis a) const { return padAxes_[index(a)]; }
    // A trigger held past kTriggerPressed, and went past it in this frame.
    bool getPadTrigger(GamepadAxis a) const { return getPadAxis(a) > kTriggerPressed; }
    bool getPadTriggerDown(GamepadAxis a) const {
        return getPadTrigger(a) && !(padPreviousAxes_[index(a)] > kTriggerPressed);
    }
    InputDevice lastDevice() const { return lastDevice_; }

    // The letter keys of "Horizontal" or "Vertical" (negative, positive); other names
    // are ignored.
    void setAxisKeys(std::string_view axis, Key negative, Key positive);
    // The look controls: left, right, up, down.
    void setLookControls(const std::array<Control, 4>& controls) { lookControls_ = controls; }
    bool controlHeld(const Control& control) const;
    // This frame's look from the right stick and the look controls, in "Mouse X" /
    // "Mouse Y" units (what those axes hold beyond the mouse's own movement).
    Vec2 heldLook() const { return padLook_ + keyLook_; }

    void beginCapture();
    void cancelCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    // The key or button captured since beginCapture(), once.
    std::optional<CapturedInput> takeCaptured();

    // Feeding.
    void setPadConnected(bool connected) { padPendingConnected_ = connected; }
    void setPadButton(GamepadButton b, bool down) { padPending_[index(b)] = down; }
    void setPadAxis(GamepadAxis a, float value);
    void setKey(Key key, bool down) { pending_[index(key)] = down; }
    void setMouseButton(MouseButton b, bool down) { mousePending_[index(b)] = down; }
    void setMousePosition(Vec2 pixels);
    // The pointer position the next frame will latch: the last one fed, else the
    // current one (relative moves fed between frames start from here).
    Vec2 pendingMousePosition() const { return positionMoved_ ? pendingPosition_ : mousePosition_; }
    void addMouseDelta(Vec2 pixels) { pendingDelta_ += pixels; }
    void addScroll(float notches) { pendingScroll_ += notches; }
    // A finger (id >= 0) down at, or moved to, a screen point; and lifted. A finger
    // must be down for at least one frame to be seen: one put down and lifted before
    // the same frame is never seen.
    void setFinger(int fingerId, Vec2 pixels);
    void releaseFinger(int fingerId);
    // Whether a fed finger is down (as the next frame will latch it).
    bool fingerPending(int fingerId) const;
    // Releases everything (focus lost).
    void releaseAll();

    // Latches the fed events; `unscaledDelta` drives the axis smoothing.
    void beginFrame(float unscaledDelta);

  private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
    static std::size_t index(GamepadButton b) { return static_cast<std::size_t>(b); }
    static std::size_t index(GamepadAxis a) { return static_cast<std::size_t>(a); }
    void latchCapture();
    void latchPad(float unscaledDelta);
    float rawAxis(Key negative1, Key negative2, Key positive1, Key positive2) const;

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtons = static_cast<std::size_t>(MouseButton::Count);
    std::array<bool, kKeys> pending_{}, current_{}, previous_{};
    std::array<bool, kButtons> mousePending_{}, mouseCurrent_{}, mousePrevious_{};
    static constexpr std::size_t kPadButtons = static_cast<std::size_t>(GamepadButton::Count);
    static constexpr std::size_t kPadAxes = static_cast<std::size_t>(GamepadAxis::Count);
    std::array<bool, kPadButtons> padPending_{}, padCurrent_{}, padPrevious_{};
    std::array<float, kPadAxes> padPendingAxes_{}, padAxes_{}, padPreviousAxes_{};
    bool padPendingConnected_ = false, padConnected_ = false;
    Vec2 padLook_{0};  // this frame's right-stick look, in "Mouse X"/"Mouse Y" units
    Vec2 keyLook_{0};  // this frame's look from the look controls, in the same units
    std::array<Control, 4> lookControls_{std::monostate{}, std::monostate{}, std::monostate{},
                                         std::monostate{}};
    InputDevice lastDevice_ = InputDevice::KeyboardMouse;
    Key left_ = Key::A, right_ = Key::D, back_ = Key::S, forward_ = Key::W;
    bool capturing_ = false;
    std::optional<CapturedInput> captured_;
    std::array<bool, kKeys> keyHeldBack_{};
    std::array<bool, kButtons> buttonHeldBack_{};
    Vec2 pendingPosition_{0}, mousePosition_{0}, previousPosition_{0};
    Vec2 pendingDelta_{0}, mouseDelta_{0};
    bool positionMoved_ = false;
    float pendingScroll_ = 0, scroll_ = 0;
    float horizontal_ = 0, vertical_ = 0;
    bool touchEmulation_ = false;
    std::vector<Touch> touches_;
    struct FedFinger {
        Vec2 position{0};
        bool down = false;
    };
    std::map<int, FedFinger> pendingFingers_;  // fed since the last frame (and still down)
    std::map<int, Vec2> fingersDown_;          // latched: down as of this frame
};

}  // namespace engine
