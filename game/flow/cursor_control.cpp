/*
 * Turns the panels' stop and resume calls into one reason held by GameStop, which settles their
 * combined effect.
 */
#include "game/flow/cursor_control.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/game_stop.h"
#include "game/flow/pause_game.h"
#include "kits/fps/camera_look.h"

void CursorControl::StopGame() {
    GameStop::of(engine()).open(StopReason::Stopped);
}

void CursorControl::PlayGame() {
    GameStop& stop = GameStop::of(engine());
    // Comes before the reason is lifted, so that resuming after a finished level does not bring
    // the pause key back.
    if (isFinishGame) stop.keepPauseKeyOff();
    stop.close(StopReason::Stopped);
    startRoutine(cursorCheck());
}

engine::Routine CursorControl::cursorCheck() {
    co_await engine::WaitSeconds{kCursorCheckSeconds};
    GameStop::of(engine()).apply();
}

void CursorControl::remapRefs(const engine::RefRemapper& remap) {
    remap(cameraLook);
    remap(pauseGame);
    remap(uiItems);
}
