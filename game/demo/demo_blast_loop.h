#pragma once
// Sets off the blast effect on its object every `period` seconds of game time: the
// particle burst and the blast sound.

#include "engine/scene/component.h"

namespace demo {

class DemoBlastLoop : public engine::Cloneable<DemoBlastLoop> {
  public:
    float firstDelay = 1.0f;
    float period = 3.0f;

    void Blast();

  protected:
    void start() override;
};

}  // namespace demo
