#pragma once
// The logger module: writes log lines to the engine log. Modules do not call it;
// they publish LoggerSharedEvent records, which the logger receives from the bus.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {

class ILogger {
  public:
    virtual ~ILogger() = default;

    friend constexpr std::string_view QualifiedNameOf(TypeTag<ILogger>) {
        return "vendrik::QuorviGames::CoreInterfaces::ILogger";
    }

    // One line each, with informational, warning or error severity.
    virtual void Message(std::string_view source, std::string_view message) = 0;
    virtual void Warning(std::string_view source, std::string_view message) = 0;
    virtual void Error(std::string_view source, std::string_view message) = 0;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
