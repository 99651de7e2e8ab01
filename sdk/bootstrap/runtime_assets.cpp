/*
 * Builds a RuntimeAssets object from a settings asset and picks the platform profile for a
 * platform type. FromAsset loads the profiles in full, while templates, styles and graphics stay
 * as paths. It fills a local object, so an error on the way leaves the caller with no half-filled
 * result. GetPlatformMapping searches the profiles in the order the asset lists them, so that
 * order decides between duplicates and names the fallback.
 */
#include "sdk/bootstrap/runtime_assets.h"

#include "sdk/host/resources.h"

namespace vendrik::QuorviGames::CoreModules {

namespace {

// A reference to a JSON asset, checked to exist so that a wrong path is found when
// the runtime assets load rather than when a module first needs it.
AssetReference ReadJsonReference(const SettingsAssetReader& asset,
                                 const Host::IResources& resources, std::string_view field) {
    std::string path = asset.ReadReference(field);
    // Must run before the move below, which gives the path away; the field name goes along so that
    // an error can point to the key at fault.
    asset.RequireReferencedAsset(resources, field, path);
    return AssetReference(std::move(path));
}

}  // namespace

RuntimeAssets RuntimeAssets::FromAsset(const SettingsAssetReader& asset,
                                       const Host::IResources& resources) {
    asset.RequireAssetType(assetType);
    std::vector<PlatformMapping> profiles;
    const std::vector<std::string> paths = asset.ReadReferenceList("platformProfiles");
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The index makes an error point at one list entry: the third path is reported as
        // "platformProfiles[2]".
        const std::string field = "platformProfiles[" + std::to_string(i) + "]";
        profiles.push_back(
            PlatformMapping::FromAsset(asset.LoadReferenced(resources, field, paths[i])));
    }
    RuntimeAssets assets(asset.Asset(), std::move(profiles));
    assets.defaultPauseTemplate_ = ReadJsonReference(asset, resources, "DefaultPauseTemplate");
    assets.defaultRewardsTemplate_ = ReadJsonReference(asset, resources, "DefaultRewardsTemplate");
    assets.localization_ = ReadJsonReference(asset, resources, "Localization");
    assets.shadowStyle_ = ReadJsonReference(asset, resources, "ShadowStyle");
    assets.messageStyle_ = ReadJsonReference(asset, resources, "MessageStyle");
    assets.greenButtonStyle_ = ReadJsonReference(asset, resources, "GreenButtonStyle");
    assets.redButtonStyle_ = ReadJsonReference(asset, resources, "RedButtonStyle");
    assets.yellowButtonStyle_ = ReadJsonReference(asset, resources, "YellowButtonStyle");
    assets.rotationLockStyle_ = ReadJsonReference(asset, resources, "RotationLockStyle");
    assets.headerStyle_ = ReadJsonReference(asset, resources, "HeaderStyle");
    assets.notificationStyle_ = ReadJsonReference(asset, resources, "NotificationStyle");
    // The two graphics bypass ReadJsonReference: their paths are stored without the
    // RequireReferencedAsset step.
    assets.loadingCircleTexture_ = AssetReference(asset.ReadReference("LoadingCircleTexture"));
    assets.loadingCircleMaterial_ = AssetReference(asset.ReadReference("LoadingCircleMaterial"));
    return assets;
}

CoreInterfaces::IPlatformMapping& RuntimeAssets::GetPlatformMapping(
    Interfaces::PlatformType platformType) {
    // Calling front() on an empty vector is undefined, so this check has to come before the
    // fallback below.
    if (platformProfiles_.empty()) {
        throw SettingsAssetError(asset_, "platformProfiles",
                                 "the list holds no platform profile; it needs at least one, "
                                 "the first being the fallback for every platform type");
    }
    // Iterates by reference because the result must be the stored profile, not a copy that dies
    // with the loop. With types P, Q, Q, a request for Q gives index 1 and one for R gives index
    // 0.
    for (PlatformMapping& profile : platformProfiles_) {
        if (profile.PlatformType() == platformType) return profile;
    }
    return platformProfiles_.front();
}

}  // namespace vendrik::QuorviGames::CoreModules
