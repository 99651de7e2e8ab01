#pragma once
// The stand-by logger: subscribes to nothing, so log records published on the bus
// reach no one and are dropped. Its direct operations write nothing either.

#include <string_view>

#include "sdk/core/ilogger.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyLogger final : public CoreInterfaces::ILogger {
  public:
    void Message(std::string_view /*source*/, std::string_view /*message*/) override {}
    void Warning(std::string_view /*source*/, std::string_view /*message*/) override {}
    void Error(std::string_view /*source*/, std::string_view /*message*/) override {}
};

}  // namespace vendrik::QuorviGames::DecoyModules
