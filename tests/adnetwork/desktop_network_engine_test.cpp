// the desktop network inside a headless engine: its thread, its timing on the engine's
// clock, its full-screen advert and its settings asset.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/gui/headless_gui.h"
#include "engine/scene/engine.h"
#include "kits/adnetwork/callback_record.h"
#include "kits/adnetwork/desktop/desktop_advert_view.h"
#include "kits/adnetwork/desktop/desktop_network.h"

namespace adnetwork {
namespace {

// One callback with the thread that delivered it, noted on arrival because it can't be found out
// later from the test's thread.
struct Received {
    CallbackRecord record;
    std::thread::id thread;
};

// The test thread steps the engine while callbacks arrive on the network's own thread, so received
// is touched only under mutex once the network has started.
class DesktopNetworkInEngine : public ::testing::Test {
  protected:
    DesktopNetworkInEngine() {
        engine::EngineOptions options;
        options.echoLog = false;
        engine = std::make_unique<engine::Engine>(options);
    }

    void start(DesktopNetworkSettings settings = {}) {
        network = std::make_unique<DesktopNetwork>(*engine, settings);
        // Handlers go in before initialize, so that the very first callback is recorded too.
        forwardAll(network->callbacks(), [this](CallbackRecord r) {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back({std::move(r), std::this_thread::get_id()});
        });
        network->initialize("", AdType::All);
    }

    // Steps frames until `seconds` of real time have passed.
    void runFor(double seconds) {
        // The small tolerance absorbs rounding in the summed frame times; without it a sum just
        // short of the target would cost an extra frame.
        const double until = engine->time().realtimeSinceStartup + seconds;
        while (engine->time().realtimeSinceStartup + 1e-9 < until) engine->step();
    }

    // Empties the list as it reads it, so each expectation sees only what came since the last
    // call. It takes mutex itself, so a caller must not already hold it.
    std::vector<Callback> takeCallbacks() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Callback> out;
        for (const auto& r : received) out.push_back(r.record.callback);
        received.clear();
        return out;
    }

    // The reference cast throws if the engine's GUI is of another type, so a wrong setup fails at
    // once.
    engine::HeadlessGui& gui() { return dynamic_cast<engine::HeadlessGui&>(engine->gui()); }

    void clickButton(std::string_view text) {
        const auto items = gui().find(text);
        // Exactly one match is required, or the click would be ambiguous. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(items.size(), 1u) << text;
        const engine::GuiRect r = items[0].rect;
        engine->input().setMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        // Press and release each get a frame of their own, so the GUI sees both changes.
        engine->input().setMouseButton(engine::MouseButton::Left, true);
        engine->step();
        engine->input().setMouseButton(engine::MouseButton::Left, false);
        engine->step();
    }

    // Declared before network and therefore destroyed after it, since the network is built on this
    // engine.
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<DesktopNetwork> network;
    std::mutex mutex;
    std::vector<Received> received;
};

TEST_F(DesktopNetworkInEngine, RaisesItsCallbacksOnItsOwnThreadWithinTheFrameThatMadeThemDue) {
    start();
    // At 0.55 s only the initialization has been reported; the three loads follow within the next
    // second.
    runFor(0.55);
    EXPECT_EQ(takeCallbacks(), std::vector<Callback>{Callback::SdkInitialized});
    EXPECT_FALSE(network->isLoaded(AdType::Interstitial));
    runFor(1.0);
    {
        // The braces release the lock before takeCallbacks below, which would otherwise lock the
        // same mutex twice on one thread.
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(received.size(), 3u);
        for (const auto& r : received) {
            EXPECT_EQ(r.thread, network->callbackThreadId());
            EXPECT_NE(r.thread, std::this_thread::get_id());
        }
    }
    EXPECT_EQ(takeCallbacks(),
              (std::vector<Callback>{Callback::InterstitialLoaded, Callback::RewardedLoaded,
                                     Callback::BannerLoaded}));
    EXPECT_TRUE(network->isLoaded(AdType::Interstitial));
    EXPECT_TRUE(network->isLoaded(AdType::RewardedVideo));
}

TEST_F(DesktopNetworkInEngine, HeadlessDefaultsCloseAnInterstitialAfterTwoSecondsOfRealTime) {
    start();
    // Two seconds cover initialization and the first loads; taking the callbacks then leaves an
    // empty list for the part under test.
    runFor(2.0);
    takeCallbacks();
    engine->time().setTimeScale(0);  // a paused game does not hold the advert up
    ASSERT_TRUE(network->show(ShowStyle::Interstitial));
    // No frame is stepped between show and this check, so the shown callback must have been
    // delivered by the time show returns.
    EXPECT_EQ(takeCallbacks(), std::vector<Callback>{Callback::InterstitialShown});
    // The close is bracketed: nothing at 1.9 s after the show, closed by 2.1 s. The next advert
    // has loaded by 3.1 s.
    runFor(1.9);
    EXPECT_TRUE(takeCallbacks().empty());
    runFor(0.2);
    EXPECT_EQ(takeCallbacks(), std::vector<Callback>{Callback::InterstitialClosed});
    runFor(1.0);
    EXPECT_EQ(takeCallbacks(), std::vector<Callback>{Callback::InterstitialLoaded});
}

TEST_F(DesktopNetworkInEngine, HeadlessDefaultsPlayARewardedAdvertToItsEndBeforeClosingIt) {
    start();
    runFor(2.0);
    takeCallbacks();
    ASSERT_TRUE(network->show(ShowStyle::RewardedVideo));
    // Long enough for the whole advert; the exact count below also fails if something else were
    // raised in that time.
    runFor(5.1);
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].record.callback, Callback::RewardedShown);
    // The order matters: the reward is reported before the close, and the close carries a true
    // flag, unlike a close made early by the button.
    EXPECT_EQ(received[1].record.callback, Callback::RewardedFinished);
    EXPECT_EQ(received[1].record.amount, 1.0);
    EXPECT_EQ(received[1].record.currency, "coins");
    EXPECT_EQ(received[2].record.callback, Callback::RewardedClosed);
    EXPECT_TRUE(received[2].record.flag);
}

