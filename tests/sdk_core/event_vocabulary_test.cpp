/*
 * Fixes the meaning of the SDK's event records: which source and step each listed predefined value
 * names, what extra data the factories attach, how records compare, and which class name a log
 * record carries. Predefined values are gathered into a table by one function and checked in a
 * loop, while the factory tests read the fields directly because equality ignores counts and
 * texts. The last tests pin names and numbers of enumerations and the rules for reading a name
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/bootstrap/interfaces/device_type.h"
#include "sdk/bootstrap/interfaces/platform_type.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/events/overlay_scope_event.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/events/prefs_master_event.h"
#include "sdk/core/events/prefs_platform_event.h"
#include "sdk/core/events/prefs_scope_event.h"
#include "sdk/core/events/root_master_event.h"
#include "sdk/core/events/socials_platform_event.h"
#include "sdk/core/language_type.h"

namespace {

using namespace vendrik::QuorviGames;
using namespace vendrik::QuorviGames::CoreModules;
using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

// Pairs what a predefined record holds with what it should hold. The record's own type is gone by
// then, so values from unrelated record classes fit in one list.
struct PredefinedValue {
    std::string name;
    EventSource source;
    EventType type;
    EventSource expectedSource;
    EventType expectedType;
};

// Works for any record with eventSource and eventType and copies just those two. The last two
// arguments are the expected pair, and the name labels a failure.
template <class Record>
PredefinedValue Value(std::string name, const Record& record, EventSource source, EventType type) {
    return {std::move(name), record.eventSource, record.eventType, source, type};
}

// Filled when the test calls it, after the static records have been initialised. A static table
// could instead depend on the order of initialisation between source files.
std::vector<PredefinedValue> AllPredefinedValues() {
    using S = EventSource;
    using T = EventType;
    // Some pairs occur under several record classes: Interstitial with Begin appears in
    // AdsMasterEvent and in AdsPlatformEvent. The bus delivers by class, so these are still
    // different messages and each needs its own row.
    return {
        Value("AdsMasterEvent::invokeInterstitial", AdsMasterEvent::invokeInterstitial,
              S::Interstitial, T::Invoke),
        Value("AdsMasterEvent::interstitialBegin", AdsMasterEvent::interstitialBegin,
              S::Interstitial, T::Begin),
        Value("AdsMasterEvent::interstitialClose", AdsMasterEvent::interstitialClose,
              S::Interstitial, T::Close),
        Value("AdsMasterEvent::interstitialError", AdsMasterEvent::interstitialError,
              S::Interstitial, T::Error),
        Value("AdsMasterEvent::interruptCountdown", AdsMasterEvent::interruptCountdown,
              S::Countdown, T::Interrupt),
        Value("AdsMasterEvent::countdownBegin", AdsMasterEvent::countdownBegin, S::Countdown,
              T::Begin),
        Value("AdsMasterEvent::countdownClose", AdsMasterEvent::countdownClose, S::Countdown,
              T::Close),
        Value("AdsMasterEvent::invokeRewarded", AdsMasterEvent::invokeRewarded, S::Rewarded,
              T::Invoke),
        Value("AdsMasterEvent::rewardedBegin", AdsMasterEvent::rewardedBegin, S::Rewarded,
              T::Begin),
        Value("AdsMasterEvent::rewardedClose", AdsMasterEvent::rewardedClose, S::Rewarded,
              T::Close),
        Value("AdsMasterEvent::rewardedError", AdsMasterEvent::rewardedError, S::Rewarded,
              T::Error),
        Value("OverlayMasterEvent::interstitialLoading", OverlayMasterEvent::interstitialLoading,
              S::Interstitial, T::Loading),
        Value("OverlayMasterEvent::countdownBeforePause", OverlayMasterEvent::countdownBeforePause,
              S::Countdown, T::BeforePause),
        Value("OverlayMasterEvent::countdownAfterPause", OverlayMasterEvent::countdownAfterPause,
              S::Countdown, T::AfterPause),
        Value("OverlayMasterEvent::rewardedLoading", OverlayMasterEvent::rewardedLoading,
              S::Rewarded, T::Loading),
        Value("PrefsMasterEvent::writePrefsSuccess", PrefsMasterEvent::writePrefsSuccess,
              S::WritePrefs, T::Success),
        Value("RootMasterEvent::constructorSuccess", RootMasterEvent::constructorSuccess,
              S::Constructor, T::Success),
        Value("AdsPlatformEvent::interstitialBegin", AdsPlatformEvent::interstitialBegin,
              S::Interstitial, T::Begin),
        Value("AdsPlatformEvent::interstitialClose", AdsPlatformEvent::interstitialClose,
              S::Interstitial, T::Close),
        Value("AdsPlatformEvent::interstitialError", AdsPlatformEvent::interstitialError,
              S::Interstitial, T::Error),
        Value("AdsPlatformEvent::rewardedBegin", AdsPlatformEvent::rewardedBegin, S::Rewarded,
              T::Begin),
        Value("AdsPlatformEvent::rewardedSuccess", AdsPlatformEvent::rewardedSuccess, S::Rewarded,
              T::Success),
        Value("AdsPlatformEvent::rewardedClose", AdsPlatformEvent::rewardedClose, S::Rewarded,
              T::Close),
        Value("AdsPlatformEvent::rewardedError", AdsPlatformEvent::rewardedError, S::Rewarded,
              T::Error),
        Value("PrefsPlatformEvent::resolvePrefsSuccess", PrefsPlatformEvent::resolvePrefsSuccess,
              S::ResolvePrefs, T::Success),
        Value("PrefsPlatformEvent::resolvePrefsError", PrefsPlatformEvent::resolvePrefsError,
              S::ResolvePrefs, T::Error),
        Value("PrefsPlatformEvent::writePrefsSuccess", PrefsPlatformEvent::writePrefsSuccess,
              S::WritePrefs, T::Success),
        Value("PrefsPlatformEvent::writePrefsError", PrefsPlatformEvent::writePrefsError,
              S::WritePrefs, T::Error),
        Value("SocialsPlatformEvent::scoreTableError", SocialsPlatformEvent::scoreTableError,
              S::ScoreTable, T::Error),
        Value("OverlayScopeEvent::invokeInterstitial", OverlayScopeEvent::invokeInterstitial,
              S::Interstitial, T::Invoke),
        Value("OverlayScopeEvent::countdownBeforePause", OverlayScopeEvent::countdownBeforePause,
              S::Countdown, T::BeforePause),
        Value("PrefsScopeEvent::writePrefsRequest", PrefsScopeEvent::writePrefsRequest,
              S::WritePrefs, T::Request),
    };
}

TEST(EventVocabulary, EveryPredefinedValueNamesItsFlowAndStep) {
    const auto values = AllPredefinedValues();
    // Guards against a row being lost by accident: 11 + 4 + 1 + 1 + 7 + 4 + 1 + 2 + 1 rows, in the
    // order of the classes above. Covering another predefined value means a new row and a new
    // total.
    EXPECT_EQ(values.size(), 32u);
    for (const PredefinedValue& value : values) {
        // Comparing texts makes a failure show the member names. A value without a name prints as
        // its number, so it still differs from the expected one.
        EXPECT_EQ(ToString(value.source), ToString(value.expectedSource)) << value.name;
        EXPECT_EQ(ToString(value.type), ToString(value.expectedType)) << value.name;
    }
}

TEST(EventVocabulary, PredefinedCountdownRecordsCarryNoCounts) {
    // The braces hold copies of the records in a list that lives as long as the loop.
    for (const AdsMasterEvent& e :
         {AdsMasterEvent::invokeInterstitial, AdsMasterEvent::interstitialBegin,
          AdsMasterEvent::interstitialClose, AdsMasterEvent::interstitialError,
          AdsMasterEvent::interruptCountdown, AdsMasterEvent::countdownBegin,
          AdsMasterEvent::countdownClose, AdsMasterEvent::invokeRewarded,
          AdsMasterEvent::rewardedBegin, AdsMasterEvent::rewardedClose,
          AdsMasterEvent::rewardedError}) {
        EXPECT_EQ(e.warningSeconds, 0);
        EXPECT_EQ(e.pauseSeconds, 0);
    }
    for (const OverlayMasterEvent& e :
         {OverlayMasterEvent::interstitialLoading, OverlayMasterEvent::countdownBeforePause,
          OverlayMasterEvent::countdownAfterPause, OverlayMasterEvent::rewardedLoading}) {
        EXPECT_EQ(e.warningSeconds, 0);
        EXPECT_EQ(e.pauseSeconds, 0);
    }
    // The constructor given source and step alone must zero both counts too. This is the pair that
    // InvokeCountdown uses, here without its numbers.
    const AdsMasterEvent pairOnly(EventSource::Countdown, EventType::Invoke);
    EXPECT_EQ(pairOnly.warningSeconds, 0);
    EXPECT_EQ(pairOnly.pauseSeconds, 0);
}

TEST(EventVocabulary, InvokeCountdownFactoriesCarryBothCounts) {
    // The two numbers differ so that swapped arguments would show: the first is warningSeconds,
    // the second pauseSeconds.
    const AdsMasterEvent ads = AdsMasterEvent::InvokeCountdown(5, 3);
    EXPECT_EQ(ads.eventSource, EventSource::Countdown);
    EXPECT_EQ(ads.eventType, EventType::Invoke);
    EXPECT_EQ(ads.warningSeconds, 5);
    EXPECT_EQ(ads.pauseSeconds, 3);

    // A separate record class with its own factory, which must keep the same argument order.
    const OverlayMasterEvent overlay = OverlayMasterEvent::InvokeCountdown(2, 7);
    EXPECT_EQ(overlay.eventSource, EventSource::Countdown);
    EXPECT_EQ(overlay.eventType, EventType::Invoke);
    EXPECT_EQ(overlay.warningSeconds, 2);
    EXPECT_EQ(overlay.pauseSeconds, 7);
}

TEST(EventVocabulary, RecordsCompareByFlowAndStepOnly) {
    // Equal although the counts are 5, 3 and 1, 1. An EXPECT_EQ on whole records therefore says
    // nothing about counts, and the factory test above has to read those fields one by one.
    EXPECT_EQ(AdsMasterEvent::InvokeCountdown(5, 3), AdsMasterEvent::InvokeCountdown(1, 1));
    // This pair differs in the step alone and the next in the source alone, so both fields have to
    // take part in the comparison.
    EXPECT_NE(AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialClose);
    EXPECT_NE(AdsMasterEvent::interstitialBegin, AdsMasterEvent::rewardedBegin);
    // Carries a text while the predefined record has none, and the two still compare equal.
    const SocialsPlatformEvent withText(EventSource::ScoreTable, EventType::Error, "{}");
    EXPECT_EQ(withText, SocialsPlatformEvent::scoreTableError);
}

TEST(EventVocabulary, SocialsPlatformEventCarriesItsValueOnlyWhenGiven) {
    EXPECT_FALSE(SocialsPlatformEvent::scoreTableError.eventValue.has_value());
    const SocialsPlatformEvent success(EventSource::ScoreTable, EventType::Success,
                                       "{\"rows\":[]}");
    // Dereferencing an empty optional is undefined behaviour, so the test stops here if the value
    // is absent.
    ASSERT_TRUE(success.eventValue.has_value());
    EXPECT_EQ(*success.eventValue, "{\"rows\":[]}");
    // An empty text given explicitly is present, not absent.
    EXPECT_TRUE(SocialsPlatformEvent(EventSource::ScoreTable, EventType::Success, "")
                    .eventValue.has_value());
}

// Both flag values are tried, so a factory that ignored its argument would fail one of the checks.
TEST(EventVocabulary, PauseSharedEventFactory) {
    const PauseSharedEvent e =
        PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, true);
    EXPECT_EQ(e.eventSource, EventSource::ApplicationFocus);
    EXPECT_TRUE(e.pauseValue);
    EXPECT_FALSE(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, false).pauseValue);
}

TEST(EventVocabulary, PauseMasterEventSharesTheLiveSet) {
    auto sources = std::make_shared<PauseSources>();
    // The record is built before the insert. Seeing Countdown through it afterwards proves that it
    // holds the same set and not a copy, so a receiver reads the sources as they are at that
    // moment, not as they were when the record was made.
    const PauseMasterEvent e(true, sources);
    sources->insert(EventSource::Countdown);
    ASSERT_NE(e.pauseSources, nullptr);
    EXPECT_EQ(e.pauseSources->count(EventSource::Countdown), 1u);
}

// Shared code in a base class logs with the name of the most derived class.
class AdsWrapperLike : public CoreInterfaces::INamed {
  public:
    // *this has the base type here, yet ClassName is virtual, so a call made on an AppodealAds
    // object yields "AppodealAds".
    LoggerSharedEvent LogFromBase() const {
        return LoggerSharedEvent::CreateWarning(*this, "Interstitial is not ready.");
    }
};
class AppodealAds final : public AdsWrapperLike {
  public:
    // The view refers to a string literal, which exists for the whole run, so it does not depend
    // on the object's lifetime.
    std::string_view ClassName() const override { return "AppodealAds"; }
};
// Derives from INamed directly, in contrast to the object that logs through an intermediate base
// class.
class DecoyAds final : public CoreInterfaces::INamed {
  public:
    std::string_view ClassName() const override { return "DecoyAds"; }
};

TEST(EventVocabulary, LogRecordsFromAnObjectCarryItsShortClassName) {
    const DecoyAds decoy;
    const LoggerSharedEvent message =
        LoggerSharedEvent::CreateMessage(decoy, "InvokeInterstitial called.");
    EXPECT_EQ(message.sourceName, "DecoyAds");
    EXPECT_EQ(message.eventType, EventType::Message);
    EXPECT_EQ(message.message, "InvokeInterstitial called.");

    const AppodealAds appodeal;
    const LoggerSharedEvent warning = appodeal.LogFromBase();
    EXPECT_EQ(warning.sourceName, "AppodealAds");
    EXPECT_EQ(warning.eventType, EventType::Warning);

    EXPECT_EQ(LoggerSharedEvent::CreateError(decoy, "x").eventType, EventType::Error);
}

// The same three factories, given the source name as text in place of an object that can name
// itself.
TEST(EventVocabulary, LogRecordsFromATextSourceName) {
    struct Case {
        LoggerSharedEvent record;
        EventType type;
    };
    // Each case keeps its finished record beside the expected type, so the three factories share
    // one set of checks.
    for (const Case& c :
         {Case{LoggerSharedEvent::CreateMessage("BootstrapFactory", "m"), EventType::Message},
          Case{LoggerSharedEvent::CreateWarning("BootstrapFactory", "m"), EventType::Warning},
          Case{LoggerSharedEvent::CreateError("BootstrapFactory", "m"), EventType::Error}}) {
        EXPECT_EQ(c.record.sourceName, "BootstrapFactory");
        EXPECT_EQ(c.record.eventType, c.type);
        EXPECT_EQ(c.record.message, "m");
    }
}

TEST(EventVocabulary, CountMembers) {
    // A change in these values shows that the numbering has moved. Numbers below Count need not
    // all have a name: 10 in EventType has none.
    EXPECT_EQ(static_cast<int>(EventSource::Count), 15);
    EXPECT_EQ(static_cast<int>(EventType::Count), 13);
}

// Every member of an enumeration prints by its name and parses back to itself.
template <class E, std::size_t N>
void ExpectNamesRoundTrip(const CoreInterfaces::EnumNameTable<E, N>& table) {
    // Walks the name table itself, so it covers the entries that are there; a member absent from
    // the table would not come up in this loop. The sizes pinned further down guard the platform
    // and language tables against a lost entry.
    for (const auto& entry : table) {
        EXPECT_EQ(ToString(entry.value), entry.name);
        // The call is examined, not run: the empty string_view just supplies an argument of the
        // right type. An enumeration without TryParse gets the printing check alone.
        if constexpr (requires(E e) { TryParse(std::string_view{}, e); }) {
            E parsed{};
            EXPECT_TRUE(TryParse(entry.name, parsed)) << entry.name;
            EXPECT_EQ(parsed, entry.value) << entry.name;
        }
    }
}

TEST(EnumerationNames, EveryMemberPrintsByItsName) {
    ExpectNamesRoundTrip(CoreInterfaces::kEventSourceNames);
    ExpectNamesRoundTrip(CoreInterfaces::kEventTypeNames);
    ExpectNamesRoundTrip(Interfaces::kPlatformTypeNames);
    ExpectNamesRoundTrip(Interfaces::kDeviceTypeNames);
    ExpectNamesRoundTrip(Interfaces::kLanguageTypeNames);
}

TEST(EnumerationNames, MembersKeepTheirNumbers) {
    // Casting from a literal ties the name to its number. Reordering the members would keep the
    // round trip intact but fail here.
    EXPECT_EQ(ToString(static_cast<EventSource>(5)), "ResolvePrefs");
    EXPECT_EQ(ToString(static_cast<EventType>(11)), "BeforePause");
    EXPECT_EQ(ToString(static_cast<Interfaces::PlatformType>(11)), "Web_VKontakte");
    EXPECT_EQ(ToString(static_cast<Interfaces::PlatformType>(20)), "Android_Generic");
    EXPECT_EQ(ToString(static_cast<Interfaces::DeviceType>(3)), "Mobile_IPad");
    EXPECT_EQ(ToString(static_cast<Interfaces::LanguageType>(1)), "Russian");
    EXPECT_EQ(ToString(static_cast<Interfaces::LanguageType>(14)), "French");
    // The sizes catch an entry added to or dropped from a table, which the single numbers above
    // could miss.
    EXPECT_EQ(Interfaces::kPlatformTypeNames.size(), 22u);
    EXPECT_EQ(Interfaces::kLanguageTypeNames.size(), 15u);
}

TEST(EnumerationNames, ValuesWithoutANamePrintAsNumbers) {
    EXPECT_EQ(ToString(static_cast<EventType>(10)), "10");
    // A negative number has to keep its sign in the text, whereas the 10 above is a gap among the
    // named values.
    EXPECT_EQ(ToString(static_cast<Interfaces::PlatformType>(-1)), "-1");
}

TEST(EnumerationNames, ParsingIsByExactName) {
    // Starts as a member that none of the texts names, so the comparison after the three failures
    // shows that nothing was written.
    Interfaces::LanguageType language = Interfaces::LanguageType::English;
    EXPECT_FALSE(TryParse("russian", language));
    // 1 is the number of Russian, but a number is not accepted in place of a name.
    EXPECT_FALSE(TryParse("1", language));
    EXPECT_FALSE(TryParse("", language));
    EXPECT_EQ(language, Interfaces::LanguageType::English);
    // The texts are capitalised, unlike the true and false that a stream prints with boolalpha.
    EXPECT_EQ(CoreInterfaces::BoolToString(true), "True");
    EXPECT_EQ(CoreInterfaces::BoolToString(false), "False");
}

}  // namespace
