/*
 * Flips the pause state on a key press or a direct call and passes it on to the listed objects,
 * the pause panel and GameStop. What pausing hid is remembered in hidden_ until the resume that
 * shows it again.
 */
#include "game/flow/pause_game.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/game_stop.h"
#include "game/flow/interstitial_gate.h"
#include "game/flow/key_bindings.h"
#include "game/flow/settings_panel.h"
#include "kits/fps/camera_look.h"

void PauseGame::awake() {
    GameStop::of(engine()).addPauseKey(*this);
}

// pauseKey is overwritten from the bindings every frame, so a rebind counts at once.
void PauseGame::update() {
    // The pause key as the player bound it, or the gamepad's Start.
    pauseKey = Bindings(engine()).get(PlayerAction::Pause);
    // The early return skips the pad's Start as well as the key.
    if (const SettingsPanel* settings = settingsPanel.get();
        settings != nullptr && settings->holdsPauseKey())
        return;
    if (BindingDown(engine().input(), pauseKey) ||
        engine().input().getPadButtonDown(engine::GamepadButton::Start))
        PauseControl();
}

void PauseGame::PauseControl() {
    isPause = !isPause;
    if (isPause) {
        for (const engine::ObjectRef& ref : hideWhilePaused) {
            engine::GameObject* object = ref.get();
            // Objects already hidden are not recorded, so resuming does not show them.
            if (object == nullptr || !object->activeSelf()) continue;
            object->setActive(false);
            hidden_.push_back(ref);
        }
    } else {
        for (const engine::ObjectRef& ref : hidden_)
            if (engine::GameObject* object = ref.get()) object->setActive(true);
        // Emptied so that the next resume shows only what its own pause hid.
        hidden_.clear();
    }
    if (engine::GameObject* panel = panelPause.get()) panel->setActive(isPause);
    GameStop::of(engine()).set(StopReason::Pause, isPause);
    RequestGatedInterstitial(engine());
}

void PauseGame::LoadLevel(const std::string& level) {
    GameStop::of(engine()).leave();
    engine().scenes().loadScene(level);
}

void PauseGame::remapRefs(const engine::RefRemapper& remap) {
    remap(panelPause);
    remap(cameraLook);
    remap(settingsPanel);
    remap(hideWhilePaused);
    remap(hidden_);
}
