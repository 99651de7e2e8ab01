// The Appodeal module: start-up, its handling of every network callback, delivery on
// the main thread at the start of the next frame, and a run over the desktop network.

#include "sdk/ads/appodeal/appodeal_ads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/appodeal/appodeal_callback_rules.h"
#include "tests/sdk_ads/ads_fixture.h"

namespace ads_test {
namespace {

using adnetwork::Callback;
using vendrik::QuorviGames::AppodealSupport::FormatNumber;

// Raised callback records drive the advert module here, and the checks cover the message lines,
// event lines, visibility flags and game functions that result. Raising a record only queues it;
// it is handled later, either by DeliverQueuedCallbacks or at the start of an engine step, on the
// thread that makes that call. A shared recorder keeps the resulting lines in order of arrival, so
// tests empty it with Take before the stretch they check. The module must be built before anything
// is raised. The last two tests swap the fixture's network for the desktop one and move time
// forward by hand.
TEST_F(AdsFixture, InitialisesTheNetworkWithThePlatformsKeyAndMaskFifteenWithoutListener) {
    settings.SetAppodealAndroidAppKey("android-key");
    settings.SetAppodealIOSAppKey("ios-key");
    const struct {
        foundation::RuntimePlatform platform;
        const char* key;
    } cases[] = {{foundation::RuntimePlatform::Android, "android-key"},
                 {foundation::RuntimePlatform::IPhonePlayer, "ios-key"},
                 {foundation::RuntimePlatform::LinuxPlayer, ""},
                 {foundation::RuntimePlatform::WindowsEditor, ""}};
    for (const auto& c : cases) {
        // The platform has to be set before Build, since the network is initialised during Build
        // and the key is chosen by then.
        Engine().app().platform = c.platform;
        Build();
        // Stops the test here if nothing was recorded, because the next line reads element 0. A
        // count of one on every pass also means that records do not pile up from one build to the
        // next.
        ASSERT_EQ(network->initializations.size(), 1u);
        const auto& init = network->initializations[0];
        EXPECT_EQ(init.appKey, c.key);
        EXPECT_EQ(init.adTypes, 15);
        EXPECT_FALSE(init.hadListener);
        // The initialisation handler is registered before, the advert handlers after.
        EXPECT_EQ(init.sdkHandlers, 1u);
        EXPECT_EQ(init.interstitialHandlers, 0u);
        ads.reset();
    }
}

TEST_F(AdsFixture, RegistersOneHandlerForEveryNetworkCallback) {
    Build();
    const auto& c = network->callbacks();
    // The list is kept by hand: one SDK callback, seven interstitial, eight rewarded and six
    // banner, 22 in all. A callback added to the network goes unchecked until it is added here.
    const std::size_t counts[] = {c.sdk.onInitialized.handlerCount(),
                                  c.interstitial.onLoaded.handlerCount(),
                                  c.interstitial.onFailedToLoad.handlerCount(),
                                  c.interstitial.onShown.handlerCount(),
                                  c.interstitial.onShowFailed.handlerCount(),
                                  c.interstitial.onClosed.handlerCount(),
                                  c.interstitial.onClicked.handlerCount(),
                                  c.interstitial.onExpired.handlerCount(),
                                  c.rewarded.onLoaded.handlerCount(),
                                  c.rewarded.onFailedToLoad.handlerCount(),
                                  c.rewarded.onShown.handlerCount(),
                                  c.rewarded.onShowFailed.handlerCount(),
                                  c.rewarded.onClosed.handlerCount(),
                                  c.rewarded.onFinished.handlerCount(),
                                  c.rewarded.onClicked.handlerCount(),
                                  c.rewarded.onExpired.handlerCount(),
                                  c.banner.onLoaded.handlerCount(),
                                  c.banner.onFailedToLoad.handlerCount(),
                                  c.banner.onShown.handlerCount(),
                                  c.banner.onShowFailed.handlerCount(),
                                  c.banner.onClicked.handlerCount(),
                                  c.banner.onExpired.handlerCount()};
    // Zero would mean the module never hears of that callback; two would mean it handles each
    // raise twice.
    for (std::size_t count : counts) EXPECT_EQ(count, 1u);
}

// The order matters: Put casts these values to array indexes, so None must stay 0 and the other
// three must match the order of its arrays.
enum class Flag { None, Banner, Interstitial, Rewarded };

struct CallbackCase {
    adnetwork::CallbackRecord record;
    std::string text;
    std::string platformLine;  // empty: no platform event
    Flag flag;
    // Expected value once the callback has been handled. It is not compared when flag is None.
    bool flagAfter;
};

adnetwork::CallbackRecord Finished(double amount, std::string currency) {
    adnetwork::CallbackRecord r{Callback::RewardedFinished};
    r.amount = amount;
    r.currency = std::move(currency);
    return r;
}

// Must stay above callbackCases, which joins strings to it while the namespace's variables are
// being initialised, in order of definition.
const std::string apd = "[APDEngine] [Callback] ";

// One row per callback, with extra rows where an argument changes the text. Both Finished rows
// expect the rewarded flag to be cleared already, before any Closed arrives. BannerExpired clears
// its flag, while the expired rows for the other two kinds make no claim about theirs.
const CallbackCase callbackCases[] = {
    {Record(Callback::SdkInitialized), "Initialization finished.", "", Flag::None, false},
    {Record(Callback::BannerLoaded), "Banner loaded.", "", Flag::None, false},
    {Record(Callback::BannerFailedToLoad), "Banner failed to load.", "", Flag::None, false},
    {Record(Callback::BannerShowFailed), "Banner show failed.", "", Flag::Banner, false},
    {Record(Callback::BannerShown), "Banner shown.", "", Flag::Banner, true},
    {Record(Callback::BannerClicked), "Banner clicked.", "", Flag::None, false},
    {Record(Callback::BannerExpired), "Banner expired.", "", Flag::Banner, false},
    {Record(Callback::InterstitialLoaded), "Interstitial loaded.", "", Flag::None, false},
    {Record(Callback::InterstitialFailedToLoad), "Interstitial failed to load.", "", Flag::None,
     false},
    {Record(Callback::InterstitialShowFailed), "Interstitial show failed.",
     "platform Interstitial Error", Flag::Interstitial, false},
    {Record(Callback::InterstitialShown), "Interstitial shown.", "platform Interstitial Begin",
     Flag::Interstitial, true},
    {Record(Callback::InterstitialClosed), "Interstitial closed.", "platform Interstitial Close",
     Flag::Interstitial, false},
    {Record(Callback::InterstitialClicked), "Interstitial clicked.", "", Flag::None, false},
    {Record(Callback::InterstitialExpired), "Interstitial expired.", "", Flag::None, false},
    {Record(Callback::RewardedLoaded, false), apd + "OnRewardedVideoLoaded(bool isPrecache:False).",
     "", Flag::None, false},
    {Record(Callback::RewardedLoaded, true), apd + "OnRewardedVideoLoaded(bool isPrecache:True).",
     "", Flag::None, false},
    {Record(Callback::RewardedFailedToLoad), apd + "OnRewardedVideoFailedToLoad().", "", Flag::None,
     false},
    {Record(Callback::RewardedShowFailed), apd + "OnRewardedVideoShowFailed().",
     "platform Rewarded Error", Flag::Rewarded, false},
    {Record(Callback::RewardedShown), apd + "OnRewardedVideoShown().", "platform Rewarded Begin",
     Flag::Rewarded, true},
    {Record(Callback::RewardedClosed, true), apd + "OnRewardedVideoClosed(bool finished:True).",
     "platform Rewarded Close", Flag::Rewarded, false},
    {Record(Callback::RewardedClosed, false), apd + "OnRewardedVideoClosed(bool finished:False).",
     "platform Rewarded Close", Flag::Rewarded, false},
    {Finished(1, "coins"), apd + "OnRewardedVideoFinished(double amount:1, string name:coins).",
     "platform Rewarded Success", Flag::Rewarded, false},
    {Finished(2.5, ""), apd + "OnRewardedVideoFinished(double amount:2.5, string name:).",
     "platform Rewarded Success", Flag::Rewarded, false},
    {Record(Callback::RewardedClicked), apd + "OnRewardedVideoClicked().", "", Flag::None, false},
    {Record(Callback::RewardedExpired), apd + "OnRewardedVideoExpired().", "", Flag::None, false},
};

// Reads the flags, and notes their values while a platform event is being published.
class FlagProbe final : public CI::ISubscriber<CM::AdsPlatformEvent> {
  public:
    // Subscribing hands the bus a reference to this object, so the destructor has to take it back
    // before the probe goes away.
    FlagProbe(CI::IEventAggregator& bus, const AppodealAds& ads) : bus(bus), ads(ads) {
        bus.Subscribe<CM::AdsPlatformEvent>(*this);
    }
    // Uses only the bus. In the table test the module is destroyed before the probe, so nothing
    // here may read the flags through ads.
    ~FlagProbe() override { bus.Unsubscribe<CM::AdsPlatformEvent>(*this); }
    // Reads the flag from inside the publishing call, which is what lets the test tell "set before
    // the event" from "set after it".
    void OnEvent(CM::AdsPlatformEvent) override { during.push_back(Read(flag)); }
    bool Read(Flag f) const {
        switch (f) {
            case Flag::Banner:
                return ads.IsBannerVisible();
            case Flag::Interstitial:
                return ads.IsInterstitialVisible();
            case Flag::Rewarded:
                return ads.IsRewardedVisible();
            case Flag::None:
                break;
        }
        return false;
    }
    // Chosen after construction. Until then each event notes false, whatever the module's real
    // state is.
    Flag flag = Flag::None;
    std::vector<bool> during;

