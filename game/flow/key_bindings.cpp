/*
 * Turns a table of default bindings and the player's stored changes into one current binding per
 * action, and passes the result to localized texts and input axes. reload(), rebind() and reset()
 * change the bindings; a change raises version_ and ends in announce(), which pushes placeholders,
 * axis keys and look controls out again. update() repeats that push when the last used device
 * changes, so texts switch between key and gamepad names. The name functions convert between
 * bindings and the strings kept in the preference. ActionDown and ActionHeld look up the current
 * binding on each call.
 */
#include "game/flow/key_bindings.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "kits/localization/localization.h"

namespace {

using engine::Key;
using engine::MouseButton;

// One row of the action table: the name, used both in the stored preference and as the placeholder
// in texts, the default binding and the views as bits.
struct ActionInfo {
    std::string_view name;
    KeyBinding binding;
    // The views it works in: 1 walking (levels and the sandbox's player view),
    // 2 the sandbox's construction view. Actions sharing a view cannot share a key.
    int views;
};

constexpr int kWalking = 1;
constexpr int kConstructing = 2;

// Rows stand in the order of PlayerAction, since info() and the loops index by its value; a new
// action needs its row at the same place. The names are also the keys of the stored JSON, so
// renaming one loses the player's binding for it. build and walkIn may both default to B, as their
// views share no bit (1 & 2 is 0).
const std::array<ActionInfo, kActionCount>& actions() {
    static const std::array<ActionInfo, kActionCount> table = {{
        {"walkForward", Key::W, kWalking | kConstructing},
        {"walkBack", Key::S, kWalking | kConstructing},
        {"walkLeft", Key::A, kWalking | kConstructing},
        {"walkRight", Key::D, kWalking | kConstructing},
        {"lookLeft", Unbound{}, kWalking | kConstructing},
        {"lookRight", Unbound{}, kWalking | kConstructing},
        {"lookUp", Unbound{}, kWalking | kConstructing},
        {"lookDown", Unbound{}, kWalking | kConstructing},
        {"grab", MouseButton::Right, kWalking},
        {"throw", MouseButton::Left, kWalking},
        {"arm", Key::E, kWalking},
        {"shop", Key::I, kWalking},
        {"pause", Key::Escape, kWalking | kConstructing},
        {"build", Key::B, kWalking},
        {"walkIn", Key::B, kConstructing},
        {"clear", Key::C, kConstructing},
        {"topUp", Key::T, kWalking | kConstructing},
    }};
    return table;
}

// What a text names for an action while the gamepad is in use (nothing where the pad
// has no button of its own for it; the left stick stands for all four walking keys).
std::optional<std::string_view> padButtonText(PlayerAction a) {
    switch (a) {
        case PlayerAction::WalkForward:
            return "PadLeftStick";
        case PlayerAction::LookLeft:
            return "PadRightStick";
        case PlayerAction::WalkBack:
        case PlayerAction::WalkLeft:
        case PlayerAction::WalkRight:
        case PlayerAction::LookRight:
        case PlayerAction::LookUp:
        case PlayerAction::LookDown:
            return "";
        case PlayerAction::Grab:
            return "LT";
        case PlayerAction::Throw:
            return "RT";
        case PlayerAction::Arm:
            return "X";
        case PlayerAction::Shop:
            return "Y";
        case PlayerAction::Pause:
            return "Start";
        case PlayerAction::Build:
        case PlayerAction::WalkIn:
            return "B";
        case PlayerAction::Clear:
            return "Back";
        case PlayerAction::TopUp:
            return "Y";
        default:
            // With no pad text, announce() falls back to the binding's own text.
            return std::nullopt;
    }
}

const ActionInfo& info(PlayerAction a) {
    return actions()[static_cast<std::size_t>(a)];
}

}  // namespace

std::string_view actionName(PlayerAction action) {
    return info(action).name;
}

std::optional<PlayerAction> actionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (actions()[i].name == name) return static_cast<PlayerAction>(i);
    }
    return std::nullopt;
}

KeyBinding defaultBinding(PlayerAction action) {
    return info(action).binding;
}

