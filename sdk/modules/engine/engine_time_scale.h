#pragma once
// The time-scale part of the time module, backed by the host's time scale. It keeps the
// time scale as it was when it was made; it offers no operations of its own in this
// system (the pause policy drives the time scale).

#include "sdk/bootstrap/interfaces/itime.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/host/time_scale.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineTimeScale final : public Interfaces::ITimeScaleState {
  public:
    EngineTimeScale(CoreInterfaces::IEventAggregator& eventAggregator,
                    const Host::ITimeScale& timeScale);

    float Scale() const { return scale_; }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    float scale_;
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::EngineModules
