// The ads wrapper's rules: cooldown, refusals, platform events, preroll, editor.

#include "sdk/ads/wrapper/ads_wrapper.h"

#include <gtest/gtest.h>

#include "kits/quorvi_host/engine_host.h"
#include "tests/sdk_ads/ads_fixture.h"

namespace ads_test {
namespace {

using adnetwork::Callback;
using vendrik::QuorviGames::CommonModules::AdsWrapper;

// The fixture's clock moves only when the test advances it, in whole seconds, so the limit can be
// tested exactly: 60 seconds after the close is still refused and 61 is accepted. The cases share
// one module and one close, so they also show that a refused request does not restart the
// cooldown.
TEST_F(AdsFixture, InterstitialCooldownRefusesUntilMoreThanSixtySecondsAfterTheClose) {
    Build();
    ads->InvokeInterstitial(Note("first close"));
    Deliver(Callback::InterstitialShown);
    Deliver(Callback::InterstitialClosed);
    // An ASSERT, because the times below are counted from this close and mean nothing without it.
    ASSERT_TRUE(ads->GetLastInterstitialClose().has_value());
    recorder.Take();

    const struct {
        double secondsAfterClose;
        bool accepted;
    } cases[] = {{30, false}, {60, false}, {61, true}};
    double at = 0;
    for (const auto& c : cases) {
        // The table holds times since the close while advance() takes a step, so the clock moves
        // by 30, 30 and 1 seconds.
        world.clock->advance(c.secondsAfterClose - at);
        at = c.secondsAfterClose;
        // Counted afresh for each case, since the request before the loop has already made one
        // show call.
        const std::size_t showsBefore = network->showCalls().size();
        ads->InvokeInterstitial(Note("close action"));
        if (c.accepted) {
            EXPECT_EQ(recorder.Take(),
                      (Lines{Msg("InvokeInterstitial (base) called."), Msg("Playing interstitial."),
                             "master Interstitial Invoke"}))
                << c.secondsAfterClose;
            EXPECT_EQ(network->showCalls().size(), showsBefore + 1);
        } else {
            // A cooldown refusal runs the caller's close action at once and publishes no master
            // event. In the accepted case above, the action is kept and does not appear among the
            // lines.
            EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeInterstitial (base) called."),
                                              Warn("Interstitial is not ready."), "close action"}))
                << c.secondsAfterClose;
            EXPECT_EQ(network->showCalls().size(), showsBefore);
        }
    }
}

// Only a close starts the cooldown. The failed show leaves no close time, so the module is ready
// again although the clock has not moved.
TEST_F(AdsFixture, FirstInterstitialOfARunIsAcceptedAtOnceAndAnErrorStartsNoCooldown) {
    Build();
    EXPECT_TRUE(ads->IsInterstitialReady());
    ads->InvokeInterstitial(Note("close"));
    Deliver(Callback::InterstitialShowFailed);
    EXPECT_FALSE(ads->GetLastInterstitialClose().has_value());
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdsFixture, AVisibleInterstitialRefusesANewRequestAndKeepsTheStoredCloseAction) {
    Build();
    ads->InvokeInterstitial(Note("first close"));
    Deliver(Callback::InterstitialShown);
    ASSERT_TRUE(ads->IsInterstitialVisible());
    recorder.Take();

    ads->InvokeInterstitial(Note("second close"));
    // Unlike a cooldown refusal, this one does not run the new close action either; the exact list
    // would show it.
    EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeInterstitial (base) called."),
                                      Warn("Interstitial is already visible.")}));
    EXPECT_EQ(network->showCalls().size(), 1u);

    Deliver(Callback::InterstitialClosed);
    const Lines lines = recorder.Take();
    // The stored action runs after everything else the close writes, so it must be the last line.
    EXPECT_EQ(lines.back(), "first close");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second close"), 0);
}

