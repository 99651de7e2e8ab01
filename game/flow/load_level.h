#pragma once
// LoadLevel: the ways out of a level, bound to the pause and finish panels' buttons.
// Both request an interstitial (through the gate), wait half a second and then set the
// listener volume back to 1 and change scene. Restart waits game time (so it completes
// only while the game runs); ExitGame waits real time, so it reaches "Menu" even at
// time scale 0.

#include "engine/scene/component.h"

class LoadLevel : public engine::Cloneable<LoadLevel> {
  public:
    // Requests an interstitial, then reloads the active scene by its name.
    void Restart();
    // Requests an interstitial, then loads "Menu".
    void ExitGame();
};
