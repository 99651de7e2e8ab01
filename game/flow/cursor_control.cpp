/*
 * Freezes and resumes play as a pair of calls, with a delayed cursor check after resuming. Each
 * call sets time scale, audio and look outright; no earlier value is saved or restored. Once the
 * finish flag is set from outside, resuming leaves the pause component as it is.
 */
#include "game/flow/cursor_control.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"
#include "game/flow/pause_game.h"
#include "kits/fps/camera_look.h"

void CursorControl::StopGame() {
    if (PauseGame* pause = pauseGame.get()) pause->setEnabled(false);
    engine::audioListener(engine()).pause = true;
    ShowFreeCursor(engine().cursor());
    engine().time().setTimeScale(0);
    if (kits::fps::CameraLook* look = cameraLook.get()) look->setEnabled(false);
}

void CursorControl::PlayGame() {
    engine::audioListener(engine()).pause = false;
    // Audio is already running again here, while time scale, look and pause key keep the state
    // they had.
    if (engine::GameObject* items = uiItems.get(); items != nullptr && items->activeSelf()) return;
    engine().time().setTimeScale(1);
    if (kits::fps::CameraLook* look = cameraLook.get()) look->setEnabled(true);
    if (!isFinishGame) {
        if (PauseGame* pause = pauseGame.get()) pause->setEnabled(true);
    }
    // Started after the time scale is back at 1, because the check waits in game time.
    startRoutine(cursorCheck());
}

engine::Routine CursorControl::cursorCheck() {
    co_await engine::WaitSeconds{kCursorCheckSeconds};
    if (IsMobileDevice() || isFinishGame) co_return;
    PauseGame* pause = pauseGame.get();
    if (pause != nullptr && !pause->enabled()) HideLockedCursor(engine().cursor());
}

void CursorControl::remapRefs(const engine::RefRemapper& remap) {
    remap(cameraLook);
    remap(pauseGame);
    remap(uiItems);
}
