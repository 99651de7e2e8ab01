/*
 * Stands in for the SDK's services so that game components can run in tests without real adverts
 * or a real platform. The first use hands a factory to the facade, which gets its services from
 * it, and a plain pointer to the same factory stays behind for the tests. Through that pointer a
 * test sets the device, the platform and the readiness of adverts, and reads back what was asked
 * for. This state outlives a single test, so it has to be reset before the next one. Services
 * without a switch give fixed, empty answers.
 */
#pragma once
// The SDK facade as the game components meet it, with the device kind, the platform
// and the adverts under the test's control. The facade can be started once per
// process, so the one fake lives for the whole run; GameFixture resets it per test.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/rewards/irewards_template.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/bootstrap/interfaces/iaudio.h"
#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/bootstrap/interfaces/iflags.h"
#include "sdk/bootstrap/interfaces/ilanguage.h"
#include "sdk/bootstrap/interfaces/iplatform.h"
#include "sdk/bootstrap/interfaces/iplayer.h"
#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/bootstrap/interfaces/isocials.h"
#include "sdk/bootstrap/interfaces/itime.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/core/dependency_container.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/core/ilogger.h"
#include "sdk/modules/pause/ipause_events.h"
#include "sdk/modules/pause/ipause_template.h"

namespace game_test {

namespace sdk = vendrik::QuorviGames;
using sdk::Interfaces::Action;
using sdk::Interfaces::PlatformType;

// What the game asked of the adverts, and the switches a test turns.
struct FakeAds final : sdk::Interfaces::IAds {
    // Governs the answer of IsRewardedReady alone. InvokeRewarded records a request whatever this
    // says, so holding back when no advert is ready is up to the caller.
    bool rewardedReady = false;
    int interstitials = 0;
    int rewardedRequests = 0;
    // Both come from the latest rewarded request and are empty before the first one. Nothing here
    // calls them: a test does so to play the end of an advert.
    Action onSuccess;
    Action onNotReady;

    bool IsRewardedReady() const override { return rewardedReady; }
    // The callback is dropped, so code that waits for the end of an interstitial never hears of
    // it. Just the number of requests is kept.
    void InvokeInterstitial(Action) override { ++interstitials; }
    // A new request replaces the callbacks of the one before, so a test has to call those of the
    // first before making the second. The third callback and the string are ignored.
    void InvokeRewarded(Action success, Action notReady, Action, std::string) override {
        ++rewardedRequests;
        onSuccess = std::move(success);
        onNotReady = std::move(notReady);
    }
};

struct FakeDevice final : sdk::Interfaces::IDevice {
    bool mobile = false;
    bool IsMobile() const override { return mobile; }
    // Follows the same switch as IsMobile, so the two answers cannot contradict each other.
    sdk::Interfaces::DeviceType Type() const override {
        return mobile ? sdk::Interfaces::DeviceType::Mobile_Android
                      : sdk::Interfaces::DeviceType::Computer_Linux;
    }
};

struct FakePlatform final : sdk::Interfaces::IPlatform {
    PlatformType current = PlatformType::Android_Generic;
    PlatformType Current() const override { return current; }
};

// The services are members handed out by reference, so the factory must live as long as anything
// that uses them. The Create methods return the same object at each call, except for the
// dependency containers, which are made anew.
class FakeSdkFactory final : public sdk::Interfaces::IBootstrapFactory {
  public:
    sdk::Interfaces::IPauseTemplate& ResolvePauseTemplate() override { return pauseTemplate; }
    sdk::Interfaces::IRewardsTemplate& ResolveRewardsTemplate() override { return rewardsTemplate; }
    sdk::CoreInterfaces::IDependencyContainer& CreateDependencyContainer() override {
        // A deque keeps references to its elements valid when another is added at the end. A
        // vector could move them and leave the earlier callers with dangling references.
        return containers.emplace_back();
    }
    sdk::CoreInterfaces::IEventAggregator& CreateEventAggregator() override { return bus; }
    sdk::CoreInterfaces::IEventDispatcher& CreateEventDispatcher() override { return dispatcher; }
    sdk::CoreInterfaces::ILogger& CreateLogger() override { return logger; }
    sdk::Interfaces::IPauseEvents& CreatePauseEvents() override { return pauseEvents; }
    void CreateOverlay() override {}
    void CreateJSCallbacks() override {}
    sdk::Interfaces::IAds& CreateAds() override { return ads; }
    sdk::Interfaces::IAnalytics& CreateAnalytics() override { return analytics; }
    sdk::Interfaces::IAudio& CreateAudio() override { return audio; }
    sdk::Interfaces::IDevice& CreateDevice() override { return device; }
    sdk::Interfaces::IFlags& CreateFlags() override { return flags; }
    sdk::Interfaces::ILanguage& CreateLanguage() override { return language; }
    sdk::Interfaces::IPlatform& CreatePlatform() override { return platform; }
    sdk::Interfaces::IPlayer& CreatePlayer() override { return player; }
    sdk::Interfaces::IPrefs& CreatePrefs() override { return prefs; }
    sdk::Interfaces::IRemote& CreateRemote() override { return remote; }
    sdk::Interfaces::ISocials& CreateSocials() override { return socials; }
    sdk::Interfaces::ITime& CreateTime() override { return time; }