std::optional<std::string> padLabel(PlayerAction action) {
    const auto text = padButtonText(action);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string bindingName(const KeyBinding& binding) {
    if (const auto* key = std::get_if<Key>(&binding)) return std::string(engine::keyName(*key));
    const auto* button = std::get_if<MouseButton>(&binding);
    // Neither key nor mouse button: an unbound action, stored as "None" so that the choice
    // survives a reload.
    if (button == nullptr) return "None";
    switch (*button) {
        case MouseButton::Left:
            return "LeftMouse";
        case MouseButton::Right:
            return "RightMouse";
        default:
            return "MiddleMouse";
    }
}

// For display, unlike bindingName(), whose result is stored: Escape shortens to Esc, an unbound
// action shows a dash, and the left mouse button becomes KeyLeftMouse.
std::string bindingText(const KeyBinding& binding) {
    if (binding == KeyBinding{Key::Escape}) return "Esc";
    if (std::holds_alternative<Unbound>(binding)) return "-";
    return std::holds_alternative<Key>(binding) ? bindingName(binding)
                                                : "Key" + bindingName(binding);
}

// The reverse of bindingName(): mouse and unbound names are tried first, then the engine's key
// names; an unknown name gives nullopt, not Unbound.
std::optional<KeyBinding> bindingFromName(std::string_view name) {
    static const std::array<std::pair<std::string_view, KeyBinding>, 4> kNamed = {{
        {"LeftMouse", MouseButton::Left},
        {"RightMouse", MouseButton::Right},
        {"MiddleMouse", MouseButton::Middle},
        {"None", Unbound{}},
    }};
    for (const auto& [named, binding] : kNamed) {
        if (named == name) return binding;
    }
    if (auto key = engine::keyFromName(name)) return KeyBinding{*key};
    return std::nullopt;
}

KeyBindings::KeyBindings(engine::Engine& engine) : engine_(engine) {
    reload();
}

void KeyBindings::reload() {
    // Defaults go in first, so an action absent from the stored object, or with an unreadable
    // entry, keeps its usual key.
    for (std::size_t i = 0; i < kActionCount; ++i) bindings_[i] = actions()[i].binding;
    engine::PreferenceStore& prefs = engine_.prefs();
    if (prefs.hasKey(kPreference)) {
        // Without exceptions, malformed text parses to a discarded value, which is not an object
        // and so takes the warning branch.
        nlohmann::json stored = nlohmann::json::parse(prefs.getString(kPreference), nullptr,
                                                      /*allow_exceptions=*/false);
        if (!stored.is_object()) {
            engine_.log().warning(
                "The stored key bindings are not a JSON object; the usual keys "
                "are used.");
        } else {
            for (const auto& [name, value] : stored.items()) {
                auto action = actionFromName(name);
                auto binding =
                    value.is_string() ? bindingFromName(value.get<std::string>()) : std::nullopt;
                if (!action || !binding) {
                    engine_.log().warning("Stored key binding ignored: " + name + " = " +
                                          value.dump());
                    continue;
                }
                bindings_[index(*action)] = *binding;
            }
        }
    }
    ++version_;
    announce();
}

std::string KeyBindings::Refusal::text() const {
    if (takenBy)
        return bindingName(binding) + " is already used for " + std::string(actionName(*takenBy));
    return bindingName(binding) + " is kept for " +
           (binding == KeyBinding{Key::F11} ? "full screen" : "screenshots");
}

std::optional<KeyBindings::Refusal> KeyBindings::rebind(PlayerAction action,
                                                        const KeyBinding& binding) {
    if (binding == KeyBinding{Key::F11} || binding == KeyBinding{Key::F12})
        return Refusal{binding, std::nullopt};
    for (std::size_t i = 0; i < kActionCount; ++i) {
        // The action's own binding is no clash, and several actions may be unbound at once.
        if (static_cast<PlayerAction>(i) == action || bindings_[i] != binding ||
            std::holds_alternative<Unbound>(binding))
            continue;
        // Sharing a key matters only where views overlap: clear (2) may take E beside arm (1), as
        // 2 & 1 is 0, while topUp (3) may not, as 3 & 1 is 1.
        if ((actions()[i].views & info(action).views) != 0)
            return Refusal{binding, static_cast<PlayerAction>(i)};
    }
    bindings_[index(action)] = binding;
    store();
    return std::nullopt;
}

void KeyBindings::reset() {
    for (std::size_t i = 0; i < kActionCount; ++i) bindings_[i] = actions()[i].binding;
    // The preference is removed rather than filled with defaults, so the next reload finds no key
    // and the table applies.
    engine_.prefs().deleteKey(kPreference);
    ++version_;
    announce();
}

void KeyBindings::store() {
    nlohmann::json out = nlohmann::json::object();
    // Every action is written, defaults included, so a later change of the table does not reach a
    // player with stored bindings until reset().
    for (std::size_t i = 0; i < kActionCount; ++i)
        out[std::string(actions()[i].name)] = bindingName(bindings_[i]);
    engine_.prefs().setString(kPreference, out.dump());
    ++version_;
    announce();
}

void KeyBindings::update() {
    const engine::InputDevice device = engine_.input().lastDevice();
    // announce() sets all placeholders and refreshes the texts, so it runs on a change of device
    // and not in each frame. version_ stays as it is, since no binding changed.
    if (device == shownDevice_) return;
    shownDevice_ = device;
    announce();
}

void KeyBindings::announce() {
    // Texts that name a key say "{arm}" and the like: they follow the binding, or
    // name the gamepad's button while the pad is in use.
    auto& words = kits::localization::Localization::of(engine_);
    const bool pad = shownDevice_ == engine::InputDevice::Gamepad;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const auto padText = pad ? padLabel(static_cast<PlayerAction>(i)) : std::nullopt;
        words.setPlaceholder(std::string(actions()[i].name),
                             padText ? std::string(*padText) : bindingText(bindings_[i]));
    }
    // Once, after all placeholders are set, so no text is refreshed with half of them old.
    words.refreshTexts();
    // The axes take keys only; a walking action bound to a mouse button walks by
    // the arrow keys alone.
    auto key = [&](PlayerAction a, Key fallback) {
        // Null for an unbound action too: with walkLeft unbound, the Left arrow fills its slot and
        // the axis keeps both directions.
        const auto* k = std::get_if<Key>(&get(a));
        return k != nullptr ? *k : fallback;
    };
    engine::Input& input = engine_.input();
    input.setAxisKeys("Horizontal", key(PlayerAction::WalkLeft, Key::Left),
                      key(PlayerAction::WalkRight, Key::Right));
    input.setAxisKeys("Vertical", key(PlayerAction::WalkBack, Key::Down),
                      key(PlayerAction::WalkForward, Key::Up));
    // Look controls take the whole binding, so mouse buttons and Unbound pass through without a
    // fallback.
    input.setLookControls({get(PlayerAction::LookLeft), get(PlayerAction::LookRight),
                           get(PlayerAction::LookUp), get(PlayerAction::LookDown)});
}

KeyBindings& Bindings(engine::Engine& engine) {
    return engine.system<KeyBindings>();
}

bool ActionDown(engine::Engine& engine, PlayerAction action) {
    return BindingDown(engine.input(), Bindings(engine).get(action));
}

bool ActionHeld(engine::Engine& engine, PlayerAction action) {
    return BindingHeld(engine.input(), Bindings(engine).get(action));
}
