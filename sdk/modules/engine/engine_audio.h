#pragma once
// The audio module backed by the host's audio listener. It keeps the listener's
// volume and pause flag as they were when it was made; it offers no operations of its
// own in this system (the pause policy drives the listener).

#include "sdk/bootstrap/interfaces/iaudio.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/host/audio_listener.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineAudio final : public Interfaces::IAudio {
  public:
    EngineAudio(CoreInterfaces::IEventAggregator& eventAggregator,
                const Host::IAudioListener& listener);

    float Volume() const { return volume_; }
    bool Paused() const { return pause_; }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    float volume_;
    bool pause_;
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::EngineModules
