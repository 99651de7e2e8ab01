#pragma once
// Sets off a blast at its object every `period` seconds of game time: the flash,
// fire, smoke and dust of engine::spawnBlastEffect and the blast sound.

#include "engine/scene/component.h"

namespace demo {

class DemoBlastLoop : public engine::Cloneable<DemoBlastLoop> {
  public:
    float firstDelay = 1.0f;
    float period = 3.0f;
    float radius = 2.5f;

    void Blast();

  protected:
    void start() override;

  private:
    unsigned blasts_ = 0;
};

}  // namespace demo
