/*
 * Copies the engine's time scale once, at construction, so later changes to the engine's time do
 * not reach Scale().
 */
#include "sdk/modules/engine/engine_time_scale.h"

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

EngineTimeScale::EngineTimeScale(CoreInterfaces::IEventAggregator& eventAggregator,
                                 engine::Engine& engine)
    : scale_(engine.time().timeScale), eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
