// The editor's advert pop-ups driving the real ads wrapper: what the game's callbacks
// see when a pop-up button is pressed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/rewards/irewards_template.h"
#include "sdk/ads/wrapper/ads_wrapper.h"
#include "tests/sdk_overlay/overlay_service_fixture.h"

namespace overlay_test {
namespace {

// A network that shows nothing itself: in the editor the overlay stands in for it.
class SilentNetwork final : public CommonModules::AdsWrapper {
  public:
    using AdsWrapper::AdsWrapper;
    std::string_view ClassName() const override { return "SilentNetwork"; }

  protected:
    // These hooks report nothing visible and start nothing, so the close and reward actions can
    // come only from the overlay's buttons.
    bool IsAdblockDetectedExtern() const override { return false; }
    bool IsInterstitialVisibleExtern() const override { return false; }
    void InvokeInterstitialExtern() override {}
    bool IsRewardedVisibleExtern() const override { return false; }
    void InvokeRewardedExtern() override {}
};

struct NoRewards final : Interfaces::IRewardsTemplate {};

class EditorAdsFlowTest : public OverlayServiceTest {
  protected:
    // The base fixture must be set up first. Localizing gives the buttons the texts by which Click
    // finds them.
    void SetUp() override {
        OverlayServiceTest::SetUp();
        Localize();
        Frame();
    }
    // Returns an action that appends its word to calls, which makes the order of callbacks
    // comparable. It captures the fixture, so it must not outlive the test.
    Interfaces::Action Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }

    // Declared before ads, which is constructed with it.
    NoRewards rewards;
    SilentNetwork ads{bus, dispatcher, rewards, runtimeSettings, quorvi_host::hostOf(engine)};
    std::vector<std::string> calls;
};

TEST_F(EditorAdsFlowTest, SuccessRunsTheRewardThenTheCloseAction) {
    ads.InvokeRewarded(Note("success"), Note("not ready"), Note("close"), "reward_1");
    // Runs a frame between the request and the click, so the pop-up is up before its button is
    // pressed.
    Frame();
    Click("Success");
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "close"}));
}

// Comparing the whole list also proves that neither the reward nor the "not ready" action ran.
TEST_F(EditorAdsFlowTest, CancelRunsOnlyTheCloseAction) {
    ads.InvokeRewarded(Note("success"), Note("not ready"), Note("close"), "reward_1");
    Frame();
    Click("Cancel");
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

TEST_F(EditorAdsFlowTest, InterstitialCloseRunsTheCloseAction) {
    ads.InvokeInterstitial(Note("close"));
    Frame();
    // Showing the advert alone must not run the close action; it waits for the button.
    ASSERT_TRUE(calls.empty());
    Click("Close");
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

}  // namespace
}  // namespace overlay_test
