#pragma once
// AnimatorController: the data an Animator plays: named states, boolean parameters
// and the transitions between states that the parameters drive.
//
// A state animates its object's transform relative to the rest pose the animator
// took when it came to life: `scale` multiplies the rest scale, `position` is added
// to the rest local position, `euler` (degrees) turns from the rest rotation. Each
// track is a list of keys (time in seconds, value), linearly interpolated; a state
// without a track for a property leaves it at rest. A state lasts until its last
// key; then it loops, moves on to `next`, or holds its last pose.
//
// Transitions: whenever a boolean parameter is set, the first transition whose
// parameter and value match and whose `from` is the current state (or empty: any
// other state) starts its `to` state.
//
// JSON form (fromJson / toJson):
//   { "defaultState": "Idle",
//     "parameters": { "start": false },
//     "states": [ { "name": "add", "next": "Idle", "loop": false,
//                   "scale": [[0, [1,1,1]], [0.08, [1.25,1.25,1]], [0.2, [1,1,1]]] } ],
//     "transitions": [ { "from": "", "to": "Raised", "parameter": "start", "value": true } ] }

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kits::effects {

struct AnimationKey {
    float time = 0;
    engine::Vec3 value{0};
};

struct AnimatorState {
    std::string name;
    std::vector<AnimationKey> scale;
    std::vector<AnimationKey> position;
    std::vector<AnimationKey> euler;
    bool loop = false;
    std::string next;  // after a non-looping state ends; empty: hold the last pose

    // The time of the last key of any track (0 for a state without keys).
    float length() const;
};

struct AnimatorTransition {
    std::string from;  // empty: from any other state
    std::string to;
    std::string parameter;
    bool value = true;
};

struct AnimatorParameter {
    std::string name;
    bool value = false;
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* state(std::string_view name) const;

    // Throws nlohmann::json::exception (or std::invalid_argument with the reason) for
    // malformed data.
    static AnimatorController fromJson(const nlohmann::json& data);
    nlohmann::json toJson() const;

    // The score display's pop: state "add" scales the display up by `strength`
    // (1.25: a quarter) and back within 0.25 seconds, then returns to "Idle".
    static AnimatorController scorePop(float strength = 1.25f);
    // The hand: boolean parameter "start"; true raises it into view from `lowered`
    // (an offset below the rest pose) over 0.15 seconds (state "Raised"), false
    // lowers it again (state "Lowered", the default).
    static AnimatorController handStart(engine::Vec3 lowered = engine::Vec3(0, -0.3f, 0));
};

}  // namespace kits::effects
