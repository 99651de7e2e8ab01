/*
 * Steps through the key tracks of one controller state at a time and writes the resulting pose to
 * the object's transform. awake() records the rest pose and fills in the parameters, then starts
 * the default state. play(), a matching transition in setBool() and the end of a state in update()
 * all lead into enter(), which rewinds the clock, counts the start and poses the object at once
 * through apply(). update() then moves the clock on and calls apply() again.
 */
#include "kits/effects/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace kits::effects {

namespace {
// The track's value at `time`; `rest` when the track is empty.
engine::Vec3 sample(const std::vector<AnimationKey>& keys, float time, engine::Vec3 rest) {
    if (keys.empty()) return rest;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            // Relies on keys in time order: the earlier ones were passed, so `time` lies after
            // keys[i - 1]. Between scale 1 at 0 s and 1.25 at 0.08 s, time 0.04 gives f = 0.5 and
            // a scale of 1.125. Two keys at the same time make a jump: the first counts at that
            // time, the second right after it.
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return glm::mix(keys[i - 1].value, keys[i].value, f);
        }
    }
    return keys.back().value;
}
}  // namespace

// Copies the settings only. State, clock, rest pose, parameter values, play counts and past
// warnings start fresh, so a copy takes its own rest pose in awake().
Animator::Animator(const Animator& other)
    : engine::Cloneable<Animator>(other),
      controller(other.controller),
      speed(other.speed),
      unscaledTime(other.unscaledTime) {}

void Animator::awake() {
    restScale_ = transform().localScale();
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    restTaken_ = true;
    for (const auto& p : controller.parameters) {
        bool known = std::any_of(values_.begin(), values_.end(),
                                 [&](const AnimatorParameter& v) { return v.name == p.name; });
        // A value set before awake() wins over the controller's default.
        if (!known) values_.push_back(p);
    }
    // A state already chosen by play() is kept.
    if (state_.empty() && !controller.defaultState.empty()) enter(controller.defaultState);
}

void Animator::warnOnce(const std::string& what) {
    if (warned_.insert(what).second)
        engine().log().warning("Animator on " + objectName() + ": " + what);
}

void Animator::play(std::string_view state) {
    std::string name(state);
    if (controller.state(name) == nullptr) {
        warnOnce("unknown state \"" + name + "\"");
        return;
    }
    enter(name);
}

void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    auto it =
        std::find_if(plays_.begin(), plays_.end(), [&](const auto& p) { return p.first == state; });
    if (it == plays_.end()) {
        plays_.emplace_back(state, 1);
    } else {
        ++it->second;
    }
    apply();
}

int Animator::playCount(std::string_view state) const {
    for (const auto& [name, count] : plays_) {
        if (name == state) return count;
    }
    return 0;
}

void Animator::setBool(std::string_view parameter, bool value) {
    auto it = std::find_if(values_.begin(), values_.end(),
                           [&](const AnimatorParameter& p) { return p.name == parameter; });
    bool declared = std::any_of(controller.parameters.begin(), controller.parameters.end(),
                                [&](const AnimatorParameter& p) { return p.name == parameter; });
    if (!declared) warnOnce("unknown parameter \"" + std::string(parameter) + "\"");
    if (it == values_.end()) {
        values_.push_back({std::string(parameter), value});
    } else {
        it->value = value;
    }
    if (!declared) return;
    for (const auto& t : controller.transitions) {
        if (t.parameter != parameter || t.value != value) continue;
        // With an empty `from`, a target that is already playing is not restarted; a named `from`
        // must be the current state. The first match ends the search, so the order of transitions
        // decides.
        if (t.from.empty() ? t.to == state_ : t.from != state_) continue;
        enter(t.to);
        return;
    }
}

bool Animator::getBool(std::string_view parameter) const {
    for (const auto& p : values_) {
        if (p.name == parameter) return p.value;
    }
    return false;
}

void Animator::update() {
    const AnimatorState* state = controller.state(state_);
    // A state without keys only puts the rest pose back when it starts, so code may
    // move the object meanwhile.
    if (state == nullptr || state->length() == 0) return;
    const auto& time = engine().time();
    float dt = (unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed;
    if (!(dt > 0)) return;
    time_ += dt;
    float length = state->length();
    if (time_ >= length) {
        if (state->loop && length > 0) {
            // Keeps the overshoot so that a loop holds its pace: length 0.5 and time 0.6 go on at
            // 0.1.
            time_ = std::fmod(time_, length);
        } else if (!state->next.empty() && controller.state(state->next) != nullptr) {
            enter(state->next);
            return;
        } else {
            time_ = length;
        }
    }
    apply();
}

void Animator::apply() {
    const AnimatorState* state = controller.state(state_);
    if (state == nullptr || !restTaken_) return;
    engine::Transform& t = transform();
    // Each call builds on the stored rest pose, not on the current transform, so offsets do not
    // add up from frame to frame.
    t.setLocalScale(restScale_ * sample(state->scale, time_, engine::Vec3(1)));
    t.setLocalPosition(restPosition_ + sample(state->position, time_, engine::Vec3(0)));
    t.setLocalRotation(restRotation_ *
                       engine::quatFromEulerDegrees(sample(state->euler, time_, engine::Vec3(0))));
}

}  // namespace kits::effects
