// Network callbacks raised from several threads at once, in orders no well-behaved
// network would use, while the main thread runs frames and makes requests. Built
// into its own binary so that it can run under ThreadSanitizer: no crash, no data
// race, and every callback handled exactly once, on the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/appodeal/appodeal_callback_rules.h"
#include "tests/sdk_ads/ads_fixture.h"

namespace ads_test {
namespace {

using adnetwork::Callback;
using adnetwork::CallbackRecord;
using vendrik::QuorviGames::AppodealSupport::FormatMessage;
using vendrik::QuorviGames::AppodealSupport::RuleFor;

// Counts what reaches the bus and notes any delivery off the main thread.
class ThreadCheck final : public CI::ISubscriber<CM::LoggerSharedEvent>,
                          public CI::ISubscriber<CM::AdsPlatformEvent>,
                          public CI::ISubscriber<CM::AdsMasterEvent> {
  public:
    explicit ThreadCheck(CI::IEventAggregator& bus)
        : bus(bus), mainThread(std::this_thread::get_id()) {
        bus.Subscribe<CM::LoggerSharedEvent>(*this);
        bus.Subscribe<CM::AdsPlatformEvent>(*this);
        bus.Subscribe<CM::AdsMasterEvent>(*this);
    }
    ~ThreadCheck() override {
        bus.Unsubscribe<CM::LoggerSharedEvent>(*this);
        bus.Unsubscribe<CM::AdsPlatformEvent>(*this);
        bus.Unsubscribe<CM::AdsMasterEvent>(*this);
    }
    void OnEvent(CM::LoggerSharedEvent e) override {
        Check();
        if (e.sourceName == "AppodealAds") ++messages[e.message];
    }
    void OnEvent(CM::AdsPlatformEvent) override {
        Check();
        ++platformEvents;
    }
    void OnEvent(CM::AdsMasterEvent) override { Check(); }
    void Check() {
        if (std::this_thread::get_id() != mainThread) ++offMainThread;
    }

    std::map<std::string, int> messages;
    int platformEvents = 0;
    int offMainThread = 0;

  private:
    CI::IEventAggregator& bus;
    std::thread::id mainThread;
};

CallbackRecord Rec(Callback callback, bool flag = false) {
    CallbackRecord r{callback};
    r.flag = flag;
    if (callback == Callback::RewardedFinished) {
        r.amount = 1;
        r.currency = "coins";
    }
    return r;
}

// Orders a real network would not produce.
const std::vector<std::vector<CallbackRecord>> scripts = {
    // closed before finished, then a second closed
    {Rec(Callback::RewardedClosed, false), Rec(Callback::RewardedFinished),
     Rec(Callback::RewardedClosed, true)},
    // shown without any request, closed twice
    {Rec(Callback::InterstitialShown), Rec(Callback::InterstitialClosed),
     Rec(Callback::InterstitialClosed)},
    // shown twice, then both kinds fail to show
    {Rec(Callback::RewardedShown), Rec(Callback::RewardedShown), Rec(Callback::RewardedShowFailed),
     Rec(Callback::InterstitialShowFailed)},
    // everything else, in no sensible order
    {Rec(Callback::BannerExpired), Rec(Callback::BannerShown), Rec(Callback::BannerClicked),
     Rec(Callback::SdkInitialized), Rec(Callback::InterstitialLoaded, true),
     Rec(Callback::RewardedLoaded, true), Rec(Callback::RewardedExpired),
     Rec(Callback::InterstitialExpired), Rec(Callback::BannerShowFailed)},
};

class AppodealStress : public AdsFixture {
  protected:
    // Raises `rounds` rounds of every script on `threads` threads at once, while the
    // main thread runs frames (at least `minFrames` of them) and keeps asking for
    // adverts. Returns what was raised.
    std::vector<CallbackRecord> Hammer(adnetwork::NetworkCallbacks& callbacks, int threads,
                                       int rounds, int minFrames = 0) {
        std::atomic<bool> go{false};
        std::atomic<int> finished{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                while (!go.load()) std::this_thread::yield();
                for (int round = 0; round < rounds; ++round) {
                    // Each thread walks the scripts from a different starting point.
                    for (std::size_t s = 0; s < scripts.size(); ++s) {
                        for (const CallbackRecord& r : scripts[(s + t) % scripts.size()]) {
                            adnetwork::raise(callbacks, r);
                        }
                    }
                }
                ++finished;
            });
        }
        go = true;
        int frame = 0;
        while (finished.load() < threads || frame < minFrames) {
            if (frame % 3 == 0) ads->InvokeInterstitial(Note("interstitial close"));
            if (frame % 5 == 0) ads->InvokeRewarded(Note("success"), {}, Note("rewarded close"));
            world.clock->advance(0.05);
            Engine().step();
            ++frame;
        }
        for (auto& w : workers) w.join();
        // What came in after the last frame is delivered at the start of the next one.
        // The network's own thread may raise more during that frame (a new load after a
        // close), which the frame after delivers; nothing may stay queued for good.
        for (int i = 0; i < 10; ++i) {
            world.clock->advance(0.05);
            Engine().step();
            if (ads->QueuedCallbackCount() == 0) break;
        }
        EXPECT_EQ(ads->QueuedCallbackCount(), 0u);

