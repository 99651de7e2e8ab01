#pragma once
// Social features of the platform (leaderboards); no operations in this system.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class ISocials {
  public:
    virtual ~ISocials() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ISocials>) {
        return "vendrik::QuorviGames::Interfaces::ISocials";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
