#pragma once
// The module that turns the engine's focus and application-pause notifications into
// pause requests on the bus (EnginePauseEvents), or ignores them (DecoyPauseEvents).
// It has no operations of its own.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IPauseEvents {
  public:
    virtual ~IPauseEvents() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPauseEvents>) {
        return "vendrik::QuorviGames::Interfaces::IPauseEvents";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
