// The pause policy's counting: pauses nest by source, Pause()/Resume() run only on
// the transitions, and every request publishes the pause state and one log line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/quorvi_host/engine_host.h"
#include "pause_fixture.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/modules/pause/base_pause_template.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventSource;
using vendrik::QuorviGames::CoreInterfaces::EventType;
using vendrik::QuorviGames::CoreModules::AdsMasterEvent;
using vendrik::QuorviGames::CoreModules::BasePauseTemplate;
using vendrik::QuorviGames::CoreModules::PauseSharedEvent;
using vendrik::QuorviGames::CoreModules::PauseSources;

// Counts the transitions instead of touching the engine.
class ProbePauseTemplate final : public BasePauseTemplate {
  public:
    explicit ProbePauseTemplate(vendrik::QuorviGames::Host::IHost& host)
        : BasePauseTemplate(host) {}
    // The policy puts this name into its log records as sourceName, and the nesting test compares
    // it.
    std::string_view ClassName() const final { return "ProbePauseTemplate"; }

    int pauses = 0;
    int resumes = 0;

  protected:
    // Replaces the effect of a pause with a count, so a repeated call is visible where setting a
    // time scale twice would not be.
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
};

class PauseNesting : public PauseFixture {
  protected:
    // Subscribes the policy to the fixture's bus. Tests that publish events depend on it, while a
    // direct Register call on another template leaves this one idle.
    void SetUp() override { policy.Initialize(bus); }
    // As a member of the derived fixture it is destroyed before the engine and the bus it refers
    // to.
    ProbePauseTemplate policy{quorvi_host::hostOf(engine)};
};

struct Step {
    EventSource source;
    bool pauseValue;
    const char* logText;
    // The complete set after the step, not the change. It also gives the expected pause state,
    // since the policy is paused exactly when the set is not empty.
    PauseSources sourcesAfter;
    // A running total since the start of the scenario. PauseAgainAfterResume therefore ends on 2
    // pauses and 1 resume.
    int pausesAfter;
    int resumesAfter;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

constexpr EventSource kInterstitial = EventSource::Interstitial;
constexpr EventSource kFocus = EventSource::ApplicationFocus;
constexpr EventSource kCountdown = EventSource::Countdown;
constexpr EventSource kPage = EventSource::WebDocumentPause;

// One row per call: source, value, the log line, the sources afterwards, and how many
// times Pause() and Resume() have run by then.
// clang-format off
const std::vector<Scenario> kScenarios = {
    {"SameSourceHoldsThePauseOnce", {
        {kInterstitial, true, "Pause True by Interstitial, there are 1 sources.", {kInterstitial}, 1, 0},
        {kInterstitial, true, "Pause True by Interstitial, there are 1 sources.", {kInterstitial}, 1, 0},
        {kInterstitial, false, "Pause False by Interstitial, there are 0 sources.", {}, 1, 1}}},
    {"ReleaseWhileIdleChangesNothing", {
        {EventSource::Rewarded, false, "Pause False by Rewarded, there are 0 sources.", {}, 0, 0}}},
    {"InterstitialThenFocusLostAndRegained", {
        {kInterstitial, true, "Pause True by Interstitial, there are 1 sources.", {kInterstitial}, 1, 0},
        {kFocus, true, "Pause True by ApplicationFocus, there are 2 sources.", {kInterstitial, kFocus}, 1, 0},
        {kFocus, false, "Pause False by ApplicationFocus, there are 1 sources.", {kInterstitial}, 1, 0},
        {kInterstitial, false, "Pause False by Interstitial, there are 0 sources.", {}, 1, 1}}},
    {"ReleasingAnotherSourceKeepsThePause", {
        {kCountdown, true, "Pause True by Countdown, there are 1 sources.", {kCountdown}, 1, 0},
        {EventSource::Preroll, false, "Pause False by Preroll, there are 1 sources.", {kCountdown}, 1, 0},
        {kCountdown, false, "Pause False by Countdown, there are 0 sources.", {}, 1, 1}}},
    {"PauseAgainAfterResume", {
        {kPage, true, "Pause True by WebDocumentPause, there are 1 sources.", {kPage}, 1, 0},
        {kPage, false, "Pause False by WebDocumentPause, there are 0 sources.", {}, 1, 1},
        {EventSource::ExternalPause, true, "Pause True by ExternalPause, there are 1 sources.", {EventSource::ExternalPause}, 2, 1}}},
};
// clang-format on

TEST_F(PauseNesting, PauseRequestsNestBySourceAndLogEveryCall) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        // A new template for each scenario starts with no sources and zero counters, which the
        // totals in the table rely on.
        ProbePauseTemplate fresh(quorvi_host::hostOf(engine));
        // Register throws std::logic_error on a template that has not been initialized, so this
        // must come before the first step.
        fresh.Initialize(bus);
        // Register is called directly, so only this template sees the requests.
        pauseStates.states.clear();
        // Both records are emptied once per scenario and not per step, so after step i they must
        // hold i + 1 entries.
        logs.records.clear();
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            fresh.Register(step.source, step.pauseValue);

            // Fatal on purpose: the back() calls that follow need a non-empty vector.
            ASSERT_EQ(logs.records.size(), i + 1) << "one log line per call";
            EXPECT_EQ(logs.records.back().message, step.logText);
            EXPECT_EQ(logs.records.back().sourceName, "ProbePauseTemplate");
            EXPECT_EQ(logs.records.back().eventType, EventType::Message);

