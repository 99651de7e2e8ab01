#pragma once
// The rewards template, as the module factory registers it and the advert module
// receives it. It declares no operations; BaseRewardsTemplate is the implementation.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IRewardsTemplate {
  public:
    virtual ~IRewardsTemplate() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IRewardsTemplate>) {
        return "vendrik::QuorviGames::Interfaces::IRewardsTemplate";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
