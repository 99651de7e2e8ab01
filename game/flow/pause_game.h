#pragma once
// PauseGame: the levels' pause menu. The pause key (Escape unless rebound) or the
// pad's Start (while this component is enabled), or the pause button, toggles it; while
// the settings panel opened from the pause panel holds the pause key, the key is left
// to it (it goes back to the pause panel). Pausing shows the panel, frees and shows the cursor,
// switches the look off and stops time; resuming reverses it, and on desktop hides and
// locks the cursor again. Every toggle requests an interstitial through the gate.
//
// Panels listed in hideWhilePaused (the tutorial, larger than the pause box) are hidden
// while the pause panel is shown, if they were shown, and shown again on resuming: their
// own state (the tutorial still counts as open) is theirs and unchanged.
//
// The pause state is the Pause reason of the scene's GameStop, which derives the
// time scale, the look and the cursor from it. GameStop also switches this component
// off (and so the Escape key) while the bomb inventory is open or after StopGame.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/key_binding.h"

namespace kits::fps {
class CameraLook;
}
class SettingsPanel;

class PauseGame : public engine::Cloneable<PauseGame> {
  public:
    engine::ObjectRef panelPause;
    engine::Ref<kits::fps::CameraLook> cameraLook;
    engine::Ref<SettingsPanel> settingsPanel;
    std::vector<engine::ObjectRef> hideWhilePaused;
    // The key that toggles the pause.
    KeyBinding pauseKey = engine::Key::Escape;

    // Toggles the pause.
    void PauseControl();
    // Leaves for the scene named `level` at once, with time running again.
    void LoadLevel(const std::string& level);

    bool IsPause() const { return isPause; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;
    void update() override;

  private:
    bool isPause = false;
    std::vector<engine::ObjectRef> hidden_;  // what pausing hid, to show again
};
