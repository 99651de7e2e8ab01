#pragma once
// CursorControl: stops and resumes the game for the scene's panels, and remembers that
// the level is finished.
//
// StopGame: pause key off, audio paused, cursor shown and free, time scale 0, look off.
// PlayGame: audio on again; unless the bomb inventory is shown (it keeps the game
// stopped): time scale 1, look on, the pause key on again unless the level is finished,
// and one second of game time later a cursor check that hides and locks the cursor on
// desktop if the level is not finished and something has switched the pause key off
// again in the meantime.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace kits::fps {
class CameraLook;
}
class PauseGame;

class CursorControl : public engine::Cloneable<CursorControl> {
  public:
    static constexpr float kCursorCheckSeconds = 1.0f;

    engine::Ref<kits::fps::CameraLook> cameraLook;
    // Set by the finish sequence; never cleared in the scene.
    bool isFinishGame = false;
    engine::Ref<PauseGame> pauseGame;
    // The bomb inventory panel: while it is shown PlayGame does not resume play.
    engine::ObjectRef uiItems;

    void StopGame();
    void PlayGame();

    void remapRefs(const engine::RefRemapper& remap) override;

  private:
    engine::Routine cursorCheck();
};
