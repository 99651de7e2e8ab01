/*
 * Holds one choice of implementation per SDK service and hands the choices out through the
 * IPlatformMapping interface. The values sit in a plain Fields struct, filled either by its own
 * defaults, by a caller passing a whole struct, or from a settings asset through FromAsset.
 * Getters return what is stored at the moment of the call, so the two override methods affect
 * later reads and not values already taken. During start-up the QuorviSDK constructor reads the
 * providers through the interface to log which one serves each module. The class has no locking,
 * so overrides belong before the profile is shared between threads.
 */
#pragma once
// A platform profile: for one platform type, the provider of every service. Loaded
// from a settings asset; read-only at run time except for the two overrides that
// start-up applies (they change the profile in memory only).

#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/settings_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

class PlatformMapping final : public CoreInterfaces::IPlatformMapping {
  public:
    static constexpr std::string_view assetType = "PlatformMapping";

    // Every field of a profile, in the asset's order; a new profile holds the first
    // member of each enumeration.
    struct Fields {
        // The type must be written with its namespace here: after this declaration the bare name
        // PlatformType inside the struct means the member, not the enumeration. The same holds for
        // the provider fields below, whose names also equal their types.
        Interfaces::PlatformType PlatformType = Interfaces::PlatformType::Unknown;
        CoreInterfaces::AdsProvider AdsProvider = CoreInterfaces::AdsProvider::None;
        CoreInterfaces::AudioProvider AudioProvider = CoreInterfaces::AudioProvider::Engine;
        CoreInterfaces::FlagsProvider FlagsProvider = CoreInterfaces::FlagsProvider::None;
        // This enumeration has no None member; its zero value is Engine, so a profile that leaves
        // the field out still names an implementation.
        CoreInterfaces::LanguageProvider LanguageProvider =
            CoreInterfaces::LanguageProvider::Engine;
        CoreInterfaces::PlatformProvider PlatformProvider = CoreInterfaces::PlatformProvider::None;
        CoreInterfaces::PlayerProvider PlayerProvider = CoreInterfaces::PlayerProvider::None;
        CoreInterfaces::PrefsProvider PrefsProvider = CoreInterfaces::PrefsProvider::Engine;
        CoreInterfaces::SocialsProvider SocialsProvider = CoreInterfaces::SocialsProvider::None;
        CoreInterfaces::GameReadyProvider GameReadyProvider =
            CoreInterfaces::GameReadyProvider::None;
        CoreInterfaces::EventsReporterProvider EventsReporterProvider =
            CoreInterfaces::EventsReporterProvider::None;
        CoreInterfaces::GameplayReporterProvider GameplayReporterProvider =
            CoreInterfaces::GameplayReporterProvider::None;
        CoreInterfaces::DeviceInfoProvider DeviceInfoProvider =
            CoreInterfaces::DeviceInfoProvider::Engine;
        CoreInterfaces::DeviceCursorProvider DeviceCursorProvider =
            CoreInterfaces::DeviceCursorProvider::Engine;
        CoreInterfaces::DeviceBrowserProvider DeviceBrowserProvider =
            CoreInterfaces::DeviceBrowserProvider::Engine;
        // The default is None although an Engine member exists: here None is 0 and Engine is 1, so
        // a profile has to ask for Engine explicitly. LoggerProvider and PauseEventsProvider
        // follow the same pattern.
        CoreInterfaces::AddressablesProvider AddressablesProvider =
            CoreInterfaces::AddressablesProvider::None;
        CoreInterfaces::TimeScaleProvider TimeScaleProvider =
            CoreInterfaces::TimeScaleProvider::Engine;
        CoreInterfaces::DateTimeProvider DateTimeProvider =
            CoreInterfaces::DateTimeProvider::Engine;
        CoreInterfaces::LoggerProvider LoggerProvider = CoreInterfaces::LoggerProvider::None;
        CoreInterfaces::PauseEventsProvider PauseEventsProvider =
            CoreInterfaces::PauseEventsProvider::None;
        CoreInterfaces::OverlayMode OverlayMode = CoreInterfaces::OverlayMode::Minimal;
        // Web build settings, carried for those builds; nothing here reads them.
        std::string WrapperScript;
        bool DecompressionFallback = false;
    };

