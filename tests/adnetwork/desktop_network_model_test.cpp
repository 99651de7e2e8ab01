// the desktop network's timing and callback order, driven by explicit real times.

#include "kits/adnetwork/desktop/desktop_network_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "kits/adnetwork/ad_types.h"

namespace adnetwork {
namespace {

std::vector<Callback> kindsOf(const std::vector<CallbackRecord>& records) {
    std::vector<Callback> out;
    for (const auto& r : records) out.push_back(r.callback);
    return out;
}

// Fixes the times the tests count on, whatever the defaults are: an advert loads 0.5 + 1.0 = 1.5 s
// after initialize, and a failed load is tried again 3 s later.
DesktopNetworkSettings quickSettings() {
    DesktopNetworkSettings s;
    s.initializeDelaySeconds = 0.5;
    s.loadDelaySeconds = 1.0;
    s.loadRetrySeconds = 3.0;
    s.rewardedSeconds = 5.0;
    s.interstitialSeconds = 5.0;
    s.autoCloseInterstitialSeconds = 2.0;
    s.autoCloseRewardedSeconds = 5.0;
    return s;
}

// A model initialised at t = 0 whose adverts are all loaded at t = 1.5.
class LoadedModel : public ::testing::Test {
  protected:
    explicit LoadedModel(bool autoClose = false) : model(quickSettings(), autoClose) {}
    // Done here rather than in the constructor because a fatal assert returns from its function,
    // which a constructor does not allow; if it fails, the test body is skipped.
    void SetUp() override {
        model.initialize(AdType::All, 0.0);
        ASSERT_EQ(kindsOf(model.advance(1.5)).size(), 4u);  // initialised + three loads
    }
    DesktopNetworkModel model;
};

class AutoClosingModel : public LoadedModel {
  protected:
    AutoClosingModel() : LoadedModel(true) {}
};

TEST(DesktopNetworkModelInit, InitialisesAfterItsDelayThenLoadsEveryTypeOfTheMask) {
    DesktopNetworkModel model(quickSettings(), false);
    // Starting at 10.0 shows that delays count from the time passed in: 10.0 + 0.5 = 10.5 to
    // initialise, then + 1.0 = 11.5 to load. A step is due at its exact time, not just after it.
    EXPECT_TRUE(model.initialize(AdType::All, 10.0).empty());
    EXPECT_TRUE(model.initializing());
    EXPECT_TRUE(model.advance(10.49).empty());
    EXPECT_EQ(kindsOf(model.advance(10.5)), std::vector<Callback>{Callback::SdkInitialized});
    EXPECT_FALSE(model.isLoaded(AdType::Interstitial));
    EXPECT_TRUE(model.advance(11.4).empty());
    EXPECT_EQ(kindsOf(model.advance(11.5)),
              (std::vector<Callback>{Callback::InterstitialLoaded, Callback::RewardedLoaded,
                                     Callback::BannerLoaded}));
    EXPECT_TRUE(model.isLoaded(AdType::Interstitial));
    EXPECT_TRUE(model.isLoaded(AdType::RewardedVideo));
    EXPECT_TRUE(model.isLoaded(AdType::Banner));
    EXPECT_FALSE(model.isLoaded(AdType::Mrec));
}

TEST(DesktopNetworkModelInit, LoadsOnlyTheTypesOfTheMaskAndIgnoresASecondInitialize) {
    DesktopNetworkModel model(quickSettings(), false);
    model.initialize(AdType::RewardedVideo, 0.0);
    // Had this call been taken, the interstitial would load too and the check below would see it.
    EXPECT_TRUE(model.initialize(AdType::All, 0.1).empty());
    EXPECT_EQ(kindsOf(model.advance(5.0)),
              (std::vector<Callback>{Callback::SdkInitialized, Callback::RewardedLoaded}));
    EXPECT_FALSE(model.isLoaded(AdType::Interstitial));
    EXPECT_FALSE(model.show(ShowStyle::Interstitial, 5.0).shown);
}

TEST(DesktopNetworkModelInit, NothingLoadsOrShowsBeforeInitialize) {
    DesktopNetworkModel model(quickSettings(), true);
    EXPECT_TRUE(model.advance(100.0).empty());
    const ShowResult result = model.show(ShowStyle::RewardedVideo, 100.0);
    EXPECT_FALSE(result.shown);
    EXPECT_TRUE(result.callbacks.empty());
}

TEST_F(LoadedModel, RewardedPlayedToTheEndFinishesThenClosesWithFinishedTrue) {
    const ShowResult shown = model.show(ShowStyle::RewardedVideo, 2.0);
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(kindsOf(shown.callbacks), std::vector<Callback>{Callback::RewardedShown});
    EXPECT_FALSE(model.isLoaded(AdType::RewardedVideo));
    EXPECT_TRUE(model.advance(6.9).empty());

    // Shown at 2.0 with a length of 5.0, it finishes at 7.0. With automatic closing off, that
    // gives the reward but does not close the advert.
    const auto finished = model.advance(7.0);
    ASSERT_EQ(kindsOf(finished), std::vector<Callback>{Callback::RewardedFinished});
    EXPECT_EQ(finished[0].amount, 1.0);
    EXPECT_EQ(finished[0].currency, "coins");
    EXPECT_TRUE(model.fullScreenAdvert(7.0)->finished);  // still on screen until closed

    const auto closed = model.close(8.0);
    ASSERT_EQ(kindsOf(closed), std::vector<Callback>{Callback::RewardedClosed});
    EXPECT_TRUE(closed[0].flag);
    EXPECT_FALSE(model.fullScreenAdvert(8.0).has_value());
    // The next rewarded advert loads one load delay after the close.
    EXPECT_TRUE(model.advance(8.9).empty());
    EXPECT_EQ(kindsOf(model.advance(9.0)), std::vector<Callback>{Callback::RewardedLoaded});
}

TEST_F(LoadedModel, RewardedClosedEarlyGivesNoReward) {
    model.show(ShowStyle::RewardedVideo, 2.0);
    const auto closed = model.close(4.0);
    ASSERT_EQ(kindsOf(closed), std::vector<Callback>{Callback::RewardedClosed});
    EXPECT_FALSE(closed[0].flag);
    // Running to 20.0 passes the 7.0 at which the advert would have finished, so a finish left
    // pending by the close would show here next to the reload due at 5.0.
    EXPECT_TRUE(model.advance(20.0).size() == 1u);  // only the reload, never a finish
}

TEST_F(LoadedModel, CloseCatchesUpFirstSoALateButtonStillReportsTheFinish) {
    model.show(ShowStyle::RewardedVideo, 2.0);
    // No advance has run since the show, so close must first work off the finish due at 7.0;
    // otherwise an advert played to its end would be closed without its reward.
    EXPECT_EQ(kindsOf(model.close(9.0)),
              (std::vector<Callback>{Callback::RewardedFinished, Callback::RewardedClosed}));
}

TEST_F(LoadedModel, OnlyOneFullScreenAdvertAtATimeAndUnknownStylesShowNothing) {
    ASSERT_TRUE(model.show(ShowStyle::Interstitial, 2.0).shown);
    // A refused show gives no callback and leaves the rewarded advert loaded, unlike a failed
    // show, which uses it up.
    const ShowResult second = model.show(ShowStyle::RewardedVideo, 2.1);
    EXPECT_FALSE(second.shown);
    EXPECT_TRUE(second.callbacks.empty());
    EXPECT_TRUE(model.isLoaded(AdType::RewardedVideo));  // not used up
    EXPECT_FALSE(model.show(4, 2.2).shown);
    EXPECT_EQ(model.fullScreenAdvert(3.0)->kind, AdvertKind::Interstitial);
    EXPECT_EQ(model.fullScreenAdvert(3.0)->secondsLeft(), 4);
}

TEST_F(AutoClosingModel, InterstitialClosesItselfAfterTwoSecondsAndReloads) {
    model.show(ShowStyle::Interstitial, 2.0);
    EXPECT_TRUE(model.advance(3.99).empty());
    // The two seconds for automatic closing win over the five-second length: 2.0 + 2.0 = 4.0, and
    // the reload follows one load delay later at 5.0.
    EXPECT_EQ(kindsOf(model.advance(4.0)), std::vector<Callback>{Callback::InterstitialClosed});
    EXPECT_EQ(kindsOf(model.advance(5.0)), std::vector<Callback>{Callback::InterstitialLoaded});
}

TEST_F(AutoClosingModel, RewardedEndingAsItClosesItselfReportsFinishedFirst) {
    model.show(ShowStyle::RewardedVideo, 2.0);
    // Finish and automatic close both fall at 2.0 + 5.0 = 7.0; the tie has to go to the finish, or
    // the close would report no reward.
    const auto records = model.advance(7.0);
    ASSERT_EQ(kindsOf(records),
              (std::vector<Callback>{Callback::RewardedFinished, Callback::RewardedClosed}));
    EXPECT_TRUE(records[1].flag);
}

TEST(DesktopNetworkModelTiming, OneLargeStepGivesTheSameCallbacksAsManyFrames) {
    DesktopNetworkSettings s = quickSettings();
    // A short expiry keeps the model busy to the end: loaded at 1.5, expired at 5.5, loaded again
    // at 6.5, and so on every five seconds.
    s.expireSeconds = 4.0;
    auto run = [&](double step) {
        DesktopNetworkModel model(s, true);
        std::vector<CallbackRecord> all = model.initialize(AdType::All, 0.0);
        for (double t = step; t <= 30.0 + 1e-9; t += step) {
            auto due = model.advance(t);
            all.insert(all.end(), due.begin(), due.end());
        }
        return kindsOf(all);
    };
    const auto frames = run(1.0 / 64.0);  // exact in binary, so both runs see equal times
    EXPECT_EQ(frames, run(30.0));
    // Start and first loads give 4 callbacks and the first expiries make 7, so more than 8 proves
    // that reloads are compared too.
    EXPECT_GT(frames.size(), 8u);
}

TEST(DesktopNetworkModelFailures, FailedLoadsRetryAndRecoverWhenSwitchedOff) {
    DesktopNetworkSettings s = quickSettings();
    s.failInterstitialLoads = true;
    DesktopNetworkModel model(s, false);
    model.initialize(AdType::Interstitial | AdType::RewardedVideo, 0.0);
    EXPECT_EQ(kindsOf(model.advance(1.5)),
              (std::vector<Callback>{Callback::SdkInitialized, Callback::InterstitialFailedToLoad,
                                     Callback::RewardedLoaded}));
    EXPECT_FALSE(model.isLoaded(AdType::Interstitial));
    // The first failure at 1.5 is retried after 3.0 s, at 4.5, and fails again; the next try falls
    // at 7.5.
    EXPECT_EQ(kindsOf(model.advance(4.5)),
              std::vector<Callback>{Callback::InterstitialFailedToLoad});
    s.failInterstitialLoads = false;
    // New settings apply from the next attempt and leave the pending retry at its time.
    model.setSettings(s, false);
    EXPECT_EQ(kindsOf(model.advance(7.5)), std::vector<Callback>{Callback::InterstitialLoaded});
}

TEST_F(LoadedModel, FailedShowsReportShowFailedAndLoadAgain) {
    DesktopNetworkSettings s = quickSettings();
    s.failRewardedShows = true;
    s.failInterstitialShows = true;
    s.failBannerShows = true;
    model.setSettings(s, false);
    const struct {
        int style;
        Callback failed;
        int adType;
    } cases[] = {
        {ShowStyle::Interstitial, Callback::InterstitialShowFailed, AdType::Interstitial},
        {ShowStyle::RewardedVideo, Callback::RewardedShowFailed, AdType::RewardedVideo},
        {ShowStyle::BannerBottom, Callback::BannerShowFailed, AdType::Banner},
    };
    // A failed show leaves nothing on screen, so the next full-screen style is not refused for
    // that reason. It still uses up the loaded advert, which loads again at 2.0 + 1.0 = 3.0.
    for (const auto& c : cases) {
        const ShowResult result = model.show(c.style, 2.0);
        EXPECT_FALSE(result.shown) << toString(c.failed);
        EXPECT_EQ(kindsOf(result.callbacks), std::vector<Callback>{c.failed});
        EXPECT_FALSE(model.isLoaded(c.adType));
    }
    EXPECT_FALSE(model.fullScreenAdvert(2.0).has_value());
    EXPECT_EQ(model.advance(3.0).size(), 3u);  // all three loaded again
}

TEST_F(LoadedModel, UnshownAdvertsExpireAndReload) {
    DesktopNetworkSettings s = quickSettings();
    s.expireSeconds = 10.0;
    // The expiry also covers adverts loaded before it was set: loaded at 1.5, they expire at 11.5
    // and reload at 12.5.
    model.setSettings(s, false);
    model.show(ShowStyle::Interstitial, 2.0);  // a shown advert does not expire
    EXPECT_EQ(kindsOf(model.advance(11.5)),
              (std::vector<Callback>{Callback::RewardedExpired, Callback::BannerExpired}));
    EXPECT_FALSE(model.isLoaded(AdType::RewardedVideo));
    EXPECT_EQ(kindsOf(model.advance(12.5)),
              (std::vector<Callback>{Callback::RewardedLoaded, Callback::BannerLoaded}));
}

TEST_F(LoadedModel, ClicksReportTheAdvertOnScreen) {
    EXPECT_TRUE(model.clickAdvert(2.0).empty());
    model.show(ShowStyle::RewardedVideo, 2.0);
    EXPECT_EQ(kindsOf(model.clickAdvert(2.5)), std::vector<Callback>{Callback::RewardedClicked});
    EXPECT_TRUE(model.clickBanner(2.5).empty());
    // The rewarded advert is still up here; a banner does not count as a full-screen advert and
    // may show beside it.
    ASSERT_TRUE(model.show(ShowStyle::BannerTop, 2.6).shown);
    EXPECT_EQ(model.bannerOnScreen(), ShowStyle::BannerTop);
    EXPECT_EQ(kindsOf(model.clickBanner(2.7)), std::vector<Callback>{Callback::BannerClicked});
    // Showing the banner again only moves it.
    const ShowResult moved = model.show(ShowStyle::BannerBottom, 2.8);
    EXPECT_TRUE(moved.shown);
    EXPECT_TRUE(moved.callbacks.empty());
    EXPECT_EQ(model.bannerOnScreen(), ShowStyle::BannerBottom);
}

TEST(DesktopNetworkModelLoads, LoadedCallbacksCarryPrecacheAndBannerHeight) {
    DesktopNetworkSettings s = quickSettings();
    s.loadsArePrecache = true;
    s.bannerHeight = 90;
    DesktopNetworkModel model(s, false);
    model.initialize(AdType::All, 0.0);
    const auto records = model.advance(2.0);
    ASSERT_EQ(records.size(), 4u);
    // Record 0 is the initialisation, so the loads start at 1; their flag tells that the advert is
    // a precached one.
    for (std::size_t i = 1; i < records.size(); ++i) EXPECT_TRUE(records[i].flag);
    EXPECT_EQ(records[3].callback, Callback::BannerLoaded);
    EXPECT_EQ(records[3].height, 90);
}

TEST(ShownAdvertCountdown, RoundsTheSecondsLeftUp) {
    const struct {
        double elapsed;
        int left;
    } cases[] = {{0.0, 5}, {0.01, 5}, {1.0, 4}, {4.5, 1}, {5.0, 0}, {7.0, 0}};
    // Rounding up keeps a started second on show: 0.01 s in, the 4.99 left reads 5. Past the end,
    // 5.0 - 7.0 = -2.0 is held at 0.
    for (const auto& c : cases) {
        ShownAdvert advert;
        advert.elapsedSeconds = c.elapsed;
        advert.lengthSeconds = 5.0;
        EXPECT_EQ(advert.secondsLeft(), c.left) << c.elapsed;
    }
}

TEST(ShownAdvertCountdown, AnAdvertLongerThanAnIntCountsStopsAtTheLargestInt) {
    DesktopNetworkSettings settings;
    settings.interstitialSeconds = 1e308;
    settings.initializeDelaySeconds = 0;
    settings.loadDelaySeconds = 0;
    DesktopNetworkModel model(settings, false);
    model.initialize(AdType::Interstitial, 0.0);
    model.advance(0.0);
    ASSERT_TRUE(model.show(ShowStyle::Interstitial, 0.0).shown);
    // Converting a double outside int's range is undefined behaviour, so the count must be capped
    // before it becomes an int.
    EXPECT_EQ(model.fullScreenAdvert(1.0)->secondsLeft(), std::numeric_limits<int>::max());

    ShownAdvert advert;
    advert.lengthSeconds = 3e9;
    EXPECT_EQ(advert.secondsLeft(), std::numeric_limits<int>::max());
    advert.lengthSeconds = 2147483646.5;
    EXPECT_EQ(advert.secondsLeft(), 2147483647);
}

TEST(DesktopNetworkModelLimits, OneAdvanceDoesBoundedWorkWhateverTheSettings) {
    // Settings made in code skip the asset's minimums: a zero retry with failing loads,
    // or a tiny expiry with no load delay, once made advance() loop forever.
    DesktopNetworkSettings retry = quickSettings();
    // A zero retry makes a failed load due again at the same instant, so time alone would never
    // end the loop.
    retry.loadRetrySeconds = 0;
    retry.failInterstitialLoads = true;
    DesktopNetworkSettings expire = quickSettings();
    expire.loadDelaySeconds = 0;
    // Each load expires 1e-12 s later and reloads at once, about 1e12 rounds for one second.
    expire.expireSeconds = 1e-12;
    for (const DesktopNetworkSettings& settings : {retry, expire}) {
        DesktopNetworkModel model(settings, false);
        model.initialize(AdType::Interstitial, 0.0);
        for (double now = 1.0; now < 4.0; now += 1.0) {
            const auto records = model.advance(now);
            EXPECT_LE(records.size(),
                      static_cast<std::size_t>(DesktopNetworkModel::maxStepsPerAdvance));
            // Work cut off by the cap must go on in later calls, so each of the three advances
            // yields something; with retry, the first yields just the initialisation at 0.5, since
            // loading starts at 1.5.
            EXPECT_FALSE(records.empty());
        }
    }
}

}  // namespace
}  // namespace adnetwork
