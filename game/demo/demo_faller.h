#pragma once
// A box that falls under gravity and comes to rest on the ground (y = 0), spinning
// a little on the way down.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace demo {

class DemoFaller : public engine::Cloneable<DemoFaller> {
  public:
    float gravity = 9.81f;
    float halfHeight = 0.5f;
    engine::Vec3 spinDegreesPerSecond{0};

    bool resting() const { return resting_; }

  protected:
    void update() override;

  private:
    float speed_ = 0;
    bool resting_ = false;
};

}  // namespace demo
