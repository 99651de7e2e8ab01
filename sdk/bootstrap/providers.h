#pragma once
// Provider enumerations of the platform profiles and the bootstrap settings: for each
// service, which implementation a profile asks for. Every member prints by its name and
// is parsed from it (settings assets store them by name).
//
// The Android and iOS enumerations are subsets of the general ones under the same
// member names but with other numbers; convert them with ConvertByName, never by
// number (AndroidAdsProvider::Appodeal is 2, AdsProvider::Appodeal is 8).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// The advert provider of a platform profile.
enum class AdsProvider : std::int32_t {
    None = 0,
    YandexGames = 1,
    GameDistribution = 2,
    VKontakte = 3,
    QuorviGames = 4,
    CrazyGames = 5,
    Poki = 6,
    AdMob = 7,
    Appodeal = 8,
    CAS = 9,
    IronSource = 10
};
inline constexpr EnumNameTable<AdsProvider, 11> kAdsProviderNames{
    {{AdsProvider::None, "None"},
     {AdsProvider::YandexGames, "YandexGames"},
     {AdsProvider::GameDistribution, "GameDistribution"},
     {AdsProvider::VKontakte, "VKontakte"},
     {AdsProvider::QuorviGames, "QuorviGames"},
     {AdsProvider::CrazyGames, "CrazyGames"},
     {AdsProvider::Poki, "Poki"},
     {AdsProvider::AdMob, "AdMob"},
     {AdsProvider::Appodeal, "Appodeal"},
     {AdsProvider::CAS, "CAS"},
     {AdsProvider::IronSource, "IronSource"}}};
inline std::string ToString(AdsProvider value) {
    return EnumToString(kAdsProviderNames, value);
}
inline bool TryParse(std::string_view name, AdsProvider& value) {
    return EnumTryParse(kAdsProviderNames, name, value);
}

// The advert provider forced on Android builds.
enum class AndroidAdsProvider : std::int32_t {
    None = 0,
    AdMob = 1,
    Appodeal = 2,
    CAS = 3,
    IronSource = 4
};
inline constexpr EnumNameTable<AndroidAdsProvider, 5> kAndroidAdsProviderNames{
    {{AndroidAdsProvider::None, "None"},
     {AndroidAdsProvider::AdMob, "AdMob"},
     {AndroidAdsProvider::Appodeal, "Appodeal"},
     {AndroidAdsProvider::CAS, "CAS"},
     {AndroidAdsProvider::IronSource, "IronSource"}}};
inline std::string ToString(AndroidAdsProvider value) {
    return EnumToString(kAndroidAdsProviderNames, value);
}
inline bool TryParse(std::string_view name, AndroidAdsProvider& value) {
    return EnumTryParse(kAndroidAdsProviderNames, name, value);
}

// The advert provider for iOS builds.
enum class IOSAdsProvider : std::int32_t {
    None = 0,
    AdMob = 1,
    Appodeal = 2,
    CAS = 3,
    IronSource = 4
};
inline constexpr EnumNameTable<IOSAdsProvider, 5> kIOSAdsProviderNames{
    {{IOSAdsProvider::None, "None"},
     {IOSAdsProvider::AdMob, "AdMob"},
     {IOSAdsProvider::Appodeal, "Appodeal"},
     {IOSAdsProvider::CAS, "CAS"},
     {IOSAdsProvider::IronSource, "IronSource"}}};
inline std::string ToString(IOSAdsProvider value) {
    return EnumToString(kIOSAdsProviderNames, value);
}
inline bool TryParse(std::string_view name, IOSAdsProvider& value) {
    return EnumTryParse(kIOSAdsProviderNames, name, value);
}

// The analytics events reporter.
enum class EventsReporterProvider : std::int32_t {
    None = 0,
    GameAnalytics = 1,
    Adjust = 2,
    Firebase = 3
};
inline constexpr EnumNameTable<EventsReporterProvider, 4> kEventsReporterProviderNames{
    {{EventsReporterProvider::None, "None"},
     {EventsReporterProvider::GameAnalytics, "GameAnalytics"},
     {EventsReporterProvider::Adjust, "Adjust"},
     {EventsReporterProvider::Firebase, "Firebase"}}};
inline std::string ToString(EventsReporterProvider value) {
    return EnumToString(kEventsReporterProviderNames, value);
}
inline bool TryParse(std::string_view name, EventsReporterProvider& value) {
    return EnumTryParse(kEventsReporterProviderNames, name, value);
}

