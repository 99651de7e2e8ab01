#pragma once
// The bootstrap settings, loaded from "QuorviSDK/BootstrapSettings": which runtime
// assets to use, the platform type of GetActiveMapping, and the provider overrides of
// the Android and iOS build targets. Start-up uses RuntimeAssets and the two Android
// fields; the others are carried for other build targets.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/providers.h"
#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/settings_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

class BootstrapSettings {
  public:
    static constexpr std::string_view assetType = "BootstrapSettings";
    static constexpr std::string_view resourcePath = "QuorviSDK/BootstrapSettings";

    BootstrapSettings() = default;

    // Reads the asset and loads the runtime assets it references (and their profiles).
    static BootstrapSettings FromAsset(const SettingsAssetReader& asset,
                                       const Host::IResources& resources);
    static BootstrapSettings Load(const Host::IResources& resources,
                                  std::string_view path = resourcePath);

    // The runtime assets' profile for `platformType` (or their first profile). Fails
    // with a SettingsAssetError naming the "RuntimeAssets" field when no runtime
    // assets are referenced.
    CoreInterfaces::IPlatformMapping& GetPlatformMapping(Interfaces::PlatformType platformType);
    // The same for RuntimePlatform.
    CoreInterfaces::IPlatformMapping& GetActiveMapping();

    const std::string& Asset() const { return asset_; }

    Interfaces::PlatformType RuntimePlatform() const { return runtimePlatform_; }
    // Shared, so that the module factory can keep the runtime assets for the run.
    const std::shared_ptr<CoreModules::RuntimeAssets>& RuntimeAssets() const {
        return runtimeAssets_;
    }
    CoreInterfaces::AndroidAdsProvider AndroidAdsProvider() const { return androidAdsProvider_; }
    CoreInterfaces::AndroidEventsReporterProvider AndroidEventsReporterProvider() const {
        return androidEventsReporterProvider_;
    }
    CoreInterfaces::IOSAdsProvider IOSAdsProvider() const { return iosAdsProvider_; }
    CoreInterfaces::IOSEventsReporterProvider IOSEventsReporterProvider() const {
        return iosEventsReporterProvider_;
    }

    void SetRuntimePlatform(Interfaces::PlatformType value) { runtimePlatform_ = value; }
    void SetRuntimeAssets(std::shared_ptr<CoreModules::RuntimeAssets> value) {
        runtimeAssets_ = std::move(value);
    }
    void SetAndroidAdsProvider(CoreInterfaces::AndroidAdsProvider value) {
        androidAdsProvider_ = value;
    }
    void SetAndroidEventsReporterProvider(CoreInterfaces::AndroidEventsReporterProvider value) {
        androidEventsReporterProvider_ = value;
    }
    void SetIOSAdsProvider(CoreInterfaces::IOSAdsProvider value) { iosAdsProvider_ = value; }
    void SetIOSEventsReporterProvider(CoreInterfaces::IOSEventsReporterProvider value) {
        iosEventsReporterProvider_ = value;
    }

  private:
    std::string asset_ = "(new BootstrapSettings)";
    Interfaces::PlatformType runtimePlatform_ = Interfaces::PlatformType::Unknown;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets_;
    CoreInterfaces::AndroidAdsProvider androidAdsProvider_ =
        CoreInterfaces::AndroidAdsProvider::None;
    CoreInterfaces::AndroidEventsReporterProvider androidEventsReporterProvider_ =
        CoreInterfaces::AndroidEventsReporterProvider::None;
    CoreInterfaces::IOSAdsProvider iosAdsProvider_ = CoreInterfaces::IOSAdsProvider::None;
    CoreInterfaces::IOSEventsReporterProvider iosEventsReporterProvider_ =
        CoreInterfaces::IOSEventsReporterProvider::None;
};

}  // namespace vendrik::QuorviGames::CoreModules