  private:
    CI::IEventAggregator& bus;
    const AppodealAds& ads;
};

class AppodealCallbacks : public AdsFixture {
  public:
    // Puts a flag to `value` through the callbacks that set it.
    void Put(Flag flag, bool value) {
        // Indexed by Flag. Slot 0 only keeps the positions aligned and is never delivered, since
        // None returns first. Flag::Rewarded is 3 and so picks RewardedShown.
        const Callback shown[] = {Callback::SdkInitialized, Callback::BannerShown,
                                  Callback::InterstitialShown, Callback::RewardedShown};
        // The banner has no closed callback, so its expiry is used to clear the flag.
        const Callback hidden[] = {Callback::SdkInitialized, Callback::BannerExpired,
                                   Callback::InterstitialClosed, Callback::RewardedClosed};
        if (flag == Flag::None) return;
        Deliver(value ? shown[static_cast<int>(flag)] : hidden[static_cast<int>(flag)]);
    }
};

TEST_F(AppodealCallbacks, EveryCallbackLogsItsTextPublishesItsEventThenSetsItsFlag) {
    for (const CallbackCase& c : callbackCases) {
        SCOPED_TRACE(c.text);
        // A new module for each row keeps flags and queued callbacks of one row out of the next.
        Build();
        FlagProbe probe(bus, *ads);
        // Starts from the opposite value so that the change can be seen. For BannerShown, which
        // should end true, this first delivers BannerExpired; for RewardedClosed, which should end
        // false, it first delivers RewardedShown.
        Put(c.flag, !c.flagAfter);
        probe.flag = c.flag;
        // Put may itself have published a platform event, so its notes and lines are dropped
        // before the callback under test is raised.
        probe.during.clear();
        recorder.Take();

        network->raise(c.record);
        EXPECT_TRUE(recorder.lines.empty());  // nothing before delivery
        ads->DeliverQueuedCallbacks();
        const Lines lines = recorder.Take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], Msg(c.text));
        if (c.platformLine.empty()) {
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_TRUE(probe.during.empty());
        } else {
            // Only a lower bound, since further lines may follow the platform event. The first two
            // positions are fixed: the message, then the event.
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], c.platformLine);
            // The flag changes only after the platform event has been handled.
            if (c.flag != Flag::None) {
                // Compares the whole list, so it also proves that the event was published exactly
                // once. For InterstitialShown the list is one false, and the flag reads true
                // afterwards.
                EXPECT_EQ(probe.during, std::vector<bool>{!c.flagAfter});
            }
        }
        if (c.flag != Flag::None) {
            EXPECT_EQ(probe.Read(c.flag), c.flagAfter);
        }
        ads.reset();
    }
}

