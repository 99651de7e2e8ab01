#pragma once
// The stand-by gameplay reporter: reports nothing to any portal.

#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyGameplayReporter final : public Interfaces::IGameplayReporter, public BusHolder {
  public:
    explicit DecoyGameplayReporter(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}
};

}  // namespace vendrik::QuorviGames::DecoyModules
