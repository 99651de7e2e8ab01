#include "game/flow/pause_game.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"
#include "game/flow/interstitial_gate.h"
#include "game/flow/key_bindings.h"
#include "kits/fps/camera_look.h"

void PauseGame::update() {
    // The pause key, or the gamepad's Start.
    if (ActionDown(engine(), PlayerAction::Pause) ||
        engine().input().getPadButtonDown(engine::GamepadButton::Start))
        PauseControl();
}

void PauseGame::PauseControl() {
    isPause = !isPause;
    if (engine::GameObject* panel = panelPause.get()) panel->setActive(isPause);
    kits::fps::CameraLook* look = cameraLook.get();
    if (isPause) {
        ShowFreeCursor(engine().cursor());
        if (look != nullptr) look->setEnabled(false);
        engine().time().setTimeScale(0);
    } else {
        if (look != nullptr) look->setEnabled(true);
        engine().time().setTimeScale(1);
        if (!IsMobileDevice()) HideLockedCursor(engine().cursor());
    }
    RequestGatedInterstitial(engine());
}

void PauseGame::LoadLevel(const std::string& level) {
    ShowFreeCursor(engine().cursor());
    engine().time().setTimeScale(1);
    engine().scenes().loadScene(level);
}

void PauseGame::remapRefs(const engine::RefRemapper& remap) {
    remap(panelPause);
    remap(cameraLook);
}
