#pragma once
// SDK start-up: the executable calls Bootstrap::Initialize once, before its first
// scene loads.
//
//   quorvi_host::EngineHost host(engine);      // the game's host (sdk/host/host.h)
//   vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
//       host, [&engine] { return adnetwork::DesktopNetwork::fromResources(engine); });
//
// Everything the SDK needs from the engine comes through `host`, which must outlive
// the SDK. The ad network (its maker) comes from the executable's wiring: the SDK sees
// only the network's interface. The Appodeal module needs it; other advert providers
// do not. Settings assets are read through the host's resources.
//
// It loads "QuorviSDK/BootstrapSettings" and "QuorviSDK/RuntimeSettings", takes the
// Android_Generic profile (the build target of this game), forces the Android advert
// and events-reporter providers of the bootstrap settings onto it, and builds the
// facade QuorviSDK from a BootstrapFactory. A missing or broken settings asset throws
// (SettingsAssetError); a second call throws std::logic_error "QuorviSDK instance
// already exists!". After a failure no facade exists.

#include "kits/adnetwork/ad_network.h"
#include "sdk/host/host.h"

namespace vendrik::QuorviGames::CoreInterfaces {
class IPlatformMapping;
}

namespace vendrik::QuorviGames::CoreModules {
class BootstrapSettings;
}

namespace vendrik::QuorviGames::FactoryModules {

class Bootstrap {
  public:
    Bootstrap() = delete;

    static void Initialize(Host::IHost& host, adnetwork::NetworkMaker adNetwork = {});

    // Replaces the profile's advert and events-reporter providers with the bootstrap
    // settings' Android ones, converted by member name (also when they are None).
    static void ApplyAndroidOverrides(const CoreModules::BootstrapSettings& bootstrapSettings,
                                      CoreInterfaces::IPlatformMapping& platformMapping);
};

}  // namespace vendrik::QuorviGames::FactoryModules