TEST_F(DesktopNetworkInEngine, DrawsTheAdvertFullScreenAndItsCloseButtonEndsItWithoutReward) {
    DesktopNetworkSettings settings;
    // With automatic closing off, only the button can end the advert, so the close seen below must
    // come from the click.
    settings.autoClose = AutoCloseMode::Never;
    start(settings);
    runFor(2.0);
    takeCallbacks();
    ASSERT_TRUE(network->show(ShowStyle::RewardedVideo));
    runFor(1.5);

    ASSERT_EQ(gui().find(testAdvertTitle).size(), 1u);
    EXPECT_EQ(gui().find("4").size(), 1u);  // the countdown: four seconds left
    // The first item of a pass is drawn beneath the others, so the backdrop has to be at the front
    // of the list.
    const auto backdrop = gui().lastPass().front();
    EXPECT_EQ(backdrop.rect.width, static_cast<float>(engine->screen().width));
    EXPECT_EQ(backdrop.rect.height, static_cast<float>(engine->screen().height));

    // Following the advert's button must leave it open, or the close button would not be found
    // afterwards.
    clickButton(learnMoreButtonText);
    clickButton(closeButtonText);
    std::lock_guard<std::mutex> lock(mutex);
    // The list was emptied before show, so three entries are the showing, the click and the close,
    // in that order.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].record.callback, Callback::RewardedClicked);
    EXPECT_EQ(received[2].record.callback, Callback::RewardedClosed);
    // False because the advert was ended before it had finished, and no finished callback came
    // either.
    EXPECT_FALSE(received[2].record.flag);
    EXPECT_FALSE(network->fullScreenAdvert().has_value());
}

TEST_F(DesktopNetworkInEngine, AGamepadAloneMovesTheFocusToCloseAndPressesIt) {
    DesktopNetworkSettings settings;
    settings.autoClose = AutoCloseMode::Never;
    start(settings);
    runFor(2.0);
    takeCallbacks();
    ASSERT_TRUE(network->show(ShowStyle::Interstitial));
    runFor(0.5);
    takeCallbacks();  // shown
    engine::Input& input = engine->input();
    input.setPadConnected(true);
    // Released again in a second frame, so that repeated taps count as separate presses and not as
    // one held button.
    auto tapPad = [&](engine::GamepadButton button) {
        input.setPadButton(button, true);
        engine->step();
        input.setPadButton(button, false);
        engine->step();
    };
    auto focusedText = [&]() -> std::string {
        for (const auto& item : gui().lastPass())
            if (item.focused) return item.text;
        // Empty when no item of the last pass has the focus.
        return "";
    };
    // At most four steps down: if the focus never gets to the close button, the assertion below
    // fails and the loop cannot run forever.
    for (int i = 0; i < 4 && focusedText() != closeButtonText; ++i)
        tapPad(engine::GamepadButton::DpadDown);
    ASSERT_EQ(focusedText(), closeButtonText);
    tapPad(engine::GamepadButton::A);
    runFor(0.2);
    EXPECT_EQ(takeCallbacks(), std::vector<Callback>{Callback::InterstitialClosed});
    EXPECT_FALSE(network->fullScreenAdvert().has_value());
}