TEST_F(AdsFixture, CallbacksFromAnotherThreadWaitForTheStartOfTheNextFrame) {
    Build();
    // Gives the module a pending request, so that the rewarded callbacks below have game functions
    // to call. The lines of the request itself are dropped next.
    ads->InvokeRewarded(Note("success"), Note("not ready"), Note("close"));
    recorder.Take();
    std::thread networkThread([this] {
        network->raise(Record(Callback::RewardedShown));
        network->raise(Finished(1, "coins"));
        network->raise(Record(Callback::RewardedClosed, true));
    });
    // Joining first makes the other thread's work complete and visible, so the recorder and the
    // queue count can be read without a race.
    networkThread.join();
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(ads->QueuedCallbackCount(), 3u);

    // A component's per-frame update already sees them handled.
    struct Probe final : engine::Cloneable<Probe> {
        std::function<void()> onUpdate;
        void update() override {
            // Calling an empty std::function throws, so a component without a function assigned
            // does nothing.
            if (onUpdate) onUpdate();
        }
    };
    std::size_t seenInUpdate = 0;
    // Captures the local counter by reference, so it is only good for steps run inside this test
    // body.
    Engine().createObject("probe").addComponent<Probe>().onUpdate = [&] {
        seenInUpdate = recorder.lines.size();
    };
    Engine().step();
    EXPECT_GT(seenInUpdate, 0u);
    EXPECT_EQ(ads->QueuedCallbackCount(), 0u);
    const Lines lines = recorder.Take();
    // Equal sizes show that all the lines were written before the component's update and none
    // later in the frame.
    EXPECT_EQ(lines.size(), seenInUpdate);
    for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
    // Both Finished and Closed were delivered, yet the reward function ran once; the close
    // function comes last.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "success"), 1);
    EXPECT_EQ(lines.back(), "close");
}

