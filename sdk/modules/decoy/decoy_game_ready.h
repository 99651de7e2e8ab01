#pragma once
// The stand-by game-ready reporter: tells no platform anything, only logs the call.

#include <string_view>

#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/core/inamed.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyGameReady final : public Interfaces::IGameReady,
                             public CoreInterfaces::INamed,
                             public BusHolder {
  public:
    explicit DecoyGameReady(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}

    std::string_view ClassName() const final { return "DecoyGameReady"; }

    // Logs "GameIsReady called.".
    void GameIsReady() override;
};

}  // namespace vendrik::QuorviGames::DecoyModules
