#pragma once
// The stand-by player account: a fixed name and ticket for the whole run.

#include <string>

#include "sdk/bootstrap/interfaces/iplayer.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyPlayer final : public Interfaces::IPlayer, public BusHolder {
  public:
    explicit DecoyPlayer(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}

    // "Decoy Player".
    const std::string& Name() const { return name_; }
    // "stub-ticket".
    const std::string& Token() const { return token_; }

  private:
    std::string name_ = "Decoy Player";
    std::string token_ = "stub-ticket";
};

}  // namespace vendrik::QuorviGames::DecoyModules