// The second request differs from the first in its callbacks and its tag, so the test can tell
// whether a refused request replaced any of them. Its "not ready" callback is not run either.
TEST_F(AdsFixture, AVisibleRewardedRefusesANewRequestAndKeepsTheEarlierCallbacks) {
    Build();
    ads->InvokeRewarded(Note("first success"), Note("not ready"), Note("first close"), "a");
    Deliver(Callback::RewardedShown);
    ASSERT_TRUE(ads->IsRewardedVisible());
    recorder.Take();

    ads->InvokeRewarded(Note("second success"), Note("not ready"), Note("second close"), "b");
    EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeRewarded action(b) called."),
                                      Warn("Rewarded is already visible.")}));

    // Success runs on finished and close on closed. The counts of exactly 1 below also show that
    // the closing callback does not grant the reward a second time.
    Deliver(Callback::RewardedFinished);
    Deliver(Callback::RewardedClosed, true);
    const Lines lines = recorder.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first success"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first close"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second success"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second close"), 0);
    // The close is filed under the tag of the request that was accepted, not the later one that
    // was refused.
    EXPECT_EQ(ads->GetLastRewardedCloseByTag().count("a"), 1u);
    EXPECT_EQ(ads->GetLastRewardedCloseByTag().count("b"), 0u);
}

// Each platform event, published whatever the phase, with the callbacks of the last
// requests still stored.
TEST_F(AdsFixture, EveryPlatformEventGivesItsMessageMasterEventAndCallbacks) {
    Build();
    // No network callback is delivered after these requests. They only store the callbacks and the
    // tag that the events below will use.
    ads->InvokeInterstitial(Note("interstitial close"));
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("rewarded close"), "reward_2");
    recorder.Take();

    // The rows run in order on one module, so state carries over. Running a callback does not
    // clear it: "interstitial close" runs for the close and again for the error, and "success" for
    // the success and again for the rewarded error. Errors run callbacks but record no close time.
    const struct {
        CM::AdsPlatformEvent event;
        Lines expected;
        bool recordsInterstitialClose;
        bool recordsRewardedClose;
    } cases[] = {
        {CM::AdsPlatformEvent::interstitialBegin,
         {Msg("Platform interstitial begin."), "master Interstitial Begin"},
         false,
         false},
        {CM::AdsPlatformEvent::interstitialClose,
         {Msg("Platform interstitial close."), "master Interstitial Close", "interstitial close"},
         true,
         false},
        {CM::AdsPlatformEvent::interstitialError,
         {Msg("Platform interstitial error."), "master Interstitial Error", "interstitial close"},
         false,
         false},
        {CM::AdsPlatformEvent::rewardedBegin,
         {Msg("Platform rewarded begin."), "master Rewarded Begin"},
         false,
         false},
        {CM::AdsPlatformEvent::rewardedSuccess,
         {Msg("Platform rewarded success."), "success"},
         false,
         false},
        {CM::AdsPlatformEvent::rewardedClose,
         {Msg("Platform rewarded close."), "master Rewarded Close", "rewarded close"},
         false,
         true},
        {CM::AdsPlatformEvent::rewardedError,
         {Msg("Platform rewarded error."), "master Rewarded Error", "success", "rewarded close"},
         false,
         false},
        // A second close in Idle runs the stored callbacks again.
        {CM::AdsPlatformEvent::rewardedClose,
         {Msg("Platform rewarded close."), "master Rewarded Close", "rewarded close"},
         false,
         true},
        // Pairs that are no platform outcome are ignored.
        {CM::AdsPlatformEvent(CI::EventSource::Rewarded, CI::EventType::Invoke), {}, false, false},
        {CM::AdsPlatformEvent(CI::EventSource::Preroll, CI::EventType::Close), {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CI::ToString(c.event.eventSource) + " " + CI::ToString(c.event.eventType));
        // Each row needs its own time, or a repeated close would store an equal value and look as
        // if nothing was recorded. The two rewarded closes are rows 6 and 8, so their times lie 2
        // seconds apart.
        world.clock->advance(1);
        const auto interstitialBefore = ads->GetLastInterstitialClose();
        const auto rewardedBefore = ads->GetLastRewardedClose();
        // Published straight on the bus, past the scripted network, so no network callback line
        // appears among the expected ones.
        bus.Publish(c.event);
        Lines lines = recorder.Take();
        lines.erase(lines.begin());  // the platform event itself, as the recorder saw it
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(ads->GetLastInterstitialClose() != interstitialBefore,
                  c.recordsInterstitialClose);
        EXPECT_EQ(ads->GetLastRewardedClose() != rewardedBefore, c.recordsRewardedClose);
        if (c.recordsRewardedClose) {
            EXPECT_EQ(ads->GetLastRewardedCloseByTag().at("reward_2"), ads->GetLastRewardedClose());
        }
    }
}