    // The defaulted constructor relies on the initialisers in Fields. Removing one of them would
    // leave that enumeration or flag indeterminate in a default-built profile.
    PlatformMapping() = default;
    // Takes the struct by value and moves it in, so a temporary passes its WrapperScript text on
    // without a copy. Being explicit, it stops a bare Fields from turning into a profile
    // unnoticed. The values are stored as given, with no check that the providers suit the
    // platform type.
    explicit PlatformMapping(Fields fields) : fields_(std::move(fields)) {}

    // Reads a profile asset; fields left out keep the defaults of Fields.
    static PlatformMapping FromAsset(const SettingsAssetReader& asset);

    // Not marked as an override, unlike the provider getters; the same goes for WrapperScript and
    // DecompressionFallback. The QuorviSDK constructor, which sees just the interface, reads none
    // of the three.
    Interfaces::PlatformType PlatformType() const { return fields_.PlatformType; }
    CoreInterfaces::AdsProvider AdsProvider() const override { return fields_.AdsProvider; }
    CoreInterfaces::AudioProvider AudioProvider() const override { return fields_.AudioProvider; }
    CoreInterfaces::FlagsProvider FlagsProvider() const override { return fields_.FlagsProvider; }
    CoreInterfaces::LanguageProvider LanguageProvider() const override {
        return fields_.LanguageProvider;
    }
    CoreInterfaces::PlatformProvider PlatformProvider() const override {
        return fields_.PlatformProvider;
    }
    CoreInterfaces::PlayerProvider PlayerProvider() const override {
        return fields_.PlayerProvider;
    }
    CoreInterfaces::PrefsProvider PrefsProvider() const override { return fields_.PrefsProvider; }
    CoreInterfaces::SocialsProvider SocialsProvider() const override {
        return fields_.SocialsProvider;
    }
    CoreInterfaces::GameReadyProvider GameReadyProvider() const override {
        return fields_.GameReadyProvider;
    }
    CoreInterfaces::EventsReporterProvider EventsReporterProvider() const override {
        return fields_.EventsReporterProvider;
    }
    CoreInterfaces::GameplayReporterProvider GameplayReporterProvider() const override {
        return fields_.GameplayReporterProvider;
    }
    CoreInterfaces::DeviceInfoProvider DeviceInfoProvider() const override {
        return fields_.DeviceInfoProvider;
    }
    CoreInterfaces::DeviceCursorProvider DeviceCursorProvider() const override {
        return fields_.DeviceCursorProvider;
    }
    CoreInterfaces::DeviceBrowserProvider DeviceBrowserProvider() const override {
        return fields_.DeviceBrowserProvider;
    }
    CoreInterfaces::AddressablesProvider AddressablesProvider() const override {
        return fields_.AddressablesProvider;
    }
    CoreInterfaces::TimeScaleProvider TimeScaleProvider() const override {
        return fields_.TimeScaleProvider;
    }
    CoreInterfaces::DateTimeProvider DateTimeProvider() const override {
        return fields_.DateTimeProvider;
    }
    CoreInterfaces::LoggerProvider LoggerProvider() const override {
        return fields_.LoggerProvider;
    }
    CoreInterfaces::PauseEventsProvider PauseEventsProvider() const override {
        return fields_.PauseEventsProvider;
    }
    CoreInterfaces::OverlayMode OverlayMode() const override { return fields_.OverlayMode; }
    // Returns a reference into this profile, so it must not be kept longer than the profile
    // itself.
    const std::string& WrapperScript() const { return fields_.WrapperScript; }
    bool DecompressionFallback() const { return fields_.DecompressionFallback; }

    // Replaces the stored choice, so the previous one cannot be read back from this object. It has
    // to run before QuorviSDK::Initialize for the start-up log line "Ads by ..." to show the new
    // provider.
    void OverrideAds(CoreInterfaces::AdsProvider adsProvider) override {
        fields_.AdsProvider = adsProvider;
    }
    // Works like OverrideAds. The argument is the general enumeration, so an Android or iOS choice
    // must first go through ConvertByName.
    void OverrideEventsReporter(
        CoreInterfaces::EventsReporterProvider eventsReporterProvider) override {
        fields_.EventsReporterProvider = eventsReporterProvider;
    }

  private:
    // The sole state of the class. Copying a profile copies this struct, so an override on one
    // copy leaves the others as they were.
    Fields fields_;
};

}  // namespace vendrik::QuorviGames::CoreModules
