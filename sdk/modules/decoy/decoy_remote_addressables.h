#pragma once
// The stand-by addressable-assets module: loads nothing remotely.

#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyRemoteAddressables final : public Interfaces::IRemoteAddressables, public BusHolder {
  public:
    explicit DecoyRemoteAddressables(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}
};

}  // namespace vendrik::QuorviGames::DecoyModules