TEST_F(AdsFixture, RewardedShownToTheEndRunsSuccessThenCloseOnce) {
    Build();
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("close"));
    EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeRewarded action() called."),
                                      Msg("Playing rewarded ."), "master Rewarded Invoke"}));
    EXPECT_EQ(network->showCalls(), std::vector<int>{adnetwork::ShowStyle::RewardedVideo});

    Deliver(Callback::RewardedShown);
    Deliver(Callback::RewardedFinished);
    EXPECT_FALSE(ads->IsRewardedVisible());  // cleared by finished already
    Deliver(Callback::RewardedClosed, true);
    Lines lines = recorder.Take();
    Lines outcome;
    // Log and platform lines are dropped, and the order of the rest is what counts. "not ready" is
    // let through so that a wrong call to it would fail the comparison. rfind with position 0 is a
    // prefix test.
    for (const auto& line : lines) {
        if (line.rfind("master", 0) == 0 || line == "success" || line == "close" ||
            line == "not ready") {
            outcome.push_back(line);
        }
    }
    EXPECT_EQ(outcome,
              (Lines{"master Rewarded Begin", "success", "master Rewarded Close", "close"}));
    // No tag: the overall close time is recorded, the per-tag map is left alone.
    EXPECT_TRUE(ads->GetLastRewardedClose().has_value());
    EXPECT_TRUE(ads->GetLastRewardedCloseByTag().empty());
}

TEST_F(AdsFixture, RewardedShowFailureStillGrantsTheRewardThenCloses) {
    Build();
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("close"), "reward_1");
    recorder.Take();
    // The failure arrives without a Shown before it. The reward is granted before the close action
    // runs, and no close time is kept.
    Deliver(Callback::RewardedShowFailed);
    EXPECT_EQ(recorder.Take(), (Lines{Msg("[APDEngine] [Callback] OnRewardedVideoShowFailed()."),
                                      "platform Rewarded Error", Msg("Platform rewarded error."),
                                      "master Rewarded Error", "success", "close"}));
    EXPECT_FALSE(ads->IsRewardedVisible());
    EXPECT_FALSE(ads->GetLastRewardedClose().has_value());
}

TEST_F(AdsFixture, NothingLoadedMeansNoShowNoEventAndNoCallback) {
    Build();
    // isLoaded() masks the requested type with this value, so 0 makes it false for interstitial
    // and rewarded alike.
    network->setLoaded(0);
    ads->InvokeInterstitial(Note("close"));
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("close"));
    EXPECT_TRUE(network->showCalls().empty());
    for (const auto& line : recorder.Take()) {
        EXPECT_EQ(line.find("platform"), std::string::npos) << line;
        EXPECT_NE(line, "close");
        EXPECT_NE(line, "success");
        EXPECT_NE(line, "not ready");
    }
    // Nothing is waiting in the queue either, so no callback can turn up at a later frame.
    EXPECT_EQ(ads->QueuedCallbackCount(), 0u);
}

TEST_F(AdsFixture, InTheEditorAdblockIsOnlyLoggedAndTheWrapperAnnouncesTheAdvertItself) {
    Engine().app().isEditor = true;
    settings.SetEditorAdblockDetected(true);
    Build();
    EXPECT_TRUE(ads->IsAdblockDetected());

    ads->InvokeInterstitial(Note("close"));
    // Adblock gives a warning but does not stop the request. Begin comes with no platform line
    // before it, and the show list checked below stays empty, so it does not stem from the
    // network.
    EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeInterstitial (base) called."),
                                      Warn("Adblock detected."), Msg("Playing interstitial."),
                                      "master Interstitial Invoke", "master Interstitial Begin"}));
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("close"));
    EXPECT_EQ(recorder.Take(), (Lines{Msg("InvokeRewarded action() called."),
                                      Msg("Playing rewarded ."), Warn("Adblock detected."),
                                      "master Rewarded Invoke", "master Rewarded Begin"}));
    EXPECT_TRUE(network->showCalls().empty());

    // No cooldown and no visibility in the editor.
    bus.Publish(CM::AdsPlatformEvent::interstitialClose);
    // Outside the editor, a request this soon after a close would be refused: the clock has not
    // moved since the event.
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsInterstitialVisible());
}

