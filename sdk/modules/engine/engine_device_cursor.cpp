/*
 * Copies the cursor's visibility and lock state once, in the constructor; the cursor is not kept,
 * so later changes don't show here.
 */
#include "sdk/modules/engine/engine_device_cursor.h"

namespace vendrik::QuorviGames::EngineModules {

EngineDeviceCursor::EngineDeviceCursor(CoreInterfaces::IEventAggregator& eventAggregator,
                                       const Host::ICursor& cursor)
    : cursorVisible_(cursor.Visible()),
      cursorLockMode_(cursor.LockState()),
      eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
