#pragma once
// Feature flags; no operations in this system.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IFlags {
  public:
    virtual ~IFlags() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IFlags>) {
        return "vendrik::QuorviGames::Interfaces::IFlags";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
