/*
 * Reads a settings asset into a RuntimeSettings object, field by field. Load opens the asset and
 * hands its reader to FromAsset, which checks the asset type before it touches a field. The key
 * strings are the link between asset and object: renaming one here without changing the assets
 * cuts that field off from its stored value.
 */
#include "sdk/bootstrap/runtime_settings.h"

namespace vendrik::QuorviGames::CoreModules {

RuntimeSettings RuntimeSettings::FromAsset(const SettingsAssetReader& asset) {
    asset.RequireAssetType(assetType);
    // Starts from the member initializers, and Read is given the member itself to write to. That
    // is how a key the asset leaves out ends up with its default, and why this object must exist
    // before the first Read.
    RuntimeSettings settings;
    asset.Read("RotationLock", settings.rotationLock_);
    asset.Read("PausePopupAfterCountdown", settings.pausePopupAfterCountdown_);
    asset.Read("DebugMode", settings.debugMode_);
    asset.Read("MobileAspectRatioX", settings.mobileAspectRatioX_);
    asset.Read("MobileAspectRatioY", settings.mobileAspectRatioY_);
    asset.Read("DesktopAspectRatioX", settings.desktopAspectRatioX_);
    asset.Read("DesktopAspectRatioY", settings.desktopAspectRatioY_);
    asset.Read("LanguageType", settings.languageType_);
    asset.Read("EditorLogger", settings.editorLogger_);
    asset.Read("EditorAdsError", settings.editorAdsError_);
    asset.Read("EditorAdblockDetected", settings.editorAdblockDetected_);
    asset.Read("EditorDeviceType", settings.editorDeviceType_);
    asset.Read("EditorDeviceIsMobile", settings.editorDeviceIsMobile_);
    asset.Read("WebBuildsFolder", settings.webBuildsFolder_);
    asset.Read("WebBuildsName", settings.webBuildsName_);
    asset.Read("WebLogoType", settings.webLogoType_);
    // References come back as path text and are wrapped here, unlike the fields that Read stores
    // directly. FromAsset receives no IResources, so it has no means to check that the icon or
    // background exists.
    settings.webIcon_ = AssetReference(asset.ReadReference("WebIcon"));
    settings.webBackground_ = AssetReference(asset.ReadReference("WebBackground"));
    asset.Read("DecompressionFallbackType", settings.decompressionFallbackType_);
    asset.Read("PrefsContainerTags", settings.prefsContainerTags_);
    asset.Read("YandexGamesDomainSDK", settings.yandexGamesDomainSDK_);
    asset.Read("YandexGameId", settings.yandexGameId_);
    asset.Read("YandexBannerId", settings.yandexBannerId_);
    asset.Read("YandexInterstitialDesktopId", settings.yandexInterstitialDesktopId_);
    asset.Read("YandexInterstitialMobileId", settings.yandexInterstitialMobileId_);
    asset.Read("YandexRewardedDesktopId", settings.yandexRewardedDesktopId_);
    asset.Read("YandexRewardedMobileId", settings.yandexRewardedMobileId_);
    asset.Read("GameDistributionId", settings.gameDistributionId_);
    asset.Read("AppodealAndroidAppKey", settings.appodealAndroidAppKey_);
    asset.Read("AppodealIOSAppKey", settings.appodealIOSAppKey_);
    asset.Read("IronSourceAppKey", settings.ironSourceAppKey_);
    asset.Read("AdMobAndroidBannerId", settings.adMobAndroidBannerId_);
    asset.Read("AdMobIPhoneBannerId", settings.adMobIPhoneBannerId_);
    asset.Read("AdMobAndroidInterstitialId", settings.adMobAndroidInterstitialId_);
    asset.Read("AdMobIPhoneInterstitialId", settings.adMobIPhoneInterstitialId_);
    asset.Read("AdMobAndroidRewardedId", settings.adMobAndroidRewardedId_);
    asset.Read("AdMobIPhoneRewardedId", settings.adMobIPhoneRewardedId_);
    return settings;
}

RuntimeSettings RuntimeSettings::Load(const Host::IResources& resources, std::string_view path) {
    // The reader is a temporary that lives until the whole return expression is done, so it
    // outlasts the FromAsset call that uses it.
    return FromAsset(SettingsAssetReader::Load(resources, path));
}

}  // namespace vendrik::QuorviGames::CoreModules