// The same setting as in the test before, but without isEditor, so it has no effect.
TEST_F(AdsFixture, OutsideTheEditorNoAdblockIsReported) {
    settings.SetEditorAdblockDetected(true);
    Build();
    EXPECT_FALSE(ads->IsAdblockDetected());
    EXPECT_TRUE(ads->IsRewardedReady());
}

// A network module whose interstitial is on screen from the start: a preroll.
class PrerollNetwork final : public AdsWrapper {
  public:
    PrerollNetwork(CI::IEventAggregator& bus, CI::IEventDispatcher& dispatcher, NoRewards& rewards,
                   const CM::RuntimeSettings& settings, engine::Engine& engine)
        : AdsWrapper(bus, dispatcher, rewards, settings, quorvi_host::hostOf(engine)) {
        // Called here and not from the base constructor, because the watch checks visibility and
        // logs the class name at once. Virtual calls made while the base is being built would not
        // reach the overrides below, and prerollVisible would not be set yet.
        StartPrerollWatch();
    }
    std::string_view ClassName() const final { return "PrerollNetwork"; }
    bool prerollVisible = true;

  protected:
    bool IsAdblockDetectedExtern() const override { return false; }
    bool IsInterstitialVisibleExtern() const override { return prerollVisible; }
    void InvokeInterstitialExtern() override {}
    bool IsRewardedVisibleExtern() const override { return false; }
    void InvokeRewardedExtern() override {}
};

TEST_F(AdsFixture, APrerollHoldsAPauseWhileVisibleAndItsEndStartsTheCooldown) {
    PrerollNetwork preroll(bus, dispatcher, rewards, settings, Engine());
    EXPECT_EQ(recorder.Take(),
              (Lines{"Message PrerollNetwork: PrerollHandler called.",
                     "Message PrerollNetwork: Preroll is visible.", "pause Preroll True"}));
    // The pause is published once when the preroll is first seen, not again on each frame it stays
    // up.
    for (int i = 0; i < 5; ++i) {
        world.clock->advance(1);
        Engine().step();
    }
    EXPECT_TRUE(recorder.Take().empty());

    // The watch notices the change at the next engine step, which releases the pause and stores
    // the close time.
    preroll.prerollVisible = false;
    world.clock->advance(1);
    Engine().step();
    EXPECT_EQ(recorder.Take(),
              (Lines{"Message PrerollNetwork: Preroll is not visible.", "pause Preroll False"}));
    ASSERT_TRUE(preroll.GetLastInterstitialClose().has_value());

    world.clock->advance(30);
    preroll.InvokeInterstitial(Note("refused"));
    EXPECT_EQ(recorder.Take().back(), "refused");
    // 30 + 31 makes 61 seconds since the preroll ended, just past the limit of 60.
    world.clock->advance(31);
    preroll.InvokeInterstitial(Note("not run"));
    EXPECT_EQ(recorder.Take().back(), "master Interstitial Invoke");
}

TEST_F(AdsFixture, WithoutAPrerollTheWatchEndsAtOnce) {
    // Built by hand because Build() throws away the start-up lines checked here. The fixture's
    // network pointer stays null, so Deliver() cannot be used in this test.
    auto owned = std::make_unique<ScriptedNetwork>();
    ads = std::make_unique<AppodealAds>(bus, dispatcher, rewards, settings,
                                        quorvi_host::hostOf(Engine()), std::move(owned));
    EXPECT_EQ(recorder.Take(),
              (Lines{Msg("PrerollHandler called."), Msg("Preroll is not visible.")}));
    // With no preroll seen there is no close time, so the first interstitial does not start under
    // a cooldown.
    EXPECT_FALSE(ads->GetLastInterstitialClose().has_value());
}

TEST_F(AdsFixture, CountdownMilestonesFromTheOverlayChangeNothing) {
    Build();
    bus.Publish(CM::OverlayMasterEvent::countdownBeforePause);
    bus.Publish(CM::OverlayMasterEvent::countdownAfterPause);
    // The recorder does not listen to overlay events, so any line here would have come from the
    // module's reaction.
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(ads->IsCountdownVisible());
    EXPECT_TRUE(network->showCalls().empty());
}

}  // namespace
}  // namespace ads_test
