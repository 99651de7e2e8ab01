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
QUORVI_NAMED_ENUM(AdsProvider, QUORVI_ADS_PROVIDER_MEMBERS)

// The advert provider forced on Android builds.
#define QUORVI_ANDROID_ADS_PROVIDER_MEMBERS(X) \
    X(None, 0)                                 \
    X(AdMob, 1)                                \
    X(Appodeal, 2)                             \
    X(CAS, 3)                                  \
    X(IronSource, 4)
QUORVI_NAMED_ENUM(AndroidAdsProvider, QUORVI_ANDROID_ADS_PROVIDER_MEMBERS)

// The advert provider for iOS builds.
#define QUORVI_IOS_ADS_PROVIDER_MEMBERS(X) \
    X(None, 0)                             \
    X(AdMob, 1)                            \
    X(Appodeal, 2)                         \
    X(CAS, 3)                              \
    X(IronSource, 4)
QUORVI_NAMED_ENUM(IOSAdsProvider, QUORVI_IOS_ADS_PROVIDER_MEMBERS)

// The analytics events reporter.
#define QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                     \
    X(GameAnalytics, 1)                            \
    X(Adjust, 2)                                   \
    X(Firebase, 3)
QUORVI_NAMED_ENUM(EventsReporterProvider, QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS)

// The events reporter forced on Android builds.
#define QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                             \
    X(GameAnalytics, 1)                                    \
    X(Adjust, 2)                                           \
    X(Firebase, 3)
QUORVI_NAMED_ENUM(AndroidEventsReporterProvider, QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS)

// The events reporter for iOS builds.
#define QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                         \
    X(GameAnalytics, 1)                                \
    X(Adjust, 2)                                       \
    X(Firebase, 3)
QUORVI_NAMED_ENUM(IOSEventsReporterProvider, QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS)

// The receiver of the game-ready signal.
#define QUORVI_GAME_READY_PROVIDER_MEMBERS(X) \
    X(None, 0)                                \
    X(Poki, 1)                                \
    X(YandexGames, 2)
QUORVI_NAMED_ENUM(GameReadyProvider, QUORVI_GAME_READY_PROVIDER_MEMBERS)

// The gameplay start/stop reporter.
#define QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS(X) \
    X(None, 0)                                       \
    X(CrazyGames, 1)                                 \
    X(Poki, 2)                                       \
    X(YandexGames, 3)
QUORVI_NAMED_ENUM(GameplayReporterProvider, QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS)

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
QUORVI_NAMED_ENUM(PlatformProvider, QUORVI_PLATFORM_PROVIDER_MEMBERS)

// The language module.
#define QUORVI_LANGUAGE_PROVIDER_MEMBERS(X) \
    X(Engine, 0)                            \
    X(YandexGames, 1)                       \
    X(VKontakte, 2)
QUORVI_NAMED_ENUM(LanguageProvider, QUORVI_LANGUAGE_PROVIDER_MEMBERS)

// The preference store module.
#define QUORVI_PREFS_PROVIDER_MEMBERS(X) \
    X(Engine, 0)                         \
    X(YandexGames, 1)                    \
    X(VKontakte, 2)                      \
    X(CrazyGames, 3)
QUORVI_NAMED_ENUM(PrefsProvider, QUORVI_PREFS_PROVIDER_MEMBERS)

// The socials module.
#define QUORVI_SOCIALS_PROVIDER_MEMBERS(X) \
    X(None, 0)                             \
    X(YandexGames, 1)                      \
    X(VKontakte, 2)
QUORVI_NAMED_ENUM(SocialsProvider, QUORVI_SOCIALS_PROVIDER_MEMBERS)

// The remote flags module.
#define QUORVI_FLAGS_PROVIDER_MEMBERS(X) \
    X(None, 0)                           \
    X(YandexGames, 1)
QUORVI_NAMED_ENUM(FlagsProvider, QUORVI_FLAGS_PROVIDER_MEMBERS)

// The player module.
#define QUORVI_PLAYER_PROVIDER_MEMBERS(X) X(None, 0)
QUORVI_NAMED_ENUM(PlayerProvider, QUORVI_PLAYER_PROVIDER_MEMBERS)

// The remote addressables module.
#define QUORVI_ADDRESSABLES_PROVIDER_MEMBERS(X) \
    X(None, 0)                                  \
    X(Engine, 1)
QUORVI_NAMED_ENUM(AddressablesProvider, QUORVI_ADDRESSABLES_PROVIDER_MEMBERS)

// The audio module.
#define QUORVI_AUDIO_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(AudioProvider, QUORVI_AUDIO_PROVIDER_MEMBERS)

// The time-scale module.
#define QUORVI_TIME_SCALE_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(TimeScaleProvider, QUORVI_TIME_SCALE_PROVIDER_MEMBERS)

// The date-time module.
#define QUORVI_DATE_TIME_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(DateTimeProvider, QUORVI_DATE_TIME_PROVIDER_MEMBERS)

// The device info module.
#define QUORVI_DEVICE_INFO_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(DeviceInfoProvider, QUORVI_DEVICE_INFO_PROVIDER_MEMBERS)

// The device cursor module.
#define QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(DeviceCursorProvider, QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS)

// The device browser module.
#define QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS(X) X(Engine, 0)
QUORVI_NAMED_ENUM(DeviceBrowserProvider, QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS)

// The logger module.
#define QUORVI_LOGGER_PROVIDER_MEMBERS(X) \
    X(None, 0)                            \
    X(Engine, 1)
QUORVI_NAMED_ENUM(LoggerProvider, QUORVI_LOGGER_PROVIDER_MEMBERS)

// The focus and application-pause events module.
#define QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS(X) \
    X(None, 0)                                  \
    X(Engine, 1)
QUORVI_NAMED_ENUM(PauseEventsProvider, QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS)
// The member of `To` that has the same name as `value`; nothing when `To` has no such
// member (or `value` is outside its own enumeration).
template <class To, class From>
std::optional<To> ConvertByName(From value) {
    To result{};
    if (!TryParse(ToString(value), result)) return std::nullopt;
    return result;
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
