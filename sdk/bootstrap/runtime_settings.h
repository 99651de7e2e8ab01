/*
 * Holds the SDK's runtime options as plain private members, each with a getter and a setter. Load
 * and FromAsset are the two ways to fill an object from an asset; code can also start from a
 * default object and use the setters. The setters store what they are given, with no range check
 * and no link between related fields, so keeping pairs consistent is up to the caller. There is no
 * lock, so an object shared between threads must not be changed while another thread reads it.
 */
#pragma once
// The runtime settings: flags, aspect ratios, the default language, and the ids and
// keys of outside services, loaded from "QuorviSDK/RuntimeSettings". A newly made
// object holds the defaults of a newly created asset; a field that the asset leaves
// out keeps its default.
//
// Read in this system: LanguageType (language module), EditorLogger (logger, in the
// editor), EditorAdblockDetected (ads wrapper, in the editor), EditorDeviceType and
// EditorDeviceIsMobile (device info, in the editor) and the Appodeal app keys. The
// other fields are data for web builds and other services; the same asset serves them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/bootstrap/asset_reference.h"
#include "sdk/bootstrap/interfaces/device_type.h"
#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/bootstrap/settings_options.h"
#include "sdk/core/language_type.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreModules {

class RuntimeSettings {
  public:
    // FromAsset passes this to RequireAssetType, so the type named in the stored asset has to
    // agree with it.
    static constexpr std::string_view assetType = "RuntimeSettings";
    // Serves as the default path of Load; a caller that passes its own path bypasses it.
    static constexpr std::string_view resourcePath = "QuorviSDK/RuntimeSettings";

