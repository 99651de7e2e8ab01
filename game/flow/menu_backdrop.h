#pragma once
// MenuBackdrop: turns the menu's camera slowly around the town behind the menu, so the
// front screen is alive. Real time drives it, so it keeps turning while adverts hold
// the game's time scale at 0.

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MenuBackdrop : public engine::Cloneable<MenuBackdrop> {
  public:
    engine::Vec3 centre{0, 3, 0};
    float radius = 30;
    float height = 12;
    float degreesPerSecond = 4;

  protected:
    void start() override { place(); }
    void update() override { place(); }

  private:
    void place();
    float angle_ = 200;
};
