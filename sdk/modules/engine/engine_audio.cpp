/*
 * Reads the listener once, through the engine, and keeps plain copies, so later changes to the
 * listener do not show in Volume or Paused.
 */
#include "sdk/modules/engine/engine_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

EngineAudio::EngineAudio(CoreInterfaces::IEventAggregator& eventAggregator, engine::Engine& engine)
    : volume_(engine::audioListener(engine).volume),
      pause_(engine::audioListener(engine).pause),
      eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
