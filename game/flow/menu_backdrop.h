#pragma once
// MenuBackdrop: turns the menu's camera slowly around the town behind the menu, so the
// front screen is alive. Real time drives it, so it keeps turning while adverts hold
// the game's time scale at 0.

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MenuBackdrop : public engine::Cloneable<MenuBackdrop> {
  public:
    engine::Vec3 centre{0, 2, 0};
    float radius = 46;
    float height = 19;
    // The camera looks this far to the left of the centre, so the town shows beside the
    // menu's column rather than behind it.
    float lookAside = 15;
    float degreesPerSecond = 4;

  protected:
    void start() override { place(); }
    void update() override { place(); }

  private:
    void place();
    float angle_ = 200;
};