TEST_F(DesktopNetworkInEngine, ShowsTheBannerAsAStripThatCanBeClicked) {
    start();
    runFor(2.0);
    takeCallbacks();
    ASSERT_TRUE(network->show(ShowStyle::BannerBottom));
    // One frame draws the banner, so that clickButton can find its text and position.
    engine->step();
    clickButton(testBannerText);
    EXPECT_EQ(takeCallbacks(),
              (std::vector<Callback>{Callback::BannerShown, Callback::BannerClicked}));
}

TEST_F(DesktopNetworkInEngine, AHandlerMayCallTheNetworkFromTheCallbackThread) {
    start();
    // Atomic because the network's thread writes it and the test's thread reads it.
    std::atomic<bool> shownFromHandler{false};
    // Added after start but before a frame is stepped, so the load has not come yet. The handler
    // calls back into the network, which would hang if the network held a plain lock while raising
    // callbacks.
    network->callbacks().interstitial.onLoaded.add(
        [&](const AdLoadedArgs&) { shownFromHandler = network->show(ShowStyle::Interstitial); });
    runFor(2.0);
    EXPECT_TRUE(shownFromHandler);
    const auto callbacks = takeCallbacks();
    // Searched for and not compared as a whole list, because the initialization and load callbacks
    // are in it as well.
    EXPECT_NE(std::find(callbacks.begin(), callbacks.end(), Callback::InterstitialShown),
              callbacks.end());
}

TEST_F(DesktopNetworkInEngine, TheInitializationListenerRunsOnceAfterTheHandlers) {
    // Built by hand instead of through start(), which would already use up the one initialize that
    // counts.
    network = std::make_unique<DesktopNetwork>(*engine, DesktopNetworkSettings{});
    std::vector<int> order;
    std::mutex orderMutex;
    network->callbacks().sdk.onInitialized.add([&](const SdkInitializedArgs&) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(1);
    });
    network->initialize("key", AdType::Interstitial, [&](const SdkInitializedArgs& args) {
        std::lock_guard<std::mutex> lock(orderMutex);
        EXPECT_TRUE(args.errors.empty());
        order.push_back(2);
    });
    network->initialize("key", AdType::Interstitial, [&](const SdkInitializedArgs&) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(3);  // a second initialize is ignored, listener and all
    });
    runFor(3.0);
    std::lock_guard<std::mutex> lock(orderMutex);
    // The handler's 1 comes before the listener's 2, and the missing 3 shows that the second
    // call's listener was dropped.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DesktopNetworkInEngine, ItsSceneObjectSurvivesSceneLoadsAndGoesWithTheNetwork) {
    start();
    ASSERT_NE(engine->find(DesktopNetwork::objectName), nullptr);
    EXPECT_TRUE(engine->find(DesktopNetwork::objectName)->isPersistent());
    network.reset();
    // The object is looked up only after a further frame, which gives the engine a step in which
    // to remove it.
    engine->step();
    EXPECT_EQ(engine->find(DesktopNetwork::objectName), nullptr);
}

TEST_F(DesktopNetworkInEngine, FromResourcesReadsTheShippedSettings) {
    network = DesktopNetwork::fromResources(*engine);
    // Ties the shipped asset to the defaults in code: changing a value in one means changing it in
    // the other.
    EXPECT_EQ(network->settings(), DesktopNetworkSettings{});
}

TEST(DesktopNetworkSettingsFallback, AMissingAssetGivesTheDefaultsAndAWarning) {
    engine::EngineOptions options;
    options.echoLog = false;
    // A root that doesn't exist makes the settings asset impossible to find, which forces the
    // fallback. The fixture's engine has no such option, hence a plain TEST.
    options.resourceRoots = {"/nonexistent-resources"};
    engine::Engine engine(options);
    auto network = DesktopNetwork::fromResources(engine);
    EXPECT_EQ(network->settings(), DesktopNetworkSettings{});
    bool warned = false;
    for (const auto& line : engine.log().recent()) {
        // Matches the severity and a part of the text, so details around that phrase may change
        // without breaking the test.
        if (line.severity == engine::LogSeverity::Warning &&
            line.text.find("Test advertising network: using default settings") !=
                std::string::npos) {
            warned = true;
        }
    }
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace adnetwork
