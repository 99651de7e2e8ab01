// Every member of every SDK enumeration prints as its own name and, where the
// enumeration parses, reads back from it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/device_type.h"
#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/bootstrap/providers.h"
#include "sdk/bootstrap/settings_options.h"
#include "sdk/core/event_source.h"
#include "sdk/core/event_type.h"
#include "sdk/core/language_type.h"

namespace {

using namespace vendrik::QuorviGames;

// Checks one member in both directions. ToString is called unqualified, so it is found through the
// namespace of the enumeration. The shared set catches two members that print the same text,
// because inserting a duplicate reports false.
template <class E>
void expectRoundTrip(E member, std::string_view name, std::set<std::string>& printed) {
    EXPECT_EQ(ToString(member), name);
    EXPECT_TRUE(printed.insert(ToString(member)).second) << name << " printed twice";
    // The requires test is evaluated for each enumeration type. One without a TryParse skips this
    // block at compile time instead of failing to build, so it is checked for printing only.
    if constexpr (requires(E parsed) { TryParse(name, parsed); }) {
        E parsed{};
        EXPECT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, member) << name;
    }
}

// Walks the list of `Enum` member by member.
#define EXPECT_LIST_ROUND_TRIPS(Enum, LIST)               \
    {                                                     \
        std::set<std::string> printed;                    \
        SCOPED_TRACE(#Enum);                              \
        LIST(EXPECT_MEMBER_ROUND_TRIPS_)                  \
        EXPECT_EQ(printed.size(), k##Enum##Names.size()); \
    }
// The member list macros call this once per member. #name turns the identifier itself into the
// expected text, so a list entry cannot drift from its expectation, and the numeric value is
// ignored. It relies on Listed and printed being in scope where the list is expanded. Standing
// below the macro that uses it is fine, since macros expand at the point of use.
#define EXPECT_MEMBER_ROUND_TRIPS_(name, value) expectRoundTrip(Listed::name, #name, printed);

// clang-format off
TEST(EnumNames, EveryMemberRoundTripsThroughItsName) {
// Sets up the scope the member macro needs. Listed names the enumeration, because a list entry
// carries only a member name and a value, and the using directive lets the name table be found
// without a prefix. For EventType the table is kEventTypeNames, whose size must equal the number
// of distinct names printed. The braces keep each Listed alias apart from the next.
#define ROUND_TRIP(Namespace, Enum, LIST)   \
    {                                       \
        using Listed = Namespace::Enum;     \
        using namespace Namespace;          \
        EXPECT_LIST_ROUND_TRIPS(Enum, LIST) \
    }
    // One line per enumeration. An enumeration added to the SDK is covered only once it has its
    // own line here, with its namespace and its list macro.
    ROUND_TRIP(CoreInterfaces, EventSource, QUORVI_EVENT_SOURCE_MEMBERS)
    ROUND_TRIP(CoreInterfaces, EventType, QUORVI_EVENT_TYPE_MEMBERS)
    ROUND_TRIP(Interfaces, LanguageType, QUORVI_LANGUAGE_TYPE_MEMBERS)
    ROUND_TRIP(Interfaces, PlatformType, QUORVI_PLATFORM_TYPE_MEMBERS)
    ROUND_TRIP(Interfaces, DeviceType, QUORVI_DEVICE_TYPE_MEMBERS)
    ROUND_TRIP(CoreInterfaces, AdsProvider, QUORVI_ADS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, AndroidAdsProvider, QUORVI_ANDROID_ADS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, IOSAdsProvider, QUORVI_IOS_ADS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, EventsReporterProvider, QUORVI_EVENTS_REPORTER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, AndroidEventsReporterProvider, QUORVI_ANDROID_EVENTS_REPORTER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, IOSEventsReporterProvider, QUORVI_IOS_EVENTS_REPORTER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, GameReadyProvider, QUORVI_GAME_READY_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, GameplayReporterProvider, QUORVI_GAMEPLAY_REPORTER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, PlatformProvider, QUORVI_PLATFORM_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, LanguageProvider, QUORVI_LANGUAGE_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, PrefsProvider, QUORVI_PREFS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, SocialsProvider, QUORVI_SOCIALS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, FlagsProvider, QUORVI_FLAGS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, PlayerProvider, QUORVI_PLAYER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, AddressablesProvider, QUORVI_ADDRESSABLES_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, AudioProvider, QUORVI_AUDIO_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, TimeScaleProvider, QUORVI_TIME_SCALE_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, DateTimeProvider, QUORVI_DATE_TIME_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, DeviceInfoProvider, QUORVI_DEVICE_INFO_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, DeviceCursorProvider, QUORVI_DEVICE_CURSOR_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, DeviceBrowserProvider, QUORVI_DEVICE_BROWSER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, LoggerProvider, QUORVI_LOGGER_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, PauseEventsProvider, QUORVI_PAUSE_EVENTS_PROVIDER_MEMBERS)
    ROUND_TRIP(CoreInterfaces, OverlayMode, QUORVI_OVERLAY_MODE_MEMBERS)
    ROUND_TRIP(CoreInterfaces, DecompressionFallbackType, QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS)
    ROUND_TRIP(CoreInterfaces, WebLogoType, QUORVI_WEB_LOGO_TYPE_MEMBERS)
    ROUND_TRIP(CoreInterfaces, RotationLockType, QUORVI_ROTATION_LOCK_TYPE_MEMBERS)
// clang-format on
#undef ROUND_TRIP
}  // clang-format on

// Callers may write either namespace in front of these functions, so the qualified spellings must
// compile and resolve. The generic test above does not show this, as its calls are unqualified.
TEST(EnumNames, QualifiedCallsReachTheOneToStringAndTryParseInBothNamespaces) {
    EXPECT_EQ(Interfaces::ToString(Interfaces::PlatformType::Web_VKontakte), "Web_VKontakte");
    // Starts from a different member, so the later comparison proves that parsing wrote the
    // result.
    Interfaces::LanguageType language = Interfaces::LanguageType::English;
    EXPECT_TRUE(Interfaces::TryParse("Russian", language));
    EXPECT_EQ(language, Interfaces::LanguageType::Russian);
    EXPECT_EQ(CoreInterfaces::ToString(CoreInterfaces::RotationLockType::PortraitOnly),
              "PortraitOnly");
    // Conversion between two enumerations goes from a member to the one with the same name in the
    // target type.
    EXPECT_EQ(CoreInterfaces::ConvertByName<CoreInterfaces::AdsProvider>(
                  CoreInterfaces::AndroidAdsProvider::Appodeal),
              CoreInterfaces::AdsProvider::Appodeal);
}

TEST(EnumNames, AValueOutsideTheListPrintsAsItsNumber) {
    // The value 10 belongs to no listed member, so the decimal number is printed instead of a
    // name. If EventType ever gains a member with that value, this line needs another number.
    EXPECT_EQ(ToString(static_cast<CoreInterfaces::EventType>(10)), "10");
    CoreInterfaces::AdsProvider parsed = CoreInterfaces::AdsProvider::None;
    EXPECT_FALSE(TryParse("appodeal", parsed));  // names are case-sensitive
    // The refused name must not have selected a provider: the output still holds None, its value
    // before the call.
    EXPECT_EQ(parsed, CoreInterfaces::AdsProvider::None);
}

}  // namespace
