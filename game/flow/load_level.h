#pragma once
// LoadLevel: the ways out of a level, bound to the pause and finish panels' buttons.
// Both request an interstitial (through the gate), wait half a second and then set the
// listener volume back to 1 and change scene. Restart waits game time (an advert
// stretches it); ExitGame waits real time, so it reaches "Menu" even while an advert
// holds the time scale at 0.
//
// Both first let go of every stop reason of the scene (GameStop::leave): the panels
// that offer them stop the game (time scale 0); left at 0, a restart from a stopped
// panel would wait for ever. While the SDK's pause holds, its own resume sets time
// running again.
//
// Three loaders with look-alike names, each for its own way between scenes:
// FakeLoadLevel (fake_load_level.h) the menu's way into a level, chosen by build
// index, behind a loading panel that waits a fixed time; FakeLevelLoader
// (fake_level_loader.h) the menu's way into the sandbox "Game", loaded in the
// background for real; LoadLevel (load_level.h) the ways out of a level (restart, back
// to the menu).

#include "engine/scene/component.h"

class LoadLevel : public engine::Cloneable<LoadLevel> {
  public:
    // Requests an interstitial, then reloads the active scene by its name.
    void Restart();
    // Requests an interstitial, then loads "Menu".
    void ExitGame();
};
