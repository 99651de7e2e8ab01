#include "game/construction/pause_game_construct.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/construction/free_fly_camera.h"
#include "game/flow/game_stop.h"
#include "game/flow/interstitial_gate.h"
#include "game/flow/key_bindings.h"
#include "game/flow/settings_panel.h"

void PauseGameConstruct::awake() {
    GameStop::of(engine()).addPauseKey(*this);
}

void PauseGameConstruct::update() {
    if (const SettingsPanel* settings = settingsPanel.get();
        settings != nullptr && settings->holdsPauseKey())
        return;
    if (ActionDown(engine(), PlayerAction::Pause) ||
        engine().input().getPadButtonDown(engine::GamepadButton::Start))
        PauseControl();
}

void PauseGameConstruct::PauseControl() {
    isPause = !isPause;
    if (panelPause) panelPause->setActive(isPause);
    // The free-fly camera turns with the raw mouse, so it is switched off by hand; the
    // time scale, the cursor and the player's look follow the Pause reason.
    if (cameraLook) cameraLook->setEnabled(!isPause);
    GameStop::of(engine()).set(StopReason::Pause, isPause);
    RequestGatedInterstitial(engine());
}

void PauseGameConstruct::remapRefs(const engine::RefRemapper& remap) {
    remap(panelPause);
    remap(cameraLook);
    remap(settingsPanel);
}
