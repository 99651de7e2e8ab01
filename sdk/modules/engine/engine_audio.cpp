#include "sdk/modules/engine/engine_audio.h"

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

EngineAudio::EngineAudio(CoreInterfaces::IEventAggregator& eventAggregator, engine::Engine& engine)
    : volume_(engine.audioListener().volume),
      pause_(engine.audioListener().pause),
      eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
