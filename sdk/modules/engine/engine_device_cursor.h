#pragma once
// The cursor part of the device module, backed by the host's cursor. It keeps the
// cursor's visibility and lock state as they were when it was made; it offers no
// operations of its own in this system.

#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/host/cursor.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineDeviceCursor final : public Interfaces::IDeviceCursorState {
  public:
    EngineDeviceCursor(CoreInterfaces::IEventAggregator& eventAggregator,
                       const Host::ICursor& cursor);

    bool CursorVisible() const { return cursorVisible_; }
    Host::CursorLockMode CursorLockMode() const { return cursorLockMode_; }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    bool cursorVisible_;
    Host::CursorLockMode cursorLockMode_;
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::EngineModules