// The events reporter forced on Android builds.
enum class AndroidEventsReporterProvider : std::int32_t {
    None = 0,
    GameAnalytics = 1,
    Adjust = 2,
    Firebase = 3
};
inline constexpr EnumNameTable<AndroidEventsReporterProvider, 4>
    kAndroidEventsReporterProviderNames{
        {{AndroidEventsReporterProvider::None, "None"},
         {AndroidEventsReporterProvider::GameAnalytics, "GameAnalytics"},
         {AndroidEventsReporterProvider::Adjust, "Adjust"},
         {AndroidEventsReporterProvider::Firebase, "Firebase"}}};
inline std::string ToString(AndroidEventsReporterProvider value) {
    return EnumToString(kAndroidEventsReporterProviderNames, value);
}
inline bool TryParse(std::string_view name, AndroidEventsReporterProvider& value) {
    return EnumTryParse(kAndroidEventsReporterProviderNames, name, value);
}

// The events reporter for iOS builds.
enum class IOSEventsReporterProvider : std::int32_t {
    None = 0,
    GameAnalytics = 1,
    Adjust = 2,
    Firebase = 3
};
inline constexpr EnumNameTable<IOSEventsReporterProvider, 4> kIOSEventsReporterProviderNames{
    {{IOSEventsReporterProvider::None, "None"},
     {IOSEventsReporterProvider::GameAnalytics, "GameAnalytics"},
     {IOSEventsReporterProvider::Adjust, "Adjust"},
     {IOSEventsReporterProvider::Firebase, "Firebase"}}};
inline std::string ToString(IOSEventsReporterProvider value) {
    return EnumToString(kIOSEventsReporterProviderNames, value);
}
inline bool TryParse(std::string_view name, IOSEventsReporterProvider& value) {
    return EnumTryParse(kIOSEventsReporterProviderNames, name, value);
}

// The receiver of the game-ready signal.
enum class GameReadyProvider : std::int32_t { None = 0, Poki = 1, YandexGames = 2 };
inline constexpr EnumNameTable<GameReadyProvider, 3> kGameReadyProviderNames{
    {{GameReadyProvider::None, "None"},
     {GameReadyProvider::Poki, "Poki"},
     {GameReadyProvider::YandexGames, "YandexGames"}}};
inline std::string ToString(GameReadyProvider value) {
    return EnumToString(kGameReadyProviderNames, value);
}
inline bool TryParse(std::string_view name, GameReadyProvider& value) {
    return EnumTryParse(kGameReadyProviderNames, name, value);
}

// The gameplay start/stop reporter.
enum class GameplayReporterProvider : std::int32_t {
    None = 0,
    CrazyGames = 1,
    Poki = 2,
    YandexGames = 3
};
inline constexpr EnumNameTable<GameplayReporterProvider, 4> kGameplayReporterProviderNames{
    {{GameplayReporterProvider::None, "None"},
     {GameplayReporterProvider::CrazyGames, "CrazyGames"},
     {GameplayReporterProvider::Poki, "Poki"},
     {GameplayReporterProvider::YandexGames, "YandexGames"}}};
inline std::string ToString(GameplayReporterProvider value) {
    return EnumToString(kGameplayReporterProviderNames, value);
}
inline bool TryParse(std::string_view name, GameplayReporterProvider& value) {
    return EnumTryParse(kGameplayReporterProviderNames, name, value);
}

// The platform module.
enum class PlatformProvider : std::int32_t {
    None = 0,
    Web_QuorviGames = 1,
    Web_YandexGames = 2,
    Web_VKontakte = 3,
    Web_OdnoKlassniki = 4,
    Web_Playdeck = 5,
    Web_Beeline = 6,
    Android_Rustore = 7,
    Android_Sber = 8,
    Web_GameDistribution = 9,
    Web_CrazyGames = 10,
    Web_Poki = 11,
    Web_Y8 = 12,
    Web_Kongregate = 13,
    Web_Coolmath = 14,
    Android_GooglePlay = 15,
    Android_OneStore = 16,
    Android_XiaomiGameCenter = 17,
    Web_WeChat = 18
};
inline constexpr EnumNameTable<PlatformProvider, 19> kPlatformProviderNames{
    {{PlatformProvider::None, "None"},
     {PlatformProvider::Web_QuorviGames, "Web_QuorviGames"},
     {PlatformProvider::Web_YandexGames, "Web_YandexGames"},
     {PlatformProvider::Web_VKontakte, "Web_VKontakte"},
     {PlatformProvider::Web_OdnoKlassniki, "Web_OdnoKlassniki"},
     {PlatformProvider::Web_Playdeck, "Web_Playdeck"},
     {PlatformProvider::Web_Beeline, "Web_Beeline"},
     {PlatformProvider::Android_Rustore, "Android_Rustore"},
     {PlatformProvider::Android_Sber, "Android_Sber"},
     {PlatformProvider::Web_GameDistribution, "Web_GameDistribution"},
     {PlatformProvider::Web_CrazyGames, "Web_CrazyGames"},
     {PlatformProvider::Web_Poki, "Web_Poki"},
     {PlatformProvider::Web_Y8, "Web_Y8"},
     {PlatformProvider::Web_Kongregate, "Web_Kongregate"},
     {PlatformProvider::Web_Coolmath, "Web_Coolmath"},
     {PlatformProvider::Android_GooglePlay, "Android_GooglePlay"},
     {PlatformProvider::Android_OneStore, "Android_OneStore"},
     {PlatformProvider::Android_XiaomiGameCenter, "Android_XiaomiGameCenter"},
     {PlatformProvider::Web_WeChat, "Web_WeChat"}}};
