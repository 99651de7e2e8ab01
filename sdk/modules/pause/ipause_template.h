#pragma once
// The pause policy, as the module factory registers it. The policy works through the
// event bus (pause requests in, PauseMasterEvent out), so the interface itself
// declares no operations; BasePauseTemplate is the implementation.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IPauseTemplate {
  public:
    virtual ~IPauseTemplate() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPauseTemplate>) {
        return "vendrik::QuorviGames::Interfaces::IPauseTemplate";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
