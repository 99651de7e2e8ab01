#pragma once
// The runtime assets: the platform profiles, the default templates, the SDK's text
// table, the overlay's styles and the loading-circle graphics. Reached through
// BootstrapSettings::RuntimeAssets().
//
// Profiles are loaded with the asset and owned by it. The other references are kept
// as resource paths; each user loads its asset with the loader of that asset's type.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/bootstrap/asset_reference.h"
#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreModules {

class RuntimeAssets {
  public:
    static constexpr std::string_view assetType = "RuntimeAssets";

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<RuntimeAssets>) {
        return "vendrik::QuorviGames::CoreModules::RuntimeAssets";
    }

    RuntimeAssets() = default;
    // `asset` names the assets in errors (the resource path they came from).
    RuntimeAssets(std::string asset, std::vector<PlatformMapping> platformProfiles)
        : asset_(std::move(asset)), platformProfiles_(std::move(platformProfiles)) {}
    // Moving keeps the profiles where they are, so references to them stay valid.
    RuntimeAssets(RuntimeAssets&&) = default;
    RuntimeAssets& operator=(RuntimeAssets&&) = default;
    RuntimeAssets(const RuntimeAssets&) = delete;
    RuntimeAssets& operator=(const RuntimeAssets&) = delete;

    // Reads the asset and loads every profile it references. A missing or broken
    // profile, or a reference to an asset that does not exist, is an error naming the
    // asset and the field.
    static RuntimeAssets FromAsset(const SettingsAssetReader& asset,
                                   const Host::IResources& resources);

    // The first profile whose platform type is `platformType`; the first profile of
    // the list when none is. An empty list is a configuration error (SettingsAssetError
    // naming "platformProfiles"). The profile stays owned by these assets.
    CoreInterfaces::IPlatformMapping& GetPlatformMapping(Interfaces::PlatformType platformType);

    const std::string& Asset() const { return asset_; }
    const std::vector<PlatformMapping>& PlatformProfiles() const { return platformProfiles_; }

    const AssetReference& DefaultPauseTemplate() const { return defaultPauseTemplate_; }
    const AssetReference& DefaultRewardsTemplate() const { return defaultRewardsTemplate_; }
    const AssetReference& Localization() const { return localization_; }
    const AssetReference& ShadowStyle() const { return shadowStyle_; }
    const AssetReference& MessageStyle() const { return messageStyle_; }
    const AssetReference& GreenButtonStyle() const { return greenButtonStyle_; }
    const AssetReference& RedButtonStyle() const { return redButtonStyle_; }
    const AssetReference& YellowButtonStyle() const { return yellowButtonStyle_; }
    const AssetReference& RotationLockStyle() const { return rotationLockStyle_; }
    const AssetReference& HeaderStyle() const { return headerStyle_; }
    const AssetReference& NotificationStyle() const { return notificationStyle_; }
    const AssetReference& LoadingCircleTexture() const { return loadingCircleTexture_; }
    const AssetReference& LoadingCircleMaterial() const { return loadingCircleMaterial_; }

    void SetDefaultPauseTemplate(AssetReference value) { defaultPauseTemplate_ = std::move(value); }
    void SetDefaultRewardsTemplate(AssetReference value) {
        defaultRewardsTemplate_ = std::move(value);
    }
    void SetLocalization(AssetReference value) { localization_ = std::move(value); }
    void SetShadowStyle(AssetReference value) { shadowStyle_ = std::move(value); }
    void SetMessageStyle(AssetReference value) { messageStyle_ = std::move(value); }
    void SetGreenButtonStyle(AssetReference value) { greenButtonStyle_ = std::move(value); }
    void SetRedButtonStyle(AssetReference value) { redButtonStyle_ = std::move(value); }
    void SetYellowButtonStyle(AssetReference value) { yellowButtonStyle_ = std::move(value); }
    void SetRotationLockStyle(AssetReference value) { rotationLockStyle_ = std::move(value); }
    void SetHeaderStyle(AssetReference value) { headerStyle_ = std::move(value); }
    void SetNotificationStyle(AssetReference value) { notificationStyle_ = std::move(value); }
    void SetLoadingCircleTexture(AssetReference value) { loadingCircleTexture_ = std::move(value); }
    void SetLoadingCircleMaterial(AssetReference value) {
        loadingCircleMaterial_ = std::move(value);
    }

  private:
    std::string asset_ = "(new RuntimeAssets)";
    std::vector<PlatformMapping> platformProfiles_;
    AssetReference defaultPauseTemplate_;
    AssetReference defaultRewardsTemplate_;
    AssetReference localization_;
    AssetReference shadowStyle_;
    AssetReference messageStyle_;
    AssetReference greenButtonStyle_;
    AssetReference redButtonStyle_;
    AssetReference yellowButtonStyle_;
    AssetReference rotationLockStyle_;
    AssetReference headerStyle_;
    AssetReference notificationStyle_;
    AssetReference loadingCircleTexture_;
    AssetReference loadingCircleMaterial_;
};

}  // namespace vendrik::QuorviGames::CoreModules
