#pragma once
// The browser part of the device module; no operations in this system.

#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/core/ievent_aggregator.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineDeviceBrowser final : public Interfaces::IDeviceBrowser {
  public:
    explicit EngineDeviceBrowser(CoreInterfaces::IEventAggregator& eventAggregator)
        : eventAggregator_(eventAggregator) {}

    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
};

}  // namespace vendrik::QuorviGames::EngineModules