    // Defined inside the class as a friend, so ordinary lookup does not see it: it is found
    // through the TypeTag<RuntimeSettings> argument. The text is written by hand and must follow
    // any change of the class name or namespace.
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<RuntimeSettings>) {
        return "vendrik::QuorviGames::CoreModules::RuntimeSettings";
    }

    // The member initializers below do the work. FromAsset starts from this same state, so
    // changing an initializer also changes what existing assets that omit the field load as.
    RuntimeSettings() = default;

    // For a caller that already has a reader; Load is the route from a resource path.
    static RuntimeSettings FromAsset(const SettingsAssetReader& asset);
    // Loads the asset at `path`; missing, malformed or mistyped fields are a
    // SettingsAssetError naming the asset and the field.
    static RuntimeSettings Load(const Host::IResources& resources,
                                std::string_view path = resourcePath);

    CoreInterfaces::RotationLockType RotationLock() const { return rotationLock_; }
    bool PausePopupAfterCountdown() const { return pausePopupAfterCountdown_; }
    bool DebugMode() const { return debugMode_; }
    // The ratio is kept as two integers and not divided here. Both parts start at 0, so code that
    // computes X / Y has to handle a zero Y first.
    std::int32_t MobileAspectRatioX() const { return mobileAspectRatioX_; }
    std::int32_t MobileAspectRatioY() const { return mobileAspectRatioY_; }
    std::int32_t DesktopAspectRatioX() const { return desktopAspectRatioX_; }
    std::int32_t DesktopAspectRatioY() const { return desktopAspectRatioY_; }
    // The return type is qualified because the method shares its name with the enumeration: inside
    // the class the bare name means the method. The same holds for WebLogoType and
    // DecompressionFallbackType.
    Interfaces::LanguageType LanguageType() const { return languageType_; }
    bool EditorLogger() const { return editorLogger_; }
    bool EditorAdsError() const { return editorAdsError_; }
    bool EditorAdblockDetected() const { return editorAdblockDetected_; }
    Interfaces::DeviceType EditorDeviceType() const { return editorDeviceType_; }
    bool EditorDeviceIsMobile() const { return editorDeviceIsMobile_; }
    // Text getters return a reference to the member, so it must not outlive the settings object. A
    // later setter call shows through that reference; copy the string to keep the old value.
    const std::string& WebBuildsFolder() const { return webBuildsFolder_; }
    const std::string& WebBuildsName() const { return webBuildsName_; }
    CoreInterfaces::WebLogoType WebLogoType() const { return webLogoType_; }
    const AssetReference& WebIcon() const { return webIcon_; }
    const AssetReference& WebBackground() const { return webBackground_; }
    CoreInterfaces::DecompressionFallbackType DecompressionFallbackType() const {
        return decompressionFallbackType_;
    }
    const std::vector<std::string>& PrefsContainerTags() const { return prefsContainerTags_; }
    bool YandexGamesDomainSDK() const { return yandexGamesDomainSDK_; }
    const std::string& YandexGameId() const { return yandexGameId_; }
    const std::string& YandexBannerId() const { return yandexBannerId_; }
    // Desktop and mobile ids are separate fields and neither getter falls back to the other, so
    // the caller chooses by device.
    const std::string& YandexInterstitialDesktopId() const { return yandexInterstitialDesktopId_; }
    const std::string& YandexInterstitialMobileId() const { return yandexInterstitialMobileId_; }
    const std::string& YandexRewardedDesktopId() const { return yandexRewardedDesktopId_; }
    const std::string& YandexRewardedMobileId() const { return yandexRewardedMobileId_; }
    const std::string& GameDistributionId() const { return gameDistributionId_; }
    // The Android and iOS keys are likewise independent; asking for the wrong one gives that
    // field's own content, not an error.
    const std::string& AppodealAndroidAppKey() const { return appodealAndroidAppKey_; }
    const std::string& AppodealIOSAppKey() const { return appodealIOSAppKey_; }
    const std::string& IronSourceAppKey() const { return ironSourceAppKey_; }
    const std::string& AdMobAndroidBannerId() const { return adMobAndroidBannerId_; }
    const std::string& AdMobIPhoneBannerId() const { return adMobIPhoneBannerId_; }
    const std::string& AdMobAndroidInterstitialId() const { return adMobAndroidInterstitialId_; }
    const std::string& AdMobIPhoneInterstitialId() const { return adMobIPhoneInterstitialId_; }
    const std::string& AdMobAndroidRewardedId() const { return adMobAndroidRewardedId_; }
    const std::string& AdMobIPhoneRewardedId() const { return adMobIPhoneRewardedId_; }

    // Setters change this object in memory and write nothing back to the asset, so a later Load
    // builds a new object without these changes.
    void SetRotationLock(CoreInterfaces::RotationLockType value) { rotationLock_ = value; }
    void SetPausePopupAfterCountdown(bool value) { pausePopupAfterCountdown_ = value; }
    void SetDebugMode(bool value) { debugMode_ = value; }
    // X and Y are set by separate calls; between the two, the object holds a new X beside the old
    // Y.
    void SetMobileAspectRatioX(std::int32_t value) { mobileAspectRatioX_ = value; }
    void SetMobileAspectRatioY(std::int32_t value) { mobileAspectRatioY_ = value; }
    void SetDesktopAspectRatioX(std::int32_t value) { desktopAspectRatioX_ = value; }
    void SetDesktopAspectRatioY(std::int32_t value) { desktopAspectRatioY_ = value; }
    void SetLanguageType(Interfaces::LanguageType value) { languageType_ = value; }
    void SetEditorLogger(bool value) { editorLogger_ = value; }
    void SetEditorAdsError(bool value) { editorAdsError_ = value; }
    void SetEditorAdblockDetected(bool value) { editorAdblockDetected_ = value; }
    // Does not touch EditorDeviceIsMobile: a caller that simulates another device sets both, or
    // the two can disagree.
    void SetEditorDeviceType(Interfaces::DeviceType value) { editorDeviceType_ = value; }
    void SetEditorDeviceIsMobile(bool value) { editorDeviceIsMobile_ = value; }
    // Text is taken by value and moved in, so a caller that passes a temporary or a moved string
    // avoids a copy.
    void SetWebBuildsFolder(std::string value) { webBuildsFolder_ = std::move(value); }
    void SetWebBuildsName(std::string value) { webBuildsName_ = std::move(value); }
    void SetWebLogoType(CoreInterfaces::WebLogoType value) { webLogoType_ = value; }
    void SetWebIcon(AssetReference value) { webIcon_ = std::move(value); }
    void SetWebBackground(AssetReference value) { webBackground_ = std::move(value); }
    void SetDecompressionFallbackType(CoreInterfaces::DecompressionFallbackType value) {
        decompressionFallbackType_ = value;
    }
    // Replaces the whole list, including the default tag; to add one tag, copy
    // PrefsContainerTags(), append to the copy and pass that.
    void SetPrefsContainerTags(std::vector<std::string> value) {
        prefsContainerTags_ = std::move(value);
    }
    void SetYandexGamesDomainSDK(bool value) { yandexGamesDomainSDK_ = value; }
    void SetYandexGameId(std::string value) { yandexGameId_ = std::move(value); }
    void SetYandexBannerId(std::string value) { yandexBannerId_ = std::move(value); }
    void SetYandexInterstitialDesktopId(std::string value) {
        yandexInterstitialDesktopId_ = std::move(value);
    }
    void SetYandexInterstitialMobileId(std::string value) {
        yandexInterstitialMobileId_ = std::move(value);
    }
    void SetYandexRewardedDesktopId(std::string value) {
        yandexRewardedDesktopId_ = std::move(value);
    }
    void SetYandexRewardedMobileId(std::string value) {
        yandexRewardedMobileId_ = std::move(value);
    }
    void SetGameDistributionId(std::string value) { gameDistributionId_ = std::move(value); }
    void SetAppodealAndroidAppKey(std::string value) { appodealAndroidAppKey_ = std::move(value); }
    void SetAppodealIOSAppKey(std::string value) { appodealIOSAppKey_ = std::move(value); }
    void SetIronSourceAppKey(std::string value) { ironSourceAppKey_ = std::move(value); }
    void SetAdMobAndroidBannerId(std::string value) { adMobAndroidBannerId_ = std::move(value); }
    void SetAdMobIPhoneBannerId(std::string value) { adMobIPhoneBannerId_ = std::move(value); }
    void SetAdMobAndroidInterstitialId(std::string value) {
        adMobAndroidInterstitialId_ = std::move(value);
    }
    void SetAdMobIPhoneInterstitialId(std::string value) {
        adMobIPhoneInterstitialId_ = std::move(value);
    }
    void SetAdMobAndroidRewardedId(std::string value) {
        adMobAndroidRewardedId_ = std::move(value);
    }
    void SetAdMobIPhoneRewardedId(std::string value) { adMobIPhoneRewardedId_ = std::move(value); }

  private:
    // A new option needs a member with an initializer here and a Read line in FromAsset. Without
    // that line the code still compiles, but the asset's value is ignored and the default stays.
    CoreInterfaces::RotationLockType rotationLock_ = CoreInterfaces::RotationLockType::None;
    bool pausePopupAfterCountdown_ = true;
    bool debugMode_ = false;
    std::int32_t mobileAspectRatioX_ = 0;
    std::int32_t mobileAspectRatioY_ = 0;
    std::int32_t desktopAspectRatioX_ = 0;
    std::int32_t desktopAspectRatioY_ = 0;
    Interfaces::LanguageType languageType_ = Interfaces::LanguageType::English;
    // Like pausePopupAfterCountdown_, this flag starts as true, so an asset has to state false to
    // turn it off; the other flags start as false.
    bool editorLogger_ = true;
    bool editorAdsError_ = false;
    bool editorAdblockDetected_ = false;
    Interfaces::DeviceType editorDeviceType_ = Interfaces::DeviceType::Unknown;
    bool editorDeviceIsMobile_ = false;
    std::string webBuildsFolder_;
    std::string webBuildsName_;
    CoreInterfaces::WebLogoType webLogoType_ = CoreInterfaces::WebLogoType::ThreeJs;
    AssetReference webIcon_;
    AssetReference webBackground_;
    CoreInterfaces::DecompressionFallbackType decompressionFallbackType_ =
        CoreInterfaces::DecompressionFallbackType::Automatic;
    // The braces make a list of one element, so a new object starts with a single tag and not with
    // an empty list.
    std::vector<std::string> prefsContainerTags_{"json-data"};
    bool yandexGamesDomainSDK_ = false;
    std::string yandexGameId_;
    std::string yandexBannerId_;
    std::string yandexInterstitialDesktopId_;
    std::string yandexInterstitialMobileId_;
    std::string yandexRewardedDesktopId_;
    std::string yandexRewardedMobileId_;
    std::string gameDistributionId_;
    std::string appodealAndroidAppKey_;
    std::string appodealIOSAppKey_;
    std::string ironSourceAppKey_;
    std::string adMobAndroidBannerId_;
    std::string adMobIPhoneBannerId_;
    std::string adMobAndroidInterstitialId_;
    std::string adMobIPhoneInterstitialId_;
    std::string adMobAndroidRewardedId_;
    std::string adMobIPhoneRewardedId_;
};

}  // namespace vendrik::QuorviGames::CoreModules
