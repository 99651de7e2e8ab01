#pragma once
// KeyBindings: which key or mouse button each desktop action uses, kept by the
// engine as a system (engine.system<KeyBindings>()), read from the preference
// "bindings" (one JSON object of action to key, e.g. {"arm":"R","grab":"RightMouse"})
// when first used and written back on every change. Actions missing from the stored
// object, or with a name that is no key, keep their default: the game's usual keys.
//
//   walkForward W  walkBack S  walkLeft A  walkRight D   (the arrow keys always walk)
//   lookLeft, lookRight, lookUp, lookDown: none (the mouse and the right stick look;
//                                        a bound key turns the view as the stick does)
//   grab RightMouse  throw LeftMouse  arm E  shop I  pause Escape
//   build B (back to the construction view)  walkIn B (into the town)  clear C  topUp T
//
// An action without a key is stored as "None". Two actions of the same view cannot
// share a key: rebind() refuses that with a message naming the other action, and
// refuses F11 and F12 (full screen, screenshot).
//
// version() grows with each change, so whatever shows or uses a binding can notice.
// On each change the walking keys are handed to the engine's input axes, and every
// action's key becomes the localization's placeholder of the action's name, so a
// phrase such as "Press {arm} to arm the bomb" follows the binding (mouse buttons in
// words of the current language: the phrases "KeyLeftMouse", ...); every localized
// text is written again. Texts name the gamepad's buttons instead while the pad is
// the latest input (update()).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/engine_system.h"
#include "game/destruction/key_binding.h"

namespace engine {
class Engine;
}

enum class PlayerAction {
    WalkForward,
    WalkBack,
    WalkLeft,
    WalkRight,
    LookLeft,
    LookRight,
    LookUp,
    LookDown,
    Grab,
    Throw,
    Arm,
    Shop,
    Pause,
    Build,
    WalkIn,
    Clear,
    TopUp,
    Count
};

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(PlayerAction::Count);

// "walkForward", "grab", ... (the keys of the stored JSON object).
std::string_view actionName(PlayerAction action);
std::optional<PlayerAction> actionFromName(std::string_view name);
KeyBinding defaultBinding(PlayerAction action);

// "E", "Escape", "LeftMouse", "RightMouse", "MiddleMouse", "None".
std::string bindingName(const KeyBinding& binding);
std::optional<KeyBinding> bindingFromName(std::string_view name);
// What a text shows for a binding: the key's name ("Esc" for Escape), or for a mouse
// button the name of the phrase that says it in words ("KeyRightMouse"); "-" for none.
std::string bindingText(const KeyBinding& binding);
// What a text names for the action while the gamepad is the latest input: its button
// ("X", "Start", "LT"), the stick's phrase ("PadLeftStick"), an empty text where one
// stick stands for several actions (the other walking keys), or nothing where the pad
// has no control of its own for it.
std::optional<std::string> padLabel(PlayerAction action);

class KeyBindings : public engine::EngineSystem {
  public:
    static constexpr const char* kPreference = "bindings";

    explicit KeyBindings(engine::Engine& engine);

    const KeyBinding& get(PlayerAction action) const { return bindings_[index(action)]; }
    // Why a rebinding was refused: the key is another action's (takenBy), or kept for
    // full screen or screenshots (takenBy empty).
    struct Refusal {
        KeyBinding binding;
        std::optional<PlayerAction> takenBy;
        std::string text() const;  // in English, for the log
    };
    // Binds `action` to `binding`; on refusal returns why (the binding stays).
    std::optional<Refusal> rebind(PlayerAction action, const KeyBinding& binding);
    // Every action back to its default; the preference goes.
    void reset();
    // Reads the preference again (after it changed outside).
    void reload();
    int version() const { return version_; }

    // Follows the latest input device: once a gamepad is used, the texts name its
    // buttons (X arms, Y shop, Start pause, LT grab mode, RT pick up and throw, the
    // left stick walks, the right stick looks; in the sandbox B walks in and back to
    // building, Back clears all, Y tops up); a key or the mouse brings the keys back.
    void update() override;

  private:
    static std::size_t index(PlayerAction a) { return static_cast<std::size_t>(a); }
    void store();
    void announce();

    engine::Engine& engine_;
    std::array<KeyBinding, kActionCount> bindings_;
    int version_ = 0;
    engine::InputDevice shownDevice_ = engine::InputDevice::KeyboardMouse;
};

// The engine's bindings (made on first use).
KeyBindings& Bindings(engine::Engine& engine);
// The action's binding went down in this frame / is held now.
bool ActionDown(engine::Engine& engine, PlayerAction action);
bool ActionHeld(engine::Engine& engine, PlayerAction action);
