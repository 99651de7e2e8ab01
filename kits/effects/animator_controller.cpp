/*
 * Looks up the states of an animation controller, converts the controller to and from JSON, and
 * builds two ready-made ones. fromJson() reads parameters, states and transitions in turn and
 * checks the names they refer to at the end, when all states are known. Key tracks pass through
 * keysFromJson(), which enforces the time order that length() and the animator's sampling depend
 * on. toJson() writes the same layout back.
 */
#include "kits/effects/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace kits::effects {

namespace {
float lastKey(const std::vector<AnimationKey>& keys) {
    // The last key counts as the latest, which holds only while key times do not decrease.
    return keys.empty() ? 0.0f : keys.back().time;
}

// `where` names the state and track in the error text, such as "add.scale". An empty array gives
// an empty track, which leaves the property at rest.
std::vector<AnimationKey> keysFromJson(const nlohmann::json& data, const std::string& where) {
    std::vector<AnimationKey> keys;
    for (const auto& entry : data) {
        if (!entry.is_array() || entry.size() != 2 || !entry[1].is_array() ||
            entry[1].size() != 3) {
            throw std::invalid_argument(where + ": a key is [time, [x, y, z]]");
        }
        AnimationKey key;
        key.time = entry[0].get<float>();
        key.value = engine::Vec3(entry[1][0].get<float>(), entry[1][1].get<float>(),
                                 entry[1][2].get<float>());
        // Equal times pass and make the value jump; only a step back in time is refused.
        if (!keys.empty() && key.time < keys.back().time) {
            throw std::invalid_argument(where + ": key times must not decrease");
        }
        keys.push_back(key);
    }
    return keys;
}

nlohmann::json keysToJson(const std::vector<AnimationKey>& keys) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& key : keys) out.push_back({key.time, {key.value.x, key.value.y, key.value.z}});
    return out;
}
}  // namespace

float AnimatorState::length() const {
    // Tracks may end at different times; a shorter one holds its last value until the longest is
    // done.
    return std::max({lastKey(scale), lastKey(position), lastKey(euler)});
}

const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const auto& s : states) {
        // The pointer leads into `states`, so it must not be kept across a change to that vector.
        // Of two states with the same name the first is found.
        if (s.name == name) return &s;
    }
    return nullptr;
}

AnimatorController AnimatorController::fromJson(const nlohmann::json& data) {
    AnimatorController c;
    c.defaultState = data.value("defaultState", std::string());
    if (data.contains("parameters")) {
        for (const auto& [name, value] : data.at("parameters").items()) {
            c.parameters.push_back({name, value.get<bool>()});
        }
    }
    for (const auto& s : data.value("states", nlohmann::json::array())) {
        AnimatorState state;
        state.name = s.at("name").get<std::string>();
        state.loop = s.value("loop", false);
        state.next = s.value("next", std::string());
        if (s.contains("scale")) state.scale = keysFromJson(s.at("scale"), state.name + ".scale");
        if (s.contains("position"))
            state.position = keysFromJson(s.at("position"), state.name + ".position");
        if (s.contains("euler")) state.euler = keysFromJson(s.at("euler"), state.name + ".euler");
        c.states.push_back(std::move(state));
    }
    for (const auto& t : data.value("transitions", nlohmann::json::array())) {
        AnimatorTransition transition;
        transition.from = t.value("from", std::string());
        transition.to = t.at("to").get<std::string>();
        transition.parameter = t.at("parameter").get<std::string>();
        transition.value = t.value("value", true);
        c.transitions.push_back(std::move(transition));
    }
    // Transitions may name any state in the list, so this waits until all are read. A state's
    // `next` is not checked here: when it names no state, Animator::update() holds the last pose.
    for (const auto& t : c.transitions) {
        if (c.state(t.to) == nullptr)
            throw std::invalid_argument("transition to unknown state \"" + t.to + "\"");
    }
    if (!c.defaultState.empty() && c.state(c.defaultState) == nullptr) {
        throw std::invalid_argument("unknown default state \"" + c.defaultState + "\"");
    }
    return c;
}

nlohmann::json AnimatorController::toJson() const {
    nlohmann::json out;
    out["defaultState"] = defaultState;
    out["parameters"] = nlohmann::json::object();
    for (const auto& p : parameters) out["parameters"][p.name] = p.value;
    out["states"] = nlohmann::json::array();
    for (const auto& s : states) {
        nlohmann::json js{{"name", s.name}, {"loop", s.loop}, {"next", s.next}};
        // Empty tracks are left out; fromJson() reads a missing track as an empty one.
        if (!s.scale.empty()) js["scale"] = keysToJson(s.scale);
        if (!s.position.empty()) js["position"] = keysToJson(s.position);
        if (!s.euler.empty()) js["euler"] = keysToJson(s.euler);
        out["states"].push_back(js);
    }
    out["transitions"] = nlohmann::json::array();
    for (const auto& t : transitions) {
        out["transitions"].push_back(
            {{"from", t.from}, {"to", t.to}, {"parameter", t.parameter}, {"value", t.value}});
    }
    return out;
}

AnimatorController AnimatorController::scorePop(float strength) {
    AnimatorController c;
    c.defaultState = "Idle";
    // Without keys this state has length 0: entering it restores the rest pose once, then update()
    // leaves the transform alone.
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState add;
    add.name = "add";
    add.next = "Idle";
    engine::Vec3 big(strength, strength, 1);
    // Grows in 0.08 s and shrinks over the remaining 0.17 s; z stays at 1.
    add.scale = {{0, engine::Vec3(1)}, {0.08f, big}, {0.25f, engine::Vec3(1)}};
    c.states = {idle, add};
    return c;
}

AnimatorController AnimatorController::handStart(engine::Vec3 lowered) {
    AnimatorController c;
    c.defaultState = "Lowered";
    c.parameters = {{"start", false}};
    AnimatorState low;
    low.name = "Lowered";
    // As the default state this plays at once: the object slides from its rest pose to `lowered`,
    // then holds there because neither `loop` nor `next` is set.
    low.position = {{0, engine::Vec3(0)}, {0.15f, lowered}};
    AnimatorState raised;
    raised.name = "Raised";
    raised.position = {{0, lowered}, {0.15f, engine::Vec3(0)}};
    c.states = {low, raised};
    // The empty `from` lets each value act from the other state, while setting the same value
    // again does not restart the movement.
    c.transitions = {{"", "Raised", "start", true}, {"", "Lowered", "start", false}};
    return c;
}

}  // namespace kits::effects
