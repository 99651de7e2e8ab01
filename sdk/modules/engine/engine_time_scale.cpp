/*
 * Copies the host's time scale once, in the constructor; later changes to the scale don't show
 * here.
 */
#include "sdk/modules/engine/engine_time_scale.h"

namespace vendrik::QuorviGames::EngineModules {

EngineTimeScale::EngineTimeScale(CoreInterfaces::IEventAggregator& eventAggregator,
                                 const Host::ITimeScale& timeScale)
    : scale_(timeScale.TimeScale()), eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