TEST_F(AdsFixture, AThrowingGameCallbackLeavesTheLaterCallbacksQueued) {
    Build();
    ads->InvokeRewarded([] { throw std::runtime_error("game failed"); }, {}, Note("close"));
    network->raise(Finished(1, "coins"));
    network->raise(Record(Callback::RewardedClosed, true));
    // The exception reaches the caller. Two records were raised and one remains, so the record
    // whose function threw has left the queue and is not tried again.
    EXPECT_THROW(ads->DeliverQueuedCallbacks(), std::runtime_error);
    EXPECT_EQ(ads->QueuedCallbackCount(), 1u);
    ads->DeliverQueuedCallbacks();
    EXPECT_EQ(recorder.Take().back(), "close");
}

TEST_F(AdsFixture, AtFrameStartAThrowingCallbackBecomesAnErrorLineAndTheRestFollowNextFrame) {
    Build();
    ads->InvokeRewarded([] { throw std::runtime_error("game failed"); }, {}, Note("close"));
    network->raise(Finished(1, "coins"));
    network->raise(Record(Callback::RewardedClosed, true));
    // Here the engine runs the delivery, and the exception must not escape from step.
    Engine().step();
    bool logged = false;
    for (const auto& line : Engine().log().recent()) {
        // Searches for the text within the line, so the engine may put other words around the
        // exception's message.
        if (line.severity == engine::LogSeverity::Error &&
            line.text.find("game failed") != std::string::npos) {
            logged = true;
        }
    }
    EXPECT_TRUE(logged);
    // The failure ended delivery for that frame; the Closed record waits for this second step.
    Engine().step();
    EXPECT_EQ(recorder.Take().back(), "close");
}

TEST_F(AdsFixture, DestroyingTheModuleStopsItsFrameStartDelivery) {
    Build();
    ads.reset();
    Engine().step();  // would call into the destroyed module if its task were left
    Build();
    Deliver(Callback::InterstitialLoaded);
    // Comparing the whole list means that a second handling of the same callback would fail the
    // test.
    EXPECT_EQ(recorder.Take(), Lines{Msg("Interstitial loaded.")});
}

