#pragma once
// ToggleButtons: hides every button below its object (inactive ones included) when the
// scene starts, and shows them again after one second of real time, so that a tap
// meant for the previous screen cannot press them. The wait runs in real time, so it
// ends even while the game is stopped (time scale 0); the buttons are looked up again
// when it ends.
//
// The component's own object is never hidden even if it carries a button: hiding it
// would end the wait with it, and its buttons would never come back.

#include "engine/scene/component.h"

class ToggleButtons : public engine::Cloneable<ToggleButtons> {
  public:
    static constexpr float kHiddenSeconds = 1.0f;

  protected:
    void start() override;
};
