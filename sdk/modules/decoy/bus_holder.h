#pragma once
// The event bus a decoy module was built with. Decoys hold it to publish their log
// records; the silent ones keep it only so that every decoy is built the same way
// as the real module it stands in for.

#include "sdk/core/ievent_aggregator.h"

namespace vendrik::QuorviGames::DecoyModules {

class BusHolder {
  public:
    explicit BusHolder(CoreInterfaces::IEventAggregator& eventAggregator)
        : eventAggregator_(eventAggregator) {}

    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::DecoyModules
