#include "game/construction/pause_game_construct.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/construction/free_fly_camera.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"
#include "game/flow/interstitial_gate.h"
#include "game/flow/key_bindings.h"

void PauseGameConstruct::update() {
    if (ActionDown(engine(), PlayerAction::Pause) ||
        engine().input().getPadButtonDown(engine::GamepadButton::Start))
        PauseControl();
}

void PauseGameConstruct::PauseControl() {
    isPause = !isPause;
    if (panelPause) panelPause->setActive(isPause);
    if (isPause) {
        ShowFreeCursor(engine().cursor());
        if (cameraLook) cameraLook->setEnabled(false);
        engine().time().setTimeScale(0);
    } else {
        if (cameraLook) cameraLook->setEnabled(true);
        engine().time().setTimeScale(1);
        if (!IsMobileDevice()) HideLockedCursor(engine().cursor());
    }
    RequestGatedInterstitial(engine());
}

void PauseGameConstruct::remapRefs(const engine::RefRemapper& remap) {
    remap(panelPause);
    remap(cameraLook);
}
