#pragma once
// AccelerationButton: the phone's speed-up thumb button for the free-fly camera. The
// finger going down on it starts the camera's speed-up mode, going up stops it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kits::fps {
class TouchButton;
}
class FreeFlyCamera;

class AccelerationButton : public engine::Cloneable<AccelerationButton> {
  public:
    engine::Ref<kits::fps::TouchButton> button;
    engine::Ref<FreeFlyCamera> camera;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;
};
