/*
 * Offers the current platform as a one-query state interface, which IPlatform extends without new
 * operations, so readers of the platform can depend on IPlatformState alone.
 */
#pragma once
// The platform, as the game reaches it through QuorviSDK::Platform().

#include <string_view>

#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IPlatformState {
  public:
    virtual ~IPlatformState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPlatformState>) {
        return "vendrik::QuorviGames::Interfaces::IPlatformState";
    }

    // Returned by value: a caller that stores the result keeps a snapshot.
    virtual PlatformType Current() const = 0;
};

class IPlatform : public IPlatformState {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPlatform>) {
        return "vendrik::QuorviGames::Interfaces::IPlatform";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
