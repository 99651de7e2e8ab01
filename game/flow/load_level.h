#pragma once
// LoadLevel: the ways out of a level, bound to the pause and finish panels' buttons.
// Both request an interstitial (through the gate), wait half a second and then set the
// listener volume back to 1 and change scene. Restart waits game time (an advert
// stretches it); ExitGame waits real time, so it reaches "Menu" even while an advert
// holds the time scale at 0.
//
// Both first set the time scale back to 1: the panels that offer them stop the game
// (time scale 0), and an advert restores the time scale it found when it began. Left
// at 0, a restart from a stopped panel would wait for ever, and the advert of an exit
// would stop the menu once it closed, so that no level could be started any more.

#include "engine/scene/component.h"

class LoadLevel : public engine::Cloneable<LoadLevel> {
  public:
    // Requests an interstitial, then reloads the active scene by its name.
    void Restart();
    // Requests an interstitial, then loads "Menu".
    void ExitGame();
};
