/*
 * Loads the "Game" scene in the background behind a panel and lets the player decide when to enter
 * it. StartFakeLoading starts a routine that polls progress once per frame; when the load is held
 * ready, the button appears and its click releases it. LoadLevel bypasses this and loads levelName
 * directly.
 */
#include "game/flow/fake_level_loader.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/interstitial_gate.h"
#include "sdk/bootstrap/quorvi_sdk.h"

namespace {

// A load held back from activation stops at this progress.
constexpr float kHeldProgress = 0.9f;

}  // namespace

void FakeLevelLoader::awake() {
    vendrik::QuorviGames::QuorviSDK::Analytics().GameIsReady();
}

void FakeLevelLoader::StartFakeLoading() {
    if (loadLevelPanel) {
        loadLevelPanel->setActive(true);
        RequestGatedInterstitial(engine());
    }
    if (nextButton) nextButton->gameObject().setActive(false);
    startRoutine(loadingSequence());
}

engine::Routine FakeLevelLoader::loadingSequence() {
    operation_ = engine().scenes().loadSceneAsync("Game");
    std::shared_ptr<engine::AsyncOperation> operation = operation_;
    if (!operation) co_return;
    // Set before the first wait, so the scene cannot switch in on its own while the bar fills.
    operation->allowSceneActivation = false;
    for (;;) {
        if (operation->isDone) co_return;
        // Progress 0.45 shows as 0.5 and 0.9 as a full bar; updating before the break lets the
        // full value show.
        if (progressBar)
            progressBar->setValueWithoutNotify(std::min(operation->progress / kHeldProgress, 1.0f));
        if (operation->progress >= kHeldProgress) break;
        co_await engine::NextFrame{};
    }
    if (loadingText) loadingText->gameObject().setActive(false);
    if (nextButton) {
        nextButton->gameObject().setActive(true);
        // The captured shared pointer keeps the operation alive until the click, after this
        // routine has ended.
        nextButton->onClick.addListener([operation] { operation->allowSceneActivation = true; });
    }
}

void FakeLevelLoader::LoadLevel() {
    engine().scenes().loadScene(levelName);
}

void FakeLevelLoader::remapRefs(const engine::RefRemapper& remap) {
    remap(nextButton);
    remap(loadingText);
    remap(loadLevelPanel);
    remap(progressBar);
}
