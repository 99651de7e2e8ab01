#pragma once
// TouchControls: the engine system (engine.system<kits::fps::TouchControls>()) that
// samples every live on-screen control once per frame, before the components'
// per-frame updates. Controls register themselves when they come to life.

#include <vector>

#include "engine/scene/engine_system.h"
#include "engine/scene/ref.h"

namespace engine {
class Engine;
}

namespace kits::fps {

class TouchControl;

class TouchControls : public engine::EngineSystem {
  public:
    explicit TouchControls(engine::Engine& engine) : engine_(&engine) {}

    void add(TouchControl& control);
    void update() override;

  private:
    engine::Engine* engine_;
    std::vector<engine::Ref<TouchControl>> controls_;
};

}  // namespace kits::fps
