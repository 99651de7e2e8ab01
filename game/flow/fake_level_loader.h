#pragma once
// FakeLevelLoader: the menu's way into the sandbox scene "Game". StartFakeLoading shows
// the loading panel, requests an interstitial (through the gate) and loads "Game" in
// the background with activation held back; once the load stands at 0.9 the loading
// text is hidden and the next button shown, and its click lets "Game" replace the
// current scene. LoadLevel loads `levelName` at once.
//
// Coming to life it tells the platform that the game is ready (GameIsReady), every
// time a scene with this component loads.
//
// `progressBar` (optional) follows the background load: its progress 0..0.9 maps to 0..1.
//
// Three loaders with look-alike names, each for its own way between scenes:
// FakeLoadLevel (fake_load_level.h) the menu's way into a level, chosen by build
// index, behind a loading panel that waits a fixed time; FakeLevelLoader
// (fake_level_loader.h) the menu's way into the sandbox "Game", loaded in the
// background for real; LoadLevel (load_level.h) the ways out of a level (restart, back
// to the menu).

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class FakeLevelLoader : public engine::Cloneable<FakeLevelLoader> {
  public:
    std::string levelName;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::GameObject> loadLevelPanel;
    engine::Ref<engine::Slider> progressBar;

    void StartFakeLoading();
    void LoadLevel();

    // The background load started by StartFakeLoading (empty before).
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;

  private:
    engine::Routine loadingSequence();

    std::shared_ptr<engine::AsyncOperation> operation_;
};
