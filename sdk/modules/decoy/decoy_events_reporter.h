#pragma once
// The stand-by events reporter: reports nothing to any analytics service.

#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyEventsReporter final : public Interfaces::IEventsReporter, public BusHolder {
  public:
    explicit DecoyEventsReporter(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}
};

}  // namespace vendrik::QuorviGames::DecoyModules
