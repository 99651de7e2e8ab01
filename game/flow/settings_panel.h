#pragma once
// The settings panel, reached from the menu's and the pause panel's "SettingsButton":
// master volume, look sensitivity, render scale, invert look, full screen, vertical
// sync, graphics quality (Low / Medium / High / Auto), key bindings and "Reset to
// defaults", in the game's look and the current language. Every change is applied at
// once and stored by PlayerSettings (player_settings.h).
//
// Object names scripts use: "SettingsPanel", "VolumeSlider", "SettingsSensitivitySlider",
// "RenderScaleSlider", "InvertLookToggle", "FullScreenToggle", "VSyncToggle",
// "QualityLow", "QualityMedium", "QualityHigh", "QualityAuto", "SoftwareHint",
// "BindingsButton", "ResetSettingsButton", "SettingsBackButton"; the bindings panel
// "BindingsPanel" with a button "Bind" + action name per action ("BindArm",
// "BindWalkForward", ... showing the bound key in its text "BindArmKey", ...), "BindingsMessage"
// and "BindingsBackButton".
//
// Full screen is shown on desktop and in the browser; vertical sync and the key
// bindings on desktop only; phones get volume, sensitivity, render scale, invert look
// and quality.
//
// Escape, the pause key (wherever it is bound) and the pad's B, Back and Start close
// the bindings panel, then the settings panel, back to what it stands in for (the
// pause panel or the menu); hiding `closeWith` (resuming play) closes it too. While the
// panel is open, and in the frame it closed, the pause components leave the pause key
// alone (holdsPauseKey()), so that press does not resume play as well.
//
// Rebinding: a tap on a binding's button waits for the next key or mouse button (the
// button reads "..."); that press goes to nothing else. Escape or the pad's B cancels;
// for the pause action Escape binds the pause back to Escape (its usual key) and B
// cancels. Delete leaves a look action without a key. A key another action of the
// same view uses is refused with a message, and the binding stays.
// After each change every localized text of the scene is written again, so hints that
// name a key follow the binding.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/flow/key_bindings.h"

namespace engine {
class Button;
class Engine;
class Slider;
class Text;
class Toggle;
}  // namespace engine
namespace kits::fps {
class CameraLook;
}
class PlayerSettings;

class SettingsPanel : public engine::Cloneable<SettingsPanel> {
  public:
    engine::ObjectRef panel;
    engine::ObjectRef bindingsPanel;
    engine::ObjectRef settingsBox;  // hidden while the bindings panel is open
    // The panel closes when this one is hidden (the pause panel, when play resumes).
    engine::ObjectRef closeWith;
    // What the panel stands in for while it is open (the menu, the pause panel's box).
    engine::ObjectRef hideWhileOpen;
    engine::Ref<PlayerSettings> settings;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::Slider> renderScaleSlider;
    engine::Ref<engine::Toggle> fullScreenToggle;
    engine::Ref<engine::Toggle> vsyncToggle;
    engine::Ref<engine::Toggle> invertLookToggle;
    std::array<engine::Ref<engine::Button>, 4> qualityButtons;  // Low, Medium, High, Auto
    struct BindingRow {
        PlayerAction action = PlayerAction::Arm;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> key;
    };
    std::vector<BindingRow> rows;
    engine::Ref<engine::Text> bindingsMessage;

    void Open();
    void Close();
    void OpenBindings();
    void CloseBindings();
    void ChooseQuality(int quality);
    void ResetToDefaults();
    // Waits for the key of rows[row].
    void StartRebind(int row);

    bool isOpen() const;
    // Open, or closed during this frame: the key that closed it is spent.
    bool holdsPauseKey() const;
    // The row waiting for its key, if any.
    std::optional<int> waitingRow() const { return waiting_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    void refresh();
    void refreshRows();
    // Binds the captured key or button to the waiting row (none: the wait was given up).
    void finishRebind(const std::optional<engine::CapturedInput>& captured);
    std::optional<int> waiting_;
    std::int64_t closedFrame_ = -1;
};

// Builds the panel (hidden) and its bindings panel on `canvas`, over everything else
// drawn there so far, with its SettingsPanel component driving `settings`; `look` (may
// be null) receives the sensitivity.
SettingsPanel& buildSettingsPanel(engine::Engine& engine, engine::GameObject& canvas,
                                  PlayerSettings& settings, kits::fps::CameraLook* look);

// The text a hint shows for a binding: the key's name, or the mouse button in words.
std::string bindingLabel(engine::Engine& engine, const KeyBinding& binding);
