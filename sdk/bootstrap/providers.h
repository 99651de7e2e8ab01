/*
 * Defines one enumeration per SDK service together with its text form. Each member list is a macro
 * that is expanded twice, once into the enumeration and once into a constant name table, so
 * numbers and names come from the same rows. ToString and TryParse are overloaded for each
 * enumeration and both read its table, which lets generic code call them without knowing the type.
 * ConvertByName builds on that pair: it turns a value into text with one enumeration's table and
 * parses the text with another's. Renaming a row therefore changes what settings assets must
 * contain and which conversions succeed.
 */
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
#define QUORVI_ADS_PROVIDER_MEMBERS(X) \
    X(None, 0)                         \
    X(YandexGames, 1)                  \
    X(GameDistribution, 2)             \
    X(VKontakte, 3)                    \
    X(QuorviGames, 4)                  \
    X(CrazyGames, 5)                   \
    X(Poki, 6)                         \
    X(AdMob, 7)                        \
    X(Appodeal, 8)                     \
    X(CAS, 9)                          \
    X(IronSource, 10)
// A new provider needs just one more row in the member list, because the enumeration and the name
// table are both generated from it. The numbers are explicit, so moving a row does not change a
// value, while editing a number does.
enum class AdsProvider : std::int32_t { QUORVI_ADS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
// Being inline as well as constexpr, the table is one object shared by the source files that
// include this header. ToString and TryParse below both use it, so the two directions cannot drift
// apart.
inline constexpr auto kAdsProviderNames =
    QUORVI_ENUM_NAMES(AdsProvider, QUORVI_ADS_PROVIDER_MEMBERS);
// Must stay in the same namespace as the enumeration: ConvertByName calls ToString unqualified,
// and the overload is found through the argument's type.
inline std::string ToString(AdsProvider value) {
    return EnumToString(kAdsProviderNames, value);
}
// Returns whether the name was found, and callers should test that before using value.
// ConvertByName shows the pattern: it discards the output when the result is false.
inline bool TryParse(std::string_view name, AdsProvider& value) {
    return EnumTryParse(kAdsProviderNames, name, value);
}

// The advert provider forced on Android builds.
#define QUORVI_ANDROID_ADS_PROVIDER_MEMBERS(X) \
    X(None, 0)                                 \
    X(AdMob, 1)                                \
    X(Appodeal, 2)                             \
    X(CAS, 3)                                  \
    X(IronSource, 4)
// Holds four networks from AdsProvider plus None, renumbered from 1. CAS is 3 here but 9 in
// AdsProvider, where 3 is VKontakte, so a plain cast would compile and select a different
// provider.
enum class AndroidAdsProvider : std::int32_t {
    QUORVI_ANDROID_ADS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
// The spelling of each name has to match the row in AdsProvider exactly as well, since the text is
// the sole link between the two enumerations.
inline constexpr auto kAndroidAdsProviderNames =
    QUORVI_ENUM_NAMES(AndroidAdsProvider, QUORVI_ANDROID_ADS_PROVIDER_MEMBERS);
inline std::string ToString(AndroidAdsProvider value) {
    return EnumToString(kAndroidAdsProviderNames, value);
}
// As the target of a conversion this accepts fewer names than the AdsProvider overload: "Poki" has
// no row here, so converting AdsProvider::Poki to this type yields nothing.
inline bool TryParse(std::string_view name, AndroidAdsProvider& value) {
    return EnumTryParse(kAndroidAdsProviderNames, name, value);
}

// The advert provider for iOS builds.
#define QUORVI_IOS_ADS_PROVIDER_MEMBERS(X) \
    X(None, 0)                             \
    X(AdMob, 1)                            \
    X(Appodeal, 2)                         \
    X(CAS, 3)                              \
    X(IronSource, 4)
// Has the same rows as AndroidAdsProvider but is a separate type, so the compiler rejects passing
// one where the other is expected. A network added for both mobile systems needs a row in both
// lists, and one in AdsProvider if it is to be converted to that type.
enum class IOSAdsProvider : std::int32_t { QUORVI_IOS_ADS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kIOSAdsProviderNames =
    QUORVI_ENUM_NAMES(IOSAdsProvider, QUORVI_IOS_ADS_PROVIDER_MEMBERS);
inline std::string ToString(IOSAdsProvider value) {
    return EnumToString(kIOSAdsProviderNames, value);
}
// The output type picks the table: the same text "AdMob" gives 1 through this overload and 7
// through the one for AdsProvider.
inline bool TryParse(std::string_view name, IOSAdsProvider& value) {
    return EnumTryParse(kIOSAdsProviderNames, name, value);
}

// The analytics events reporter.
#define QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                     \
    X(GameAnalytics, 1)                            \
    X(Adjust, 2)                                   \
    X(Firebase, 3)
// PlatformMapping::OverrideEventsReporter takes this general type, so the platform-specific
// reporter values below must be converted to it first.
enum class EventsReporterProvider : std::int32_t {
    QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kEventsReporterProviderNames =
    QUORVI_ENUM_NAMES(EventsReporterProvider, QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS);
inline std::string ToString(EventsReporterProvider value) {
    return EnumToString(kEventsReporterProviderNames, value);
}
// Parsing "Adjust" through this table gives 2. The text "Poki", although a valid advert provider,
// has no row here.
inline bool TryParse(std::string_view name, EventsReporterProvider& value) {
    return EnumTryParse(kEventsReporterProviderNames, name, value);
}

// The events reporter forced on Android builds.
#define QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                             \
    X(GameAnalytics, 1)                                    \
    X(Adjust, 2)                                           \
    X(Firebase, 3)
// Rows and numbers currently equal those of EventsReporterProvider, with Firebase at 3 in both.
// Converting by name does not depend on that match, so it keeps working if one list is renumbered
// later.
enum class AndroidEventsReporterProvider : std::int32_t {
    QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kAndroidEventsReporterProviderNames = QUORVI_ENUM_NAMES(
    AndroidEventsReporterProvider, QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS);
inline std::string ToString(AndroidEventsReporterProvider value) {
    return EnumToString(kAndroidEventsReporterProviderNames, value);
}
// A reporter added to this list alone would parse here but would not convert to
// EventsReporterProvider, because that table would lack its name.
inline bool TryParse(std::string_view name, AndroidEventsReporterProvider& value) {
    return EnumTryParse(kAndroidEventsReporterProviderNames, name, value);
}

// The events reporter for iOS builds.
#define QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                         \
    X(GameAnalytics, 1)                                \
    X(Adjust, 2)                                       \
    X(Firebase, 3)
// Kept as its own type beside the Android one, so the two mobile choices can differ in members and
// cannot be swapped by accident in a call.
enum class IOSEventsReporterProvider : std::int32_t {
    QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kIOSEventsReporterProviderNames =
    QUORVI_ENUM_NAMES(IOSEventsReporterProvider, QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS);
inline std::string ToString(IOSEventsReporterProvider value) {
    return EnumToString(kIOSEventsReporterProviderNames, value);
}
// Differs from the Android overload only in the type of the output argument, which is what
// overload resolution goes by when the text is the same.
inline bool TryParse(std::string_view name, IOSEventsReporterProvider& value) {
    return EnumTryParse(kIOSEventsReporterProviderNames, name, value);
}

// The receiver of the game-ready signal.
#define QUORVI_GAME_READY_PROVIDER_MEMBERS(X) \
    X(None, 0)                                \
    X(Poki, 1)                                \
    X(YandexGames, 2)
// Numbers have meaning only within one enumeration: YandexGames is 2 here, 3 in
// GameplayReporterProvider and 1 in AdsProvider. Never carry the number from one to another.
enum class GameReadyProvider : std::int32_t {
    QUORVI_GAME_READY_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kGameReadyProviderNames =
    QUORVI_ENUM_NAMES(GameReadyProvider, QUORVI_GAME_READY_PROVIDER_MEMBERS);
inline std::string ToString(GameReadyProvider value) {
    return EnumToString(kGameReadyProviderNames, value);
}
// Accepts the names None, Poki and YandexGames. CrazyGames, which the gameplay reporter list does
// contain, is not among them.
inline bool TryParse(std::string_view name, GameReadyProvider& value) {
    return EnumTryParse(kGameReadyProviderNames, name, value);
}

// The gameplay start/stop reporter.
#define QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                       \
    X(CrazyGames, 1)                                 \
    X(Poki, 2)                                       \
    X(YandexGames, 3)
// Separate from GameReadyProvider because the choices differ: CrazyGames appears only here, and it
// takes 1, which moves Poki to 2 and YandexGames to 3.
enum class GameplayReporterProvider : std::int32_t {
    QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kGameplayReporterProviderNames =
    QUORVI_ENUM_NAMES(GameplayReporterProvider, QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS);
inline std::string ToString(GameplayReporterProvider value) {
    return EnumToString(kGameplayReporterProviderNames, value);
}
inline bool TryParse(std::string_view name, GameplayReporterProvider& value) {
    return EnumTryParse(kGameplayReporterProviderNames, name, value);
}

// The platform module.
#define QUORVI_PLATFORM_PROVIDER_MEMBERS(X) \
    X(None, 0)                              \
    X(Web_QuorviGames, 1)                   \
    X(Web_YandexGames, 2)                   \
    X(Web_VKontakte, 3)                     \
    X(Web_OdnoKlassniki, 4)                 \
    X(Web_Playdeck, 5)                      \
    X(Web_Beeline, 6)                       \
    X(Android_Rustore, 7)                   \
    X(Android_Sber, 8)                      \
    X(Web_GameDistribution, 9)              \
    X(Web_CrazyGames, 10)                   \
    X(Web_Poki, 11)                         \
    X(Web_Y8, 12)                           \
    X(Web_Kongregate, 13)                   \
    X(Web_Coolmath, 14)                     \
    X(Android_GooglePlay, 15)               \
    X(Android_OneStore, 16)                 \
    X(Android_XiaomiGameCenter, 17)         \
    X(Web_WeChat, 18)
// The prefix in a member name tells web from Android, but the numbers do not: Android members are
// 7, 8 and 15 to 17, with web members before, between and after them. A range test on the number
// would therefore misjudge some of them.
enum class PlatformProvider : std::int32_t { QUORVI_PLATFORM_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kPlatformProviderNames =
    QUORVI_ENUM_NAMES(PlatformProvider, QUORVI_PLATFORM_PROVIDER_MEMBERS);
inline std::string ToString(PlatformProvider value) {
    return EnumToString(kPlatformProviderNames, value);
}
// The prefix is part of the name to be parsed: the row is "Web_Poki", whereas the advert list has
// plain "Poki". For that reason ConvertByName cannot map a platform to its advert provider.
inline bool TryParse(std::string_view name, PlatformProvider& value) {
    return EnumTryParse(kPlatformProviderNames, name, value);
}

// The language module.
#define QUORVI_LANGUAGE_PROVIDER_MEMBERS(X) \
    X(Engine, 0)                            \
    X(YandexGames, 1)                       \
    X(VKontakte, 2)
// Has no None row. Zero is Engine, so a value-initialised LanguageProvider means the engine's
// implementation rather than a missing one.
enum class LanguageProvider : std::int32_t { QUORVI_LANGUAGE_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kLanguageProviderNames =
    QUORVI_ENUM_NAMES(LanguageProvider, QUORVI_LANGUAGE_PROVIDER_MEMBERS);
inline std::string ToString(LanguageProvider value) {
    return EnumToString(kLanguageProviderNames, value);
}
// The text "None" has no row in this table, so an asset cannot use it to switch the language
// module off.
inline bool TryParse(std::string_view name, LanguageProvider& value) {
    return EnumTryParse(kLanguageProviderNames, name, value);
}

// The preference store module.
#define QUORVI_PREFS_PROVIDER_MEMBERS(X) \
    X(Engine, 0)                         \
    X(YandexGames, 1)                    \
    X(VKontakte, 2)                      \
    X(CrazyGames, 3)
// Begins with the same three rows as LanguageProvider and adds CrazyGames. The profile stores the
// two choices in separate fields, so preferences and language may come from different providers.
enum class PrefsProvider : std::int32_t { QUORVI_PREFS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kPrefsProviderNames =
    QUORVI_ENUM_NAMES(PrefsProvider, QUORVI_PREFS_PROVIDER_MEMBERS);
inline std::string ToString(PrefsProvider value) {
    return EnumToString(kPrefsProviderNames, value);
}
inline bool TryParse(std::string_view name, PrefsProvider& value) {
    return EnumTryParse(kPrefsProviderNames, name, value);
}

// The socials module.
#define QUORVI_SOCIALS_PROVIDER_MEMBERS(X) \
    X(None, 0)                             \
    X(YandexGames, 1)                      \
    X(VKontakte, 2)
// Here zero is None, unlike the language and preference lists, where zero is Engine. YandexGames
// and VKontakte happen to share the numbers 1 and 2 with those lists.
enum class SocialsProvider : std::int32_t { QUORVI_SOCIALS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kSocialsProviderNames =
    QUORVI_ENUM_NAMES(SocialsProvider, QUORVI_SOCIALS_PROVIDER_MEMBERS);
inline std::string ToString(SocialsProvider value) {
    return EnumToString(kSocialsProviderNames, value);
}
inline bool TryParse(std::string_view name, SocialsProvider& value) {
    return EnumTryParse(kSocialsProviderNames, name, value);
}

// The remote flags module.
#define QUORVI_FLAGS_PROVIDER_MEMBERS(X) \
    X(None, 0)                           \
    X(YandexGames, 1)
// With two rows, this amounts to a choice between YandexGames and nothing, but it is still stored
// and parsed by name like the longer lists.
enum class FlagsProvider : std::int32_t { QUORVI_FLAGS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kFlagsProviderNames =
    QUORVI_ENUM_NAMES(FlagsProvider, QUORVI_FLAGS_PROVIDER_MEMBERS);
inline std::string ToString(FlagsProvider value) {
    return EnumToString(kFlagsProviderNames, value);
}
inline bool TryParse(std::string_view name, FlagsProvider& value) {
    return EnumTryParse(kFlagsProviderNames, name, value);
}

// The player module.
#define QUORVI_PLAYER_PROVIDER_MEMBERS(X) X(None, 0)
// None is the sole member, so a profile can name no other player provider. Adding one starts with
// a row in the list; the name table and both functions then pick it up.
enum class PlayerProvider : std::int32_t { QUORVI_PLAYER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kPlayerProviderNames =
    QUORVI_ENUM_NAMES(PlayerProvider, QUORVI_PLAYER_PROVIDER_MEMBERS);
inline std::string ToString(PlayerProvider value) {
    return EnumToString(kPlayerProviderNames, value);
}
inline bool TryParse(std::string_view name, PlayerProvider& value) {
    return EnumTryParse(kPlayerProviderNames, name, value);
}

// The remote addressables module.
#define QUORVI_ADDRESSABLES_PROVIDER_MEMBERS(X) \
    X(None, 0)                                  \
    X(Engine, 1)
// Engine is 1 here but 0 in AudioProvider and the other lists that have no None. A cast from
// AudioProvider::Engine would land on None, while ConvertByName finds Engine.
enum class AddressablesProvider : std::int32_t {
    QUORVI_ADDRESSABLES_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kAddressablesProviderNames =
    QUORVI_ENUM_NAMES(AddressablesProvider, QUORVI_ADDRESSABLES_PROVIDER_MEMBERS);
inline std::string ToString(AddressablesProvider value) {
    return EnumToString(kAddressablesProviderNames, value);
}
inline bool TryParse(std::string_view name, AddressablesProvider& value) {
    return EnumTryParse(kAddressablesProviderNames, name, value);
}

// The audio module.
#define QUORVI_AUDIO_PROVIDER_MEMBERS(X) X(Engine, 0)
// A single-member enumeration: a default value and a parsed one can only be Engine. It still gives
// the profile a typed field and the start-up log a name to print.
enum class AudioProvider : std::int32_t { QUORVI_AUDIO_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kAudioProviderNames =
    QUORVI_ENUM_NAMES(AudioProvider, QUORVI_AUDIO_PROVIDER_MEMBERS);
inline std::string ToString(AudioProvider value) {
    return EnumToString(kAudioProviderNames, value);
}
inline bool TryParse(std::string_view name, AudioProvider& value) {
    return EnumTryParse(kAudioProviderNames, name, value);
}

// The time-scale module.
#define QUORVI_TIME_SCALE_PROVIDER_MEMBERS(X) X(Engine, 0)
// Reported on its own line at start-up, yet it shares one module with DateTimeProvider: the
// QuorviSDK constructor registers a single ITime after logging both.
enum class TimeScaleProvider : std::int32_t {
    QUORVI_TIME_SCALE_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kTimeScaleProviderNames =
    QUORVI_ENUM_NAMES(TimeScaleProvider, QUORVI_TIME_SCALE_PROVIDER_MEMBERS);
inline std::string ToString(TimeScaleProvider value) {
    return EnumToString(kTimeScaleProviderNames, value);
}
inline bool TryParse(std::string_view name, TimeScaleProvider& value) {
    return EnumTryParse(kTimeScaleProviderNames, name, value);
}

// The date-time module.
#define QUORVI_DATE_TIME_PROVIDER_MEMBERS(X) X(Engine, 0)
// Kept apart from TimeScaleProvider so that a profile can choose the two independently, should
// either list gain a second row.
enum class DateTimeProvider : std::int32_t {
    QUORVI_DATE_TIME_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kDateTimeProviderNames =
    QUORVI_ENUM_NAMES(DateTimeProvider, QUORVI_DATE_TIME_PROVIDER_MEMBERS);
inline std::string ToString(DateTimeProvider value) {
    return EnumToString(kDateTimeProviderNames, value);
}
inline bool TryParse(std::string_view name, DateTimeProvider& value) {
    return EnumTryParse(kDateTimeProviderNames, name, value);
}

// The device info module.
#define QUORVI_DEVICE_INFO_PROVIDER_MEMBERS(X) X(Engine, 0)
// One of three device choices, with the cursor and the browser. The QuorviSDK constructor logs the
// three and then makes one CreateDevice call.
enum class DeviceInfoProvider : std::int32_t {
    QUORVI_DEVICE_INFO_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kDeviceInfoProviderNames =
    QUORVI_ENUM_NAMES(DeviceInfoProvider, QUORVI_DEVICE_INFO_PROVIDER_MEMBERS);
inline std::string ToString(DeviceInfoProvider value) {
    return EnumToString(kDeviceInfoProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceInfoProvider& value) {
    return EnumTryParse(kDeviceInfoProviderNames, name, value);
}

// The device cursor module.
#define QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS(X) X(Engine, 0)
// Engine is the zero value, which agrees with the default given in PlatformMapping::Fields.
enum class DeviceCursorProvider : std::int32_t {
    QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kDeviceCursorProviderNames =
    QUORVI_ENUM_NAMES(DeviceCursorProvider, QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS);
inline std::string ToString(DeviceCursorProvider value) {
    return EnumToString(kDeviceCursorProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceCursorProvider& value) {
    return EnumTryParse(kDeviceCursorProviderNames, name, value);
}

// The device browser module.
#define QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS(X) X(Engine, 0)
// The type name alone separates this from the other Engine-only lists; the enumerations are
// scoped, so the repeated member name Engine does not clash.
enum class DeviceBrowserProvider : std::int32_t {
    QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kDeviceBrowserProviderNames =
    QUORVI_ENUM_NAMES(DeviceBrowserProvider, QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS);
inline std::string ToString(DeviceBrowserProvider value) {
    return EnumToString(kDeviceBrowserProviderNames, value);
}
inline bool TryParse(std::string_view name, DeviceBrowserProvider& value) {
    return EnumTryParse(kDeviceBrowserProviderNames, name, value);
}

// The logger module.
#define QUORVI_LOGGER_PROVIDER_MEMBERS(X) \
    X(None, 0)                            \
    X(Engine, 1)
// None comes first, so a default profile names no logger and Engine must be set on purpose.
enum class LoggerProvider : std::int32_t { QUORVI_LOGGER_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kLoggerProviderNames =
    QUORVI_ENUM_NAMES(LoggerProvider, QUORVI_LOGGER_PROVIDER_MEMBERS);
inline std::string ToString(LoggerProvider value) {
    return EnumToString(kLoggerProviderNames, value);
}
inline bool TryParse(std::string_view name, LoggerProvider& value) {
    return EnumTryParse(kLoggerProviderNames, name, value);
}

// The focus and application-pause events module.
#define QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS(X) \
    X(None, 0)                                  \
    X(Engine, 1)
// Same rows as LoggerProvider, but a distinct type, so the two settings cannot be passed in each
// other's place.
enum class PauseEventsProvider : std::int32_t {
    QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kPauseEventsProviderNames =
    QUORVI_ENUM_NAMES(PauseEventsProvider, QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS);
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
    // Zero is a real member in these enumerations, None or Engine, so this start value must not be
    // returned as if it were a match; the failed branch returns an empty optional instead.
    To result{};
    if (!TryParse(ToString(value), result)) return std::nullopt;
    return result;
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
