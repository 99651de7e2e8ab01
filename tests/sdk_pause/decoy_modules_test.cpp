// The stand-by modules: what each one logs and which callbacks it runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recorder.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/modules/decoy/decoy_ads.h"
#include "sdk/modules/decoy/decoy_game_ready.h"
#include "sdk/modules/decoy/decoy_platform.h"
#include "sdk/modules/decoy/decoy_player.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventType;
using vendrik::QuorviGames::CoreModules::EventAggregator;
using vendrik::QuorviGames::CoreModules::LoggerSharedEvent;
using vendrik::QuorviGames::DecoyModules::DecoyAds;
using vendrik::QuorviGames::DecoyModules::DecoyGameReady;
using vendrik::QuorviGames::DecoyModules::DecoyPlatform;
using vendrik::QuorviGames::DecoyModules::DecoyPlayer;
using vendrik::QuorviGames::Interfaces::Action;
using vendrik::QuorviGames::Interfaces::PlatformType;

// Everything that happened, in order: "log <source>: <text>" for a log record and the
// callback's name for a callback.
struct Journal final : vendrik::QuorviGames::CoreInterfaces::ISubscriber<LoggerSharedEvent> {
    // The type check is non-fatal, so a record of another type fails the test and still enters the
    // journal, keeping the order comparison readable.
    void OnEvent(LoggerSharedEvent record) override {
        EXPECT_EQ(record.eventType, EventType::Message);
        entries.push_back("log " + record.sourceName + ": " + record.message);
    }
    // The action copies the name, because callers pass a literal and the temporary string made
    // from it is gone when this returns. It keeps a plain pointer to the journal, so the journal
    // must outlive every action made here.
    Action Callback(const std::string& name) {
        return [this, name] { entries.push_back(name); };
    }
    // Log records and callbacks share this one list, which is what lets a test see whether the log
    // came before the callback.
    std::vector<std::string> entries;
};

struct DecoyCase {
    const char* name;
    // Makes the call on fresh decoys, with callbacks that write to the journal.
    std::function<void(DecoyAds&, DecoyGameReady&, Journal&)> call;
    std::vector<std::string> expected;
};

// Each row is one call with its complete expected journal, so anything extra fails as surely as
// anything missing. A rewarded call is answered with onNotReady, never with onSuccess or
// onAnyClose, even when those are supplied.
const std::vector<DecoyCase> kCases = {
    {"InvokeInterstitial with a callback",
     [](DecoyAds& ads, DecoyGameReady&, Journal& j) {
         ads.InvokeInterstitial(j.Callback("onAdFinish"));
     },
     {"log DecoyAds: InvokeInterstitial called.", "onAdFinish"}},
    {"InvokeInterstitial without a callback",
     [](DecoyAds& ads, DecoyGameReady&, Journal&) { ads.InvokeInterstitial(); },
     {"log DecoyAds: InvokeInterstitial called."}},
    {"InvokeRewarded with a tag",
     [](DecoyAds& ads, DecoyGameReady&, Journal& j) {
         ads.InvokeRewarded(j.Callback("onSuccess"), j.Callback("onNotReady"),
                            j.Callback("onAnyClose"), "reward_2");
     },
     {"log DecoyAds: InvokeRewarded action(reward_2) called.", "onNotReady"}},
    {"InvokeRewarded without a tag",
     [](DecoyAds& ads, DecoyGameReady&, Journal& j) {
         // The omitted tag shows up as empty parentheses in the log text, and onAnyClose is left
         // to its default.
         ads.InvokeRewarded(j.Callback("onSuccess"), j.Callback("onNotReady"));
     },
     {"log DecoyAds: InvokeRewarded action() called.", "onNotReady"}},
    {"InvokeRewarded without callbacks",
     [](DecoyAds& ads, DecoyGameReady&, Journal&) { ads.InvokeRewarded({}, {}, {}, "coins"); },
     {"log DecoyAds: InvokeRewarded action(coins) called."}},
    {"GameIsReady",
     [](DecoyAds&, DecoyGameReady& gameReady, Journal&) { gameReady.GameIsReady(); },
     {"log DecoyGameReady: GameIsReady called."}},
};

// Bus, journal and decoys are rebuilt for every row, so entries from one call cannot leak into the
// next comparison.
TEST(DecoyModules, EachCallLogsFirstAndRunsOnlyItsCallback) {
    for (const DecoyCase& decoyCase : kCases) {
        SCOPED_TRACE(decoyCase.name);
        EventAggregator bus;
        Journal journal;
        // Subscribing before the decoys are built means that a record published while constructing
        // them would also count as an unexpected entry.
        bus.Subscribe<LoggerSharedEvent>(journal);
        DecoyAds ads(bus);
        DecoyGameReady gameReady(bus);

        decoyCase.call(ads, gameReady, journal);
        // Comparing whole vectors checks order and count together: for the tagged rewarded call,
        // the log line must be first, onNotReady second, and nothing may follow.
        EXPECT_EQ(journal.entries, decoyCase.expected);
        // Asked after the call, so it also shows that requesting an advert does not make a
        // rewarded one ready, in line with the onNotReady answer.
        EXPECT_FALSE(ads.IsRewardedReady());
    }
}

// These answers need no journal: the platform is built without a bus, and the player gets one that
// has no subscriber here.
TEST(DecoyModules, FixedAnswers) {
    EventAggregator bus;
    EXPECT_EQ(DecoyPlatform().Current(), PlatformType::Unknown);
    const DecoyPlayer player(bus);
    EXPECT_EQ(player.Name(), "Decoy Player");
    EXPECT_EQ(player.Token(), "stub-ticket");
}

}  // namespace
}  // namespace sdk_pause_tests
