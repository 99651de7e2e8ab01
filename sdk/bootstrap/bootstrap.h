#pragma once
// SDK start-up: the executable calls Bootstrap::Initialize once, before its first
// scene loads.
//
//   vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
//       engine, adnetwork::DesktopNetwork::fromResources);
//
// The ad network (its factory) comes from the executable's wiring: the SDK sees only
// the network's interface. The Appodeal module needs it; other advert providers do not.
//
// It loads "QuorviSDK/BootstrapSettings" and "QuorviSDK/RuntimeSettings", takes the
// Android_Generic profile (the build target of this game), forces the Android advert
// and events-reporter providers of the bootstrap settings onto it, and builds the
// facade QuorviSDK from a BootstrapFactory. A missing or broken settings asset throws
// (SettingsAssetError); a second call throws std::logic_error "QuorviSDK instance
// already exists!". After a failure no facade exists.

#include "kits/adnetwork/ad_network.h"

namespace engine {
class Engine;
}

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

    static void Initialize(engine::Engine& engine, adnetwork::NetworkFactory adNetwork = {});

    // Replaces the profile's advert and events-reporter providers with the bootstrap
    // settings' Android ones, converted by member name (also when they are None).
    static void ApplyAndroidOverrides(const CoreModules::BootstrapSettings& bootstrapSettings,
                                      CoreInterfaces::IPlatformMapping& platformMapping);
};

}  // namespace vendrik::QuorviGames::FactoryModules
