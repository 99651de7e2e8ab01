#pragma once
// The player's account on the platform; no operations in this system.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IPlayer {
  public:
    virtual ~IPlayer() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPlayer>) {
        return "vendrik::QuorviGames::Interfaces::IPlayer";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