            ASSERT_EQ(pauseStates.states.size(), i + 1) << "one PauseMasterEvent per call";
            // The published value is the resulting state, not the requested one. When focus
            // returns during an interstitial the request is false, but the event still says true
            // because Interstitial remains.
            EXPECT_EQ(pauseStates.states.back().pauseValue, !step.sourcesAfter.empty());
            EXPECT_EQ(pauseStates.states.back().sources, step.sourcesAfter);
            // The recorder keeps both a copy of the set and the address of the delivered one. The
            // copy proves the contents at delivery, and the address proves that the set was not
            // duplicated for receivers.
            EXPECT_EQ(pauseStates.states.back().live, &fresh.Sources())
                << "receivers get the policy's own set";

            EXPECT_EQ(fresh.IsPauseActive(), !step.sourcesAfter.empty());
            // Repeating Interstitial leaves this at 1, because the set was already non-empty and
            // no transition took place.
            EXPECT_EQ(fresh.pauses, step.pausesAfter);
            EXPECT_EQ(fresh.resumes, step.resumesAfter);
        }
    }
}

TEST_F(PauseNesting, PauseSharedEventRegistersItsSourceAndValue) {
    // Goes through the bus instead of calling Register, so it covers the policy's own subscription
    // and the passing on of both fields.
    bus.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationPause, true));
    EXPECT_EQ(policy.Sources(), PauseSources{EventSource::ApplicationPause});
    EXPECT_EQ(policy.pauses, 1);
    bus.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationPause, false));
    EXPECT_FALSE(policy.IsPauseActive());
    EXPECT_EQ(policy.resumes, 1);
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{"Pause True by ApplicationPause, there are 1 sources.",
                                        "Pause False by ApplicationPause, there are 0 sources."}));
}

struct AdsCase {
    const char* name;
    AdsMasterEvent record;
    const char* logText;  // nullptr: the record is ignored
};

// Each row starts from an idle policy, so the Close and Error rows release a source that was never
// held and still log a count of 0. A Rewarded Success is ignored: only Close or Error releases
// that source. Countdown records are ignored here too, although Register accepts Countdown as a
// source.
const std::vector<AdsCase> kAdsCases = {
    {"interstitialBegin", AdsMasterEvent::interstitialBegin,
     "Pause True by Interstitial, there are 1 sources."},
    {"interstitialClose", AdsMasterEvent::interstitialClose,
     "Pause False by Interstitial, there are 0 sources."},
    {"interstitialError", AdsMasterEvent::interstitialError,
     "Pause False by Interstitial, there are 0 sources."},
    {"rewardedBegin", AdsMasterEvent::rewardedBegin,
     "Pause True by Rewarded, there are 1 sources."},
    {"rewardedClose", AdsMasterEvent::rewardedClose,
     "Pause False by Rewarded, there are 0 sources."},
    {"rewardedError", AdsMasterEvent::rewardedError,
     "Pause False by Rewarded, there are 0 sources."},
    {"invokeInterstitial", AdsMasterEvent::invokeInterstitial, nullptr},
    {"invokeRewarded", AdsMasterEvent::invokeRewarded, nullptr},
    {"countdownBegin", AdsMasterEvent::countdownBegin, nullptr},
    {"countdownClose", AdsMasterEvent::countdownClose, nullptr},
    {"interruptCountdown", AdsMasterEvent::interruptCountdown, nullptr},
    {"InvokeCountdown", AdsMasterEvent::InvokeCountdown(5, 3), nullptr},
    {"CountdownBeginByHand", AdsMasterEvent(EventSource::Countdown, EventType::Begin, 5, 3),
     nullptr},
    {"RewardedSuccess", AdsMasterEvent(EventSource::Rewarded, EventType::Success), nullptr},
};

TEST_F(PauseNesting, AdvertStepsMapToTheirSourceAndOthersAreIgnored) {
    for (const AdsCase& adsCase : kAdsCases) {
        SCOPED_TRACE(adsCase.name);
        logs.records.clear();
        pauseStates.states.clear();
        // Delivery must be finished when Publish returns, since the records are examined straight
        // away.
        bus.Publish(adsCase.record);
        if (adsCase.logText == nullptr) {
            EXPECT_TRUE(logs.records.empty());
            EXPECT_TRUE(pauseStates.states.empty());
        } else {
            EXPECT_EQ(LogTexts(), std::vector<std::string>{adsCase.logText});
            // An accepted record leads to a single state event, matching its single log line.
            EXPECT_EQ(pauseStates.states.size(), 1u);
        }
        // Leave the policy idle for the next case.
        policy.Register(EventSource::Interstitial, false);
        // Releasing logs and publishes even when the source is not held, so these two calls leave
        // entries behind. The clearing at the top of the loop removes them before the next case.
        policy.Register(EventSource::Rewarded, false);
    }
}

TEST_F(PauseNesting, RequestBeforeInitializeFailsAndChangesNothing) {
    // The fixture's own policy is already initialized by SetUp, so this test needs a separate one.
    ProbePauseTemplate uninitialized(quorvi_host::hostOf(engine));
    EXPECT_THROW(uninitialized.Register(EventSource::Interstitial, true), std::logic_error);
    // The failed request must leave no source behind. If it did, the template would count as
    // paused although Pause() never ran, and a later request would find the set non-empty and skip
    // the transition.
    EXPECT_FALSE(uninitialized.IsPauseActive());
    EXPECT_EQ(uninitialized.pauses, 0);
}

}  // namespace
}  // namespace sdk_pause_tests
