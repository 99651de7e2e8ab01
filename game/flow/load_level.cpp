/*
 * Both buttons take one path: end the scene's stop, ask for an interstitial, then leave the scene
 * change to a routine that outlives the click.
 */
#include "game/flow/load_level.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "engine/time/routine.h"
#include "game/flow/game_stop.h"
#include "game/flow/interstitial_gate.h"

namespace {

// The name is taken by value: the coroutine resumes after Restart has returned, when a reference
// parameter could dangle.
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
    GameStop::of(engine()).leave();
    RequestGatedInterstitial(engine());
    startRoutine(reloadAfterGameTime(engine(), engine().scenes().activeSceneName()));
}

void LoadLevel::ExitGame() {
    GameStop::of(engine()).leave();
    RequestGatedInterstitial(engine());
    startRoutine(menuAfterRealTime(engine()));
}