inline std::string ToString(PlatformProvider value) {
    return EnumToString(kPlatformProviderNames, value);
}
inline bool TryParse(std::string_view name, PlatformProvider& value) {
    return EnumTryParse(kPlatformProviderNames, name, value);
}

// The language module.
enum class LanguageProvider : std::int32_t { Engine = 0, YandexGames = 1, VKontakte = 2 };
inline constexpr EnumNameTable<LanguageProvider, 3> kLanguageProviderNames{
    {{LanguageProvider::Engine, "Engine"},
     {LanguageProvider::YandexGames, "YandexGames"},
     {LanguageProvider::VKontakte, "VKontakte"}}};
inline std::string ToString(LanguageProvider value) {
    return EnumToString(kLanguageProviderNames, value);
}
inline bool TryParse(std::string_view name, LanguageProvider& value) {
    return EnumTryParse(kLanguageProviderNames, name, value);
}

// The preference store module.
enum class PrefsProvider : std::int32_t {
    Engine = 0,
    YandexGames = 1,
    VKontakte = 2,
    CrazyGames = 3
};
inline constexpr EnumNameTable<PrefsProvider, 4> kPrefsProviderNames{
    {{PrefsProvider::Engine, "Engine"},
     {PrefsProvider::YandexGames, "YandexGames"},
     {PrefsProvider::VKontakte, "VKontakte"},
     {PrefsProvider::CrazyGames, "CrazyGames"}}};
inline std::string ToString(PrefsProvider value) {
    return EnumToString(kPrefsProviderNames, value);
}
inline bool TryParse(std::string_view name, PrefsProvider& value) {
    return EnumTryParse(kPrefsProviderNames, name, value);
}

// The socials module.
enum class SocialsProvider : std::int32_t { None = 0, YandexGames = 1, VKontakte = 2 };
inline constexpr EnumNameTable<SocialsProvider, 3> kSocialsProviderNames{
    {{SocialsProvider::None, "None"},
     {SocialsProvider::YandexGames, "YandexGames"},
     {SocialsProvider::VKontakte, "VKontakte"}}};
inline std::string ToString(SocialsProvider value) {
    return EnumToString(kSocialsProviderNames, value);
}
inline bool TryParse(std::string_view name, SocialsProvider& value) {
    return EnumTryParse(kSocialsProviderNames, name, value);
}

// The remote flags module.
enum class FlagsProvider : std::int32_t { None = 0, YandexGames = 1 };
inline constexpr EnumNameTable<FlagsProvider, 2> kFlagsProviderNames{
    {{FlagsProvider::None, "None"}, {FlagsProvider::YandexGames, "YandexGames"}}};
inline std::string ToString(FlagsProvider value) {
    return EnumToString(kFlagsProviderNames, value);
}
inline bool TryParse(std::string_view name, FlagsProvider& value) {
    return EnumTryParse(kFlagsProviderNames, name, value);
}

// The player module.
enum class PlayerProvider : std::int32_t { None = 0 };
inline constexpr EnumNameTable<PlayerProvider, 1> kPlayerProviderNames{
    {{PlayerProvider::None, "None"}}};
inline std::string ToString(PlayerProvider value) {
    return EnumToString(kPlayerProviderNames, value);
}
inline bool TryParse(std::string_view name, PlayerProvider& value) {
    return EnumTryParse(kPlayerProviderNames, name, value);
}

