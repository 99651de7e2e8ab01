/*
 * Copies the cursor's state once at construction and does not follow it afterwards; the bus is
 * kept by reference and must outlive the module.
 */
#include "sdk/modules/engine/engine_device_cursor.h"

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

EngineDeviceCursor::EngineDeviceCursor(CoreInterfaces::IEventAggregator& eventAggregator,
                                       engine::Engine& engine)
    : cursorVisible_(engine.cursor().visible),
      cursorLockMode_(engine.cursor().lockState),
      eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
