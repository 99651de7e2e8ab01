#pragma once
// The audio module's interface; no operations in this system (the module keeps the listener's
// state).

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IAudio {
  public:
    virtual ~IAudio() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IAudio>) {
        return "vendrik::QuorviGames::Interfaces::IAudio";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
