/*
 * Starts the SDK: loads the bootstrap and runtime settings, takes the Android platform mapping,
 * replaces its advertising and events reporter providers with the Android choices, and passes a
 * factory built from all this to QuorviSDK. The order matters, because the factory and the SDK
 * both receive the mapping after it has been adjusted.
 */
#include "sdk/bootstrap/bootstrap.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "sdk/bootstrap/bootstrap_factory.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/providers.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/bootstrap/runtime_settings.h"

namespace vendrik::QuorviGames::FactoryModules {

namespace {

// Every member of an Android enumeration exists under the same name in the general
// one, so this only fails if the two tables drift apart.
template <class General, class Android>
General ToGeneral(Android androidValue) {
    // Matching goes by name, so the two enumerations may number their members differently.
    const std::optional<General> general = CoreInterfaces::ConvertByName<General>(androidValue);
    if (!general) {
        throw std::logic_error("No provider named " + ToString(androidValue) +
                               " in the general enumeration.");
    }
    return *general;
}

}  // namespace

void Bootstrap::ApplyAndroidOverrides(const CoreModules::BootstrapSettings& bootstrapSettings,
                                      CoreInterfaces::IPlatformMapping& platformMapping) {
    // Nothing here catches a failed conversion: it ends the start-up before a factory is made.
    platformMapping.OverrideAds(
        ToGeneral<CoreInterfaces::AdsProvider>(bootstrapSettings.AndroidAdsProvider()));
    platformMapping.OverrideEventsReporter(ToGeneral<CoreInterfaces::EventsReporterProvider>(
        bootstrapSettings.AndroidEventsReporterProvider()));
}

void Bootstrap::Initialize(Host::IHost& host, adnetwork::NetworkMaker adNetwork) {
    CoreModules::BootstrapSettings bootstrapSettings =
        CoreModules::BootstrapSettings::Load(host.Resources());
    CoreModules::RuntimeSettings runtimeSettings =
        CoreModules::RuntimeSettings::Load(host.Resources());

    // This game is built for Android; the settings' RuntimePlatform serves other targets.
    CoreInterfaces::IPlatformMapping& platformMapping =
        bootstrapSettings.GetPlatformMapping(Interfaces::PlatformType::Android_Generic);
    // Changes the mapping in place through the reference, so it has to come before the factory is
    // built.
    ApplyAndroidOverrides(bootstrapSettings, platformMapping);

    // The runtime settings and the network maker are moved into the factory and must not be used
    // below this statement.
    auto factory =
        std::make_unique<BootstrapFactory>(host, platformMapping, bootstrapSettings.RuntimeAssets(),
                                           std::move(runtimeSettings), std::move(adNetwork));
    QuorviSDK::Initialize(std::move(factory), platformMapping);
}

}  // namespace vendrik::QuorviGames::FactoryModules
