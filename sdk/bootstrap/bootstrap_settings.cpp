/*
 * Turns a settings asset into a BootstrapSettings value and answers platform lookups from it. Load
 * opens the asset and passes the reader to FromAsset, which fills the fields and builds the
 * runtime assets the asset refers to. Both lookups end in those runtime assets, so they need a
 * reference read here or an object given through SetRuntimeAssets.
 */
#include "sdk/bootstrap/bootstrap_settings.h"

namespace vendrik::QuorviGames::CoreModules {

BootstrapSettings BootstrapSettings::FromAsset(const SettingsAssetReader& asset,
                                               const Host::IResources& resources) {
    asset.RequireAssetType(assetType);
    BootstrapSettings settings;
    // Replaces the default name, so that an error from GetPlatformMapping names the asset that was
    // read.
    settings.asset_ = asset.Asset();
    asset.Read("RuntimePlatform", settings.runtimePlatform_);
    asset.Read("AndroidAdsProvider", settings.androidAdsProvider_);
    asset.Read("AndroidEventsReporterProvider", settings.androidEventsReporterProvider_);
    asset.Read("IOSAdsProvider", settings.iosAdsProvider_);
    asset.Read("IOSEventsReporterProvider", settings.iosEventsReporterProvider_);
    const std::string runtimeAssetsPath = asset.ReadReference("RuntimeAssets");
    // With no reference, runtimeAssets_ stays null and loading goes on; the error comes only when
    // a mapping is requested.
    if (!runtimeAssetsPath.empty()) {
        settings.runtimeAssets_ =
            std::make_shared<CoreModules::RuntimeAssets>(CoreModules::RuntimeAssets::FromAsset(
                asset.LoadReferenced(resources, "RuntimeAssets", runtimeAssetsPath), resources));
    }
    return settings;
}

BootstrapSettings BootstrapSettings::Load(const Host::IResources& resources,
                                          std::string_view path) {
    return FromAsset(SettingsAssetReader::Load(resources, path), resources);
}

CoreInterfaces::IPlatformMapping& BootstrapSettings::GetPlatformMapping(
    Interfaces::PlatformType platformType) {
    if (!runtimeAssets_) {
        throw SettingsAssetError(asset_, "RuntimeAssets", "no runtime assets are referenced");
    }
    return runtimeAssets_->GetPlatformMapping(platformType);
}

CoreInterfaces::IPlatformMapping& BootstrapSettings::GetActiveMapping() {
    return GetPlatformMapping(runtimePlatform_);
}

}  // namespace vendrik::QuorviGames::CoreModules