    FakeAds ads;
    FakeDevice device;
    FakePlatform platform;

    // What the SDK's pause policy announces after a change of its sources; the facade's
    // IsPauseActive follows it. (The pause policy itself is not here: a test that
    // needs the time scale written by it writes it as the policy would.)
    void announcePause(bool active) {
        // Goes through the real event bus, so subscribers get it as they would in the game. The
        // set of sources is default-made but the pointer to it is not null.
        bus.Publish(sdk::CoreModules::PauseMasterEvent(
            active, std::make_shared<const sdk::CoreModules::PauseSources>()));
    }

  private:
    // The unnamed types here and below exist to make the interfaces instantiable. Those with an
    // empty body add no behaviour of their own.
    struct : sdk::Interfaces::IPauseTemplate {
    } pauseTemplate;
    struct : sdk::Interfaces::IRewardsTemplate {
    } rewardsTemplate;
    struct : sdk::Interfaces::IPauseEvents {
    } pauseEvents;
    struct : sdk::Interfaces::IAudio {
    } audio;
    struct : sdk::Interfaces::IFlags {
    } flags;
    struct : sdk::Interfaces::IPlayer {
    } player;
    struct : sdk::Interfaces::IRemote {
    } remote;
    struct : sdk::Interfaces::ISocials {
    } socials;
    struct : sdk::Interfaces::ITime {
    } time;
    struct : sdk::Interfaces::IAnalytics {
        void GameIsReady() override {}
    } analytics;
    struct : sdk::Interfaces::ILanguage {
        // Fixed, with no switch for tests: the language is English throughout the run.
        sdk::Interfaces::LanguageType Current() const override {
            return sdk::Interfaces::LanguageType::English;
        }
    } language;
    struct : sdk::Interfaces::IPrefs {
        // No key exists and no saved text is returned, so the two answers agree and the SDK's own
        // preferences look empty.
        bool HasKey(std::string_view) const override { return false; }
        std::optional<std::string> SavedJson(std::string_view) const override { return {}; }
    } prefs;
    struct : sdk::CoreInterfaces::ILogger {
        void Message(std::string_view, std::string_view) override {}
        void Warning(std::string_view, std::string_view) override {}
        void Error(std::string_view, std::string_view) override {}
    } logger;
    // Handlers and routines passed in are discarded and the returned handles are default values.
    // Code that relies on a late tick, a delayed start or a focus change from this dispatcher will
    // therefore not be called back.
    struct : sdk::CoreInterfaces::IEventDispatcher {
        engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
        sdk::CoreInterfaces::HandlerId AddGuiPass(Handler) override { return {}; }
        void RemoveGuiPass(sdk::CoreInterfaces::HandlerId) override {}
        sdk::CoreInterfaces::HandlerId AddLateTick(Handler) override { return {}; }
        void RemoveLateTick(sdk::CoreInterfaces::HandlerId) override {}
        sdk::CoreInterfaces::HandlerId AddFocusChanged(FlagHandler) override { return {}; }
        void RemoveFocusChanged(sdk::CoreInterfaces::HandlerId) override {}
        sdk::CoreInterfaces::HandlerId AddPauseChanged(FlagHandler) override { return {}; }
        void RemovePauseChanged(sdk::CoreInterfaces::HandlerId) override {}
        engine::RoutineHandle StartWithDelay(Action, float) override { return {}; }
        void StopRoutine(engine::RoutineHandle) override {}
        sdk::CoreInterfaces::HandlerId AddStarted(Handler) override { return {}; }
        void RemoveStarted(sdk::CoreInterfaces::HandlerId) override {}
    } dispatcher;
    // The SDK's own aggregator and not a stub, because announcePause has to reach real
    // subscribers.
    sdk::CoreModules::EventAggregator bus;
    std::deque<sdk::CoreModules::DependencyContainer> containers;
};

// The process's fake SDK, started on first use.
inline FakeSdkFactory& FakeSdk() {
    // A local static is initialised once, on the first call, so Initialize runs a single time
    // however many tests use the fake.
    static FakeSdkFactory* fake = [] {
        auto owned = std::make_unique<FakeSdkFactory>();
        // Taken before the move below, after which the unique_ptr is null. The pointer stays good
        // as long as the facade keeps the factory it was given.
        FakeSdkFactory* kept = owned.get();
        sdk::CoreModules::PlatformMapping::Fields fields;
        fields.PlatformType = PlatformType::Android_Generic;
        sdk::QuorviSDK::Initialize(std::move(owned), sdk::CoreModules::PlatformMapping(fields));
        return kept;
    }();
    return *fake;
}

// Back to a desktop on Android_Generic with no advert ready and nothing asked.
inline void ResetFakeSdk() {
    // Also starts the facade if no test has used it yet.
    FakeSdkFactory& fake = FakeSdk();
    // A fresh value clears the counters and the switch, and also the stored callbacks, which may
    // refer to objects of a scene that is gone.
    fake.ads = FakeAds{};
    fake.device.mobile = false;
    fake.platform.current = PlatformType::Android_Generic;
    // The facade follows the last announcement, so a pause left over from one test would otherwise
    // hold in the next. The bus and the containers themselves are not replaced.
    fake.announcePause(false);
}

}  // namespace game_test
