/*
 * Declares three independent remote-content parts and joins them in IRemote, so that one object
 * can be handed out as the whole module or as a single part. The types carry no operations beyond
 * destruction, and each has a compile-time name selected by its TypeTag.
 */
#pragma once
// Remote content: asset bundles, addressable assets and streamed audio, and their facade. No
// operations in this system.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IRemoteBundles {
  public:
    virtual ~IRemoteBundles() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IRemoteBundles>) {
        return "vendrik::QuorviGames::Interfaces::IRemoteBundles";
    }
};

class IRemoteAddressables {
  public:
    virtual ~IRemoteAddressables() = default;

    friend constexpr std::string_view QualifiedNameOf(
        CoreInterfaces::TypeTag<IRemoteAddressables>) {
        return "vendrik::QuorviGames::Interfaces::IRemoteAddressables";
    }
};

class IRemoteStreaming {
  public:
    virtual ~IRemoteStreaming() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IRemoteStreaming>) {
        return "vendrik::QuorviGames::Interfaces::IRemoteStreaming";
    }
};

// Each base has its own virtual destructor, so deleting an implementation through a pointer to any
// of the three parts still runs the full destructor.
class IRemote : public IRemoteBundles, public IRemoteAddressables, public IRemoteStreaming {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IRemote>) {
        return "vendrik::QuorviGames::Interfaces::IRemote";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
