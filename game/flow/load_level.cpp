/*
 * Leaves a level by reload or to the menu: Restart and ExitGame do the immediate work and hand the
 * delayed scene change to a routine, each with its own clock.
 */
#include "game/flow/load_level.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "engine/time/routine.h"
#include "game/flow/interstitial_gate.h"

namespace {

// The name is taken by value because the routine goes on after Restart has returned, when a
// reference to the caller's string could dangle.
engine::Routine reloadAfterGameTime(engine::Engine& engine, std::string sceneName) {
    co_await engine::WaitSeconds{0.5f};
    engine::audioListener(engine).volume = 1.0f;
    engine.scenes().loadScene(sceneName);
}

engine::Routine menuAfterRealTime(engine::Engine& engine) {
    co_await engine::WaitRealtime{0.5f};
    engine::audioListener(engine).volume = 1.0f;
    engine.scenes().loadScene("Menu");
}

}  // namespace

void LoadLevel::Restart() {
    engine().time().setTimeScale(1);
    RequestGatedInterstitial(engine());
    startRoutine(reloadAfterGameTime(engine(), engine().scenes().activeSceneName()));
}

void LoadLevel::ExitGame() {
    engine().time().setTimeScale(1);
    RequestGatedInterstitial(engine());
    startRoutine(menuAfterRealTime(engine()));
}
