/*
 * Copies the listener's volume and pause flag once, in the constructor, so later changes to the
 * listener don't show here.
 */
#include "sdk/modules/engine/engine_audio.h"

namespace vendrik::QuorviGames::EngineModules {

EngineAudio::EngineAudio(CoreInterfaces::IEventAggregator& eventAggregator,
                         const Host::IAudioListener& listener)
    : volume_(listener.Volume()), pause_(listener.Paused()), eventAggregator_(eventAggregator) {}

}  // namespace vendrik::QuorviGames::EngineModules
