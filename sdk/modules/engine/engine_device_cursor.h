#pragma once
// The cursor part of the device module, backed by the engine's cursor. It keeps the
// cursor's visibility and lock state as they were when it was made; it offers no
// operations of its own in this system.

#include "engine/app/application.h"
#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/core/ievent_aggregator.h"

namespace engine {
class Engine;
}

namespace vendrik::QuorviGames::EngineModules {

class EngineDeviceCursor final : public Interfaces::IDeviceCursorState {
  public:
    EngineDeviceCursor(CoreInterfaces::IEventAggregator& eventAggregator, engine::Engine& engine);

    bool CursorVisible() const { return cursorVisible_; }
    engine::CursorLockMode CursorLockMode() const { return cursorLockMode_; }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    bool cursorVisible_;
    engine::CursorLockMode cursorLockMode_;
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::EngineModules