        std::vector<CallbackRecord> raised;
        for (int n = 0; n < threads * rounds; ++n) {
            for (const auto& script : scripts)
                raised.insert(raised.end(), script.begin(), script.end());
        }
        return raised;
    }

    // Every raised callback was handled once: its text logged once per raise.
    void ExpectEachHandledOnce(const std::vector<CallbackRecord>& raised,
                               const ThreadCheck& check) {
        std::map<std::string, int> expected;
        for (const auto& r : raised) ++expected[FormatMessage(RuleFor(r.callback), r)];
        for (const auto& [text, count] : expected) {
            const auto it = check.messages.find(text);
            EXPECT_EQ(it == check.messages.end() ? 0 : it->second, count) << text;
        }
    }
};

TEST_F(AppodealStress, ScriptedCallbacksFromEightThreadsAreEachHandledOnceOnTheMainThread) {
    Build();
    ThreadCheck check(bus);
    const auto raised = Hammer(network->callbacks(), 8, 150);
    ExpectEachHandledOnce(raised, check);
    EXPECT_EQ(check.offMainThread, 0);
    for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_GT(check.platformEvents, 0);
}

TEST_F(AppodealStress, ForeignThreadsRaiseOnTheTestNetworkWhileItsOwnThreadRunsAdverts) {
    adnetwork::DesktopNetworkSettings fast;
    fast.initializeDelaySeconds = 0;
    fast.loadDelaySeconds = 0.05;
    fast.rewardedSeconds = 0.1;
    fast.autoClose = adnetwork::AutoCloseMode::Always;
    fast.autoCloseInterstitialSeconds = 0.1;
    fast.autoCloseRewardedSeconds = 0.15;
    auto owned = std::make_unique<adnetwork::DesktopNetwork>(Engine(), fast);
    adnetwork::DesktopNetwork& testNetwork = *owned;
    ads = std::make_unique<AppodealAds>(bus, dispatcher, rewards, settings,
                                        quorvi_host::hostOf(Engine()), std::move(owned));
    ThreadCheck check(bus);
    Hammer(testNetwork.callbacks(), 4, 100, 100);  // 100 frames: 5 s of adverts
    EXPECT_EQ(check.offMainThread, 0);
    for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
    // the desktop network's own adverts ran too.
    EXPECT_GT(check.messages["[APDEngine] [Callback] OnRewardedVideoShown()."], 0);
    EXPECT_GT(check.messages["Interstitial shown."], 0);
}

}  // namespace
}  // namespace ads_test