// The remote addressables module.
enum class AddressablesProvider : std::int32_t { None = 0, Engine = 1 };
inline constexpr EnumNameTable<AddressablesProvider, 2> kAddressablesProviderNames{
    {{AddressablesProvider::None, "None"}, {AddressablesProvider::Engine, "Engine"}}};
inline std::string ToString(AddressablesProvider value) {
    return EnumToString(kAddressablesProviderNames, value);
}
inline bool TryParse(std::string_view name, AddressablesProvider& value) {
    return EnumTryParse(kAddressablesProviderNames, name, value);
}

// The audio module.
enum class AudioProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<AudioProvider, 1> kAudioProviderNames{
    {{AudioProvider::Engine, "Engine"}}};
inline std::string ToString(AudioProvider value) {
    return EnumToString(kAudioProviderNames, value);
}
inline bool TryParse(std::string_view name, AudioProvider& value) {
    return EnumTryParse(kAudioProviderNames, name, value);
}

// The time-scale module.
enum class TimeScaleProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<TimeScaleProvider, 1> kTimeScaleProviderNames{
    {{TimeScaleProvider::Engine, "Engine"}}};
inline std::string ToString(TimeScaleProvider value) {
    return EnumToString(kTimeScaleProviderNames, value);
}
inline bool TryParse(std::string_view name, TimeScaleProvider& value) {
    return EnumTryParse(kTimeScaleProviderNames, name, value);
}

// The date-time module.
enum class DateTimeProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<DateTimeProvider, 1> kDateTimeProviderNames{
    {{DateTimeProvider::Engine, "Engine"}}};
inline std::string ToString(DateTimeProvider value) {
    return EnumToString(kDateTimeProviderNames, value);
}
inline bool TryParse(std::string_view name, DateTimeProvider& value) {
    return EnumTryParse(kDateTimeProviderNames, name, value);
}

// The device info module.
enum class DeviceInfoProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<DeviceInfoProvider, 1> kDeviceInfoProviderNames{
    {{DeviceInfoProvider::Engine, "Engine"}}};
inline std::string ToString(DeviceInfoProvider value) {
    return EnumToString(kDeviceInfoProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceInfoProvider& value) {
    return EnumTryParse(kDeviceInfoProviderNames, name, value);
}

// The device cursor module.
enum class DeviceCursorProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<DeviceCursorProvider, 1> kDeviceCursorProviderNames{
    {{DeviceCursorProvider::Engine, "Engine"}}};
inline std::string ToString(DeviceCursorProvider value) {
    return EnumToString(kDeviceCursorProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceCursorProvider& value) {
    return EnumTryParse(kDeviceCursorProviderNames, name, value);
}

// The device browser module.
enum class DeviceBrowserProvider : std::int32_t { Engine = 0 };
inline constexpr EnumNameTable<DeviceBrowserProvider, 1> kDeviceBrowserProviderNames{
    {{DeviceBrowserProvider::Engine, "Engine"}}};
inline std::string ToString(DeviceBrowserProvider value) {
    return EnumToString(kDeviceBrowserProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceBrowserProvider& value) {
    return EnumTryParse(kDeviceBrowserProviderNames, name, value);
}

// The logger module.
enum class LoggerProvider : std::int32_t { None = 0, Engine = 1 };
inline constexpr EnumNameTable<LoggerProvider, 2> kLoggerProviderNames{
    {{LoggerProvider::None, "None"}, {LoggerProvider::Engine, "Engine"}}};
inline std::string ToString(LoggerProvider value) {
    return EnumToString(kLoggerProviderNames, value);
}
inline bool TryParse(std::string_view name, LoggerProvider& value) {
    return EnumTryParse(kLoggerProviderNames, name, value);
}

// The focus and application-pause events module.
enum class PauseEventsProvider : std::int32_t { None = 0, Engine = 1 };
inline constexpr EnumNameTable<PauseEventsProvider, 2> kPauseEventsProviderNames{
    {{PauseEventsProvider::None, "None"}, {PauseEventsProvider::Engine, "Engine"}}};
inline std::string ToString(PauseEventsProvider value) {
    return EnumToString(kPauseEventsProviderNames, value);
}
inline bool TryParse(std::string_view name, PauseEventsProvider& value) {
    return EnumTryParse(kPauseEventsProviderNames, name, value);
}
// The member of `To` that has the same name as `value`; nothing when `To` has no such
// member (or `value` is outside its own enumeration).
template <class To, class From>
std::optional<To> ConvertByName(From value) {
    To result{};
    if (!TryParse(ToString(value), result)) return std::nullopt;
    return result;
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
