#pragma once
// FakeLoadLevel: the menu's way into a destruction level. A level button calls
// StartLoad(build index): the menu interface is hidden, the loading panel shown, an
// interstitial requested (through the gate) and, after `timeLoad` seconds of game time
// (standing still while an advert holds the time scale at 0), the next button appears;
// it calls StartLevel, which loads the chosen level.
//
// `progressBar` (optional) fills from 0 to 1 over the wait.
//
// A level's finish panel uses one too, for its "Next level" button (`isMenu` false):
// StartLoad first lets go of every stop reason of the scene (the finish panel's
// stopped time would hold the wait for ever) and keeps the cursor free for the panel.
//
// Three loaders with look-alike names, each for its own way between scenes:
// FakeLoadLevel (fake_load_level.h) the menu's way into a level, chosen by build
// index, behind a loading panel that waits a fixed time; FakeLevelLoader
// (fake_level_loader.h) the menu's way into the sandbox "Game", loaded in the
// background for real; LoadLevel (load_level.h) the ways out of a level (restart, back
// to the menu).

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/slider.h"

class FakeLoadLevel : public engine::Cloneable<FakeLoadLevel> {
  public:
    std::vector<engine::Ref<engine::GameObject>> allUI;
    engine::Ref<engine::GameObject> panelLoad;
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::GameObject> textLoad;
    float timeLoad = 5;
    // In the menu: the menu's buttons need the pointer from the start.
    bool isMenu = true;
    engine::Ref<engine::Slider> progressBar;

    void StartLoad(int a);
    void LoadFinish();
    void StartLevel();
    void OpenURL(std::string a);

    // The build index chosen by the last StartLoad.
    int chosenScene() const { return numberScene; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;

  private:
    int numberScene = 0;
    bool waiting_ = false;
    float waited_ = 0;
};
