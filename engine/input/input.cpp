/*
 * Turns input events that arrive at any time into a state that holds still for a frame. Feeding
 * calls write pending members, and beginFrame() copies these to the current state, keeping the old
 * one so that presses and releases show as differences. Its order matters: the raw state is
 * latched first, then capture hides keys, and only then are pad, look, axes and touches derived
 * from what is left.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kAxisSensitivity = 3.0f;  // units per second towards the pressed value
constexpr float kAxisGravity = 3.0f;      // units per second back to rest
constexpr float kMouseAxisScale = 0.1f;

// A stick value with the dead zone cut out (rest within it, full tilt still 1).
float stick(float value) {
    float size = std::abs(value);
    if (size <= kStickDeadZone) return 0;
    // Rescaling makes the output start from 0 at the edge of the dead zone instead of jumping: 0.6
    // gives (0.6 - 0.2) / 0.8 = 0.5, and the sign of the input is put back.
    return std::copysign((size - kStickDeadZone) / (1 - kStickDeadZone), value);
}

// Stops at the target instead of passing it: from 0.9 towards 1 with a step of 0.3 gives 1.
float approach(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}
}  // namespace

bool Input::anyKeyDown() const {
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (current_[i] && !previous_[i]) return true;
    }
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (mouseCurrent_[i] && !mousePrevious_[i]) return true;
    }
    return false;
}

void Input::setMousePosition(Vec2 pixels) {
    pendingPosition_ = pixels;
    positionMoved_ = true;
}

// Only pending state changes, so the next beginFrame() still sees the held keys as previous and
// reports them as going up. Fingers stay in the map, marked as lifted, for their Ended touch.
void Input::releaseAll() {
    pending_.fill(false);
    mousePending_.fill(false);
    padPending_.fill(false);
    for (auto& [id, finger] : pendingFingers_) finger.down = false;
}

void Input::setFinger(int fingerId, Vec2 pixels) {
    if (fingerId < 0) return;
    pendingFingers_[fingerId] = FedFinger{pixels, true};
}

void Input::releaseFinger(int fingerId) {
    auto it = pendingFingers_.find(fingerId);
    if (it != pendingFingers_.end()) it->second.down = false;
}

bool Input::fingerPending(int fingerId) const {
    auto it = pendingFingers_.find(fingerId);
    return it != pendingFingers_.end() && it->second.down;
}

// Two keys of the same direction count once, and opposite directions cancel to 0.
float Input::rawAxis(Key negative1, Key negative2, Key positive1, Key positive2) const {
    float value = 0;
    if (getKey(positive1) || getKey(positive2)) value += 1;
    if (getKey(negative1) || getKey(negative2)) value -= 1;
    return value;
}

float Input::getAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return rawAxis(left_, Key::Left, right_, Key::Right);
    if (name == "Vertical") return rawAxis(back_, Key::Down, forward_, Key::Up);
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale + heldLook().x;
    // Pointer y grows downward and is negated here; heldLook() already grows upward.
    if (name == "Mouse Y") return -mouseDelta_.y * kMouseAxisScale + heldLook().y;
    if (name == "Mouse ScrollWheel") return scroll_ * kMouseAxisScale;
    return 0;
}

float Input::getAxis(std::string_view name) const {
    // The stick is already analogue: it adds to the smoothed keys without smoothing.
    if (name == "Horizontal")
        return std::clamp(horizontal_ + stick(getPadAxis(GamepadAxis::LeftX)), -1.0f, 1.0f);
    // Stick y grows downward, so it is subtracted: a stick pushed fully up reads -1 and adds 1.
    if (name == "Vertical")
        return std::clamp(vertical_ - stick(getPadAxis(GamepadAxis::LeftY)), -1.0f, 1.0f);
    return getAxisRaw(name);
}

void Input::setAxisKeys(std::string_view axis, Key negative, Key positive) {
    if (axis == "Horizontal") {
        left_ = negative;
        right_ = positive;
    } else if (axis == "Vertical") {
        back_ = negative;
        forward_ = positive;
    }
}

void Input::setPadAxis(GamepadAxis a, float value) {
    // std::clamp would let NaN through, so a non-finite value is dropped and the last good one
    // stays.
    if (!std::isfinite(value)) return;
    bool trigger = a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
    padPendingAxes_[index(a)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

bool Input::controlHeld(const Control& control) const {
    if (const auto* key = std::get_if<Key>(&control)) return getKey(*key);
    // std::monostate matches neither type, which leaves a null pointer and the answer false.
    const auto* button = std::get_if<MouseButton>(&control);
    return button != nullptr && getMouseButton(*button);
}

void Input::beginCapture() {
    capturing_ = true;
    captured_.reset();
}

std::optional<CapturedInput> Input::takeCaptured() {
    std::optional<CapturedInput> out;
    // The swap empties captured_, so a second call returns nothing.
    out.swap(captured_);
    return out;
}

// A press of a new key or button during capture is taken and held back; a held-back
// one stays hidden until it is released.
void Input::latchCapture() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        // Hiding a key also makes it look released in previous_ on the next frame, so the
        // held-back flag is what stops a key still held from being captured again. When several go
        // down in one frame, the lowest key index wins, keys go before mouse buttons, and the rest
        // pass through as normal presses.
        if (capturing_ && current_[i] && !previous_[i] && !keyHeldBack_[i]) {
            captured_ = CapturedInput{static_cast<Key>(i), std::nullopt};
            capturing_ = false;
            keyHeldBack_[i] = true;
        }
        // The flag is cleared before the masking below, and while the key is really up, so its
        // next press reaches the game.
        if (!current_[i]) keyHeldBack_[i] = false;
        if (keyHeldBack_[i]) current_[i] = false;
    }
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (capturing_ && mouseCurrent_[i] && !mousePrevious_[i] && !buttonHeldBack_[i]) {
            captured_ = CapturedInput{std::nullopt, static_cast<MouseButton>(i)};
            capturing_ = false;
            buttonHeldBack_[i] = true;
        }
        if (!mouseCurrent_[i]) buttonHeldBack_[i] = false;
        if (buttonHeldBack_[i]) mouseCurrent_[i] = false;
    }
}

void Input::latchPad(float unscaledDelta) {
    padConnected_ = padPendingConnected_;
    padPrevious_ = padCurrent_;
    padPreviousAxes_ = padAxes_;
    // A disconnected pad reads as at rest, so buttons held until then report going up once. The
    // pending values are kept and apply again on reconnection.
    if (padConnected_) {
        padCurrent_ = padPending_;
        padAxes_ = padPendingAxes_;
    } else {
        padCurrent_.fill(false);
        padAxes_.fill(0);
    }
    bool padUsed = false;
    for (std::size_t i = 0; i < kPadButtons; ++i) padUsed = padUsed || padCurrent_[i];
    for (std::size_t i = 0; i < kPadAxes; ++i)
        padUsed = padUsed || std::abs(padAxes_[i]) > kStickDeadZone;
    // Speed times frame time, in axis units: full tilt for 0.02 s gives 600 * 0.1 * 0.02 = 1.2. A
    // negative frame time counts as 0.
    padLook_ =
        Vec2(stick(getPadAxis(GamepadAxis::RightX)), -stick(getPadAxis(GamepadAxis::RightY))) *
        (kPadLookPixels * kMouseAxisScale * std::max(0.0f, unscaledDelta));
    // A held pad button counts as use in each frame, but a key or mouse button only when it goes
    // down. With both in one frame the keyboard and mouse win, being assigned last.
    bool keyboardUsed = mouseDelta_ != Vec2(0);
    for (std::size_t i = 0; i < kKeys; ++i)
        keyboardUsed = keyboardUsed || (current_[i] && !previous_[i]);
    for (std::size_t i = 0; i < kButtons; ++i)
        keyboardUsed = keyboardUsed || (mouseCurrent_[i] && !mousePrevious_[i]);
    if (padUsed) lastDevice_ = InputDevice::Gamepad;
    if (keyboardUsed) lastDevice_ = InputDevice::KeyboardMouse;
}

// Call once per frame: a second call would copy current over previous, losing the press and
// release edges, and clear the movement and scroll.
void Input::beginFrame(float unscaledDelta) {
    previous_ = current_;
    current_ = pending_;
    mousePrevious_ = mouseCurrent_;
    mouseCurrent_ = mousePending_;

    // Saved before the new position is latched, as the emulated touch takes its movement from the
    // difference.
    previousPosition_ = mousePosition_;
    if (positionMoved_) {
        mousePosition_ = pendingPosition_;
        positionMoved_ = false;
    }
    mouseDelta_ = pendingDelta_;
    pendingDelta_ = Vec2(0);
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
    latchCapture();
    latchPad(unscaledDelta);
    // Indices are left, right, up, down. This runs after latchCapture(), so a captured key does
    // not turn the look.
    auto held = [&](std::size_t i) { return controlHeld(lookControls_[i]) ? 1.0f : 0.0f; };
    keyLook_ = Vec2(held(1) - held(0), held(2) - held(3)) *
               (kPadLookPixels * kMouseAxisScale * std::max(0.0f, unscaledDelta));

    auto smooth = [&](float& axis, float raw) {
        // Reversing drops the axis to 0 before it moves: at 0.6 with the opposite key down and a
        // 0.02 s frame, it becomes 0 and then -0.06.
        if (raw != 0 && axis != 0 && std::signbit(raw) != std::signbit(axis)) axis = 0;
        float rate = raw != 0 ? kAxisSensitivity : kAxisGravity;
        axis = approach(axis, raw, rate * std::max(0.0f, unscaledDelta));
    };
    smooth(horizontal_, getAxisRaw("Horizontal"));
    smooth(vertical_, getAxisRaw("Vertical"));

    touches_.clear();
    if (touchEmulation_) {
        const std::size_t left = index(MouseButton::Left);
        bool down = mouseCurrent_[left], was = mousePrevious_[left];
        // The frame after the last held one still gets a touch, which carries the Ended phase.
        if (down || was) {
            Touch t;
            t.fingerId = 0;
            t.position = mousePosition_;
            t.deltaPosition = was ? mousePosition_ - previousPosition_ : Vec2(0);
            if (down && !was) {
                t.phase = TouchPhase::Began;
            } else if (!down) {
                t.phase = TouchPhase::Ended;
            } else {
                t.phase = t.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
            // A fed finger 0 also suppresses the emulated touch in the frame it ends, because its
            // entry is erased only in the loop below.
            if (pendingFingers_.count(0) == 0) touches_.push_back(t);
        }
    }
    for (auto it = pendingFingers_.begin(); it != pendingFingers_.end();) {
        const int id = it->first;
        const FedFinger& fed = it->second;
        auto was = fingersDown_.find(id);
        Touch t;
        t.fingerId = id;
        t.position = fed.position;
        t.deltaPosition = was != fingersDown_.end() ? fed.position - was->second : Vec2(0);
        if (fed.down) {
            if (was == fingersDown_.end()) {
                t.phase = TouchPhase::Began;
            } else {
                t.phase = t.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
            // Overwrites the position that `was` points to, so the movement has to be computed
            // before this.
            fingersDown_[id] = fed.position;
            touches_.push_back(t);
            ++it;
            continue;
        }
        if (was != fingersDown_.end()) {
            t.phase = TouchPhase::Ended;
            touches_.push_back(t);
            fingersDown_.erase(was);
        }
        // Lifted fingers leave both maps, so the same id starts again with Began. erase() returns
        // the next iterator; `fed` is invalid from here on.
        it = pendingFingers_.erase(it);
    }
}

}  // namespace engine
