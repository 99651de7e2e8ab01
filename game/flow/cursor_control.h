#pragma once
// CursorControl: stops and resumes the game for the scene's panels, and remembers that
// the level is finished.
//
// StopGame holds the Stopped reason of the scene's GameStop: pause key off, audio
// paused, cursor shown and free, time scale 0, look off. PlayGame lets it go: audio on
// again, and time, look and pause key back unless another reason (the bomb inventory)
// keeps the game stopped; after a finished level the pause key stays off. One second
// of game time later a cursor check applies the reasons again, so the cursor is what
// they and the device ask for at that moment.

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
