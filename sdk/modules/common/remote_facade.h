#pragma once
// Remote content as one module: the bundles, streaming and addressables parts behind
// IRemote. The parts are owned by the module factory and live as long as the SDK.

#include "sdk/bootstrap/interfaces/iremote.h"

namespace vendrik::QuorviGames::CommonModules {

class RemoteFacade final : public Interfaces::IRemote {
  public:
    RemoteFacade(Interfaces::IRemoteBundles& remoteBundles,
                 Interfaces::IRemoteStreaming& remoteStreaming,
                 Interfaces::IRemoteAddressables& remoteAddressables)
        : remoteBundles_(remoteBundles),
          remoteStreaming_(remoteStreaming),
          remoteAddressables_(remoteAddressables) {}

    Interfaces::IRemoteBundles& RemoteBundles() const { return remoteBundles_; }
    Interfaces::IRemoteStreaming& RemoteStreaming() const { return remoteStreaming_; }
    Interfaces::IRemoteAddressables& RemoteAddressables() const { return remoteAddressables_; }

  private:
    Interfaces::IRemoteBundles& remoteBundles_;
    Interfaces::IRemoteStreaming& remoteStreaming_;
    Interfaces::IRemoteAddressables& remoteAddressables_;
};

}  // namespace vendrik::QuorviGames::CommonModules