TEST(DefaultNumberFormat, WritesTheShortestTextThatReadsBack) {
    // The pairs mark where the notation changes: 0.0001 stays plain but 0.00001 becomes 1E-05, and
    // the 15 digits of 123456789012345 stay plain but 1e15 becomes 1E+15. One third needs 16
    // digits to read back as the same double.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},
                 {1, "1"},
                 {-3, "-3"},
                 {2.5, "2.5"},
                 {0.1, "0.1"},
                 {100, "100"},
                 {123.456, "123.456"},
                 {0.0001, "0.0001"},
                 {0.00001, "1E-05"},
                 {1e15, "1E+15"},
                 {123456789012345.0, "123456789012345"},
                 {1.0 / 3.0, "0.3333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

// The module over the real desktop network with its headless defaults, frame by frame.
class AppodealOnTestNetwork : public AdsFixture {
  protected:
    // Fills ads but not the fixture's network pointer, so tests built this way reach the network
    // through ads->Network().
    void BuildOnPlatformNetwork() {
        ads = std::make_unique<AppodealAds>(bus, dispatcher, rewards, settings,
                                            quorvi_host::hostOf(Engine()),
                                            adnetwork::DesktopNetwork::fromResources(Engine()));
        recorder.Take();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            // The clock moves before the step, so each frame sees the new time. RunFor(0.2) makes
            // two such frames, at 0.1 and 0.2 seconds from its start.
            world.clock->advance(0.1);
            Engine().step();
        }
    }
    Lines Outcome() {
        Lines out;
        for (const auto& line : recorder.Take()) {
            // Keeps master events, messages whose text opens with a bracket, and lines without a
            // space, which are the test's own notes. "platform Rewarded Begin" is dropped. Names
            // passed to Note must therefore have no spaces to show up here, hence "not_ready".
            if (line.rfind("master", 0) == 0 || line.rfind("Message AppodealAds: [", 0) == 0 ||
                line.find(' ') == std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(AppodealOnTestNetwork, ARewardedAdvertPlaysToItsEndAndGrantsTheRewardOnTheMainThread) {
    BuildOnPlatformNetwork();
    ASSERT_NE(dynamic_cast<adnetwork::DesktopNetwork*>(&ads->Network()), nullptr);
    // Leaves time for initialisation and the first load; the request below needs a loaded advert,
    // or it would not be shown.
    RunFor(2.0);
    const Lines startup = recorder.Take();
    EXPECT_NE(std::find(startup.begin(), startup.end(), Msg("Initialization finished.")),
              startup.end());
    EXPECT_NE(std::find(startup.begin(), startup.end(),
                        Msg(apd + "OnRewardedVideoLoaded(bool isPrecache:False).")),
              startup.end());

    ads->InvokeRewarded(Note("success"), Note("not_ready"), Note("close"));
    RunFor(6.0);
    // The exact list also proves that "not_ready" never ran, and that the reward is granted before
    // the closed callback is handled.
    EXPECT_EQ(Outcome(),
              (Lines{"master Rewarded Invoke", Msg(apd + "OnRewardedVideoShown()."),
                     "master Rewarded Begin",
                     Msg(apd + "OnRewardedVideoFinished(double amount:1, string name:coins)."),
                     "success", Msg(apd + "OnRewardedVideoClosed(bool finished:True)."),
                     "master Rewarded Close", "close"}));
    for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AppodealOnTestNetwork, AnInterstitialClosesItselfAndTheNextRequestMeetsTheCooldown) {
    BuildOnPlatformNetwork();
    RunFor(2.0);
    recorder.Take();
    ads->InvokeInterstitial(Note("close"));
    // Two frames are enough for the advert to be shown, and too few for it to close itself.
    RunFor(0.2);
    EXPECT_TRUE(ads->IsInterstitialVisible());
    RunFor(2.5);
    EXPECT_FALSE(ads->IsInterstitialVisible());
    const Lines lines = Outcome();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "close");
    // No step runs between this request and the check, so a refused request must call its close
    // function within the call itself.
    ads->InvokeInterstitial(Note("refused"));
    EXPECT_EQ(recorder.Take().back(), "refused");
}

}  // namespace
}  // namespace ads_test
