// The facade's whole life runs in one process: uninitialised, failed start-ups,
// the one successful start-up, and a refused second one. Its static state cannot be
// reset, so the stages are one test, in order.

#include "sdk/bootstrap/quorvi_sdk.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/rewards/irewards_template.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/interfaces/iaudio.h"
#include "sdk/bootstrap/interfaces/iflags.h"
#include "sdk/bootstrap/interfaces/iplayer.h"
#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/bootstrap/interfaces/isocials.h"
#include "sdk/bootstrap/interfaces/itime.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "sdk/core/dependency_container.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/events/root_master_event.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/core/ilogger.h"
#include "sdk/modules/pause/ipause_events.h"
#include "sdk/modules/pause/ipause_template.h"

namespace {

using namespace vendrik::QuorviGames;
using namespace vendrik::QuorviGames::Interfaces;
using CoreInterfaces::HandlerId;
using CoreModules::LoggerSharedEvent;
using CoreModules::RootMasterEvent;

using Journal = std::vector<std::string>;

// The stubs do as little as their interfaces allow. Most are there for their address, which shows
// that the facade hands out the very object the factory returned.
struct StubAds final : IAds {
    bool IsRewardedReady() const override { return false; }
    void InvokeInterstitial(Action) override {}
    void InvokeRewarded(Action, Action, Action, std::string) override {}
};
struct StubAnalytics final : IAnalytics {
    void GameIsReady() override {}
};
struct StubDevice final : IDevice {
    // The device, platform and language stubs return fixed values that start-up reads back and
    // logs. This one produces "Device mobile is True." in the expected sequence.
    bool IsMobile() const override { return true; }
    DeviceType Type() const override { return DeviceType::Mobile_Android; }
};
struct StubPlatform final : IPlatform {
    // Differs on purpose from the platform type in the mapping used below, so the logged value can
    // only have come from the module and not from the mapping.
    PlatformType Current() const override { return PlatformType::Web_VKontakte; }
};
struct StubLanguage final : ILanguage {
    LanguageType Current() const override { return LanguageType::Russian; }
};
struct StubPrefs final : IPrefs {
    bool HasKey(std::string_view) const override { return false; }
    std::optional<std::string> SavedJson(std::string_view) const override { return {}; }
};
// Stays silent because the journal gets its lines from the bus. Nothing written through this
// interface would appear in the expected sequence.
struct StubLogger final : CoreInterfaces::ILogger {
    void Message(std::string_view, std::string_view) override {}
    void Warning(std::string_view, std::string_view) override {}
    void Error(std::string_view, std::string_view) override {}
};
// Accepts registrations and drops them, and never runs a routine or a delayed action. Start-up
// therefore has to finish without waiting for any callback.
struct StubDispatcher final : CoreInterfaces::IEventDispatcher {
    foundation::RoutineHandle StartRoutine(foundation::Routine) override { return {}; }
    HandlerId AddGuiPass(Handler) override { return {}; }
    void RemoveGuiPass(HandlerId) override {}
    HandlerId AddLateTick(Handler) override { return {}; }
    void RemoveLateTick(HandlerId) override {}
    HandlerId AddFocusChanged(FlagHandler) override { return {}; }
    void RemoveFocusChanged(HandlerId) override {}
    HandlerId AddPauseChanged(FlagHandler) override { return {}; }
    void RemovePauseChanged(HandlerId) override {}
    foundation::RoutineHandle StartWithDelay(Action, float) override { return {}; }
    void StopRoutine(foundation::RoutineHandle) override {}
    HandlerId AddStarted(Handler) override { return {}; }
    void RemoveStarted(HandlerId) override {}
};

// Writes every log record and the constructor announcement into the journal, as the
// logger would; the fake factory subscribes it when the logger is created.
struct JournalLogger final : CoreInterfaces::ISubscriber<LoggerSharedEvent>,
                             CoreInterfaces::ISubscriber<RootMasterEvent> {
    // Keeps only a reference: the journal belongs to the test, and the factory writes into the
    // same one, so calls and log records end up interleaved in the order they happened.
    explicit JournalLogger(Journal& j) : journal(j) {}
    // Builds source, slash, kind, colon and message, for example "QuorviSDK/Message: Version is
    // 3.17.13."
    void OnEvent(LoggerSharedEvent e) override {
        journal.push_back(e.sourceName + "/" + ToString(e.eventType) + ": " + e.message);
    }
    // The success announcement arrives here as "RootMasterEvent Constructor Success", the last
    // entry of the expected sequence.
    void OnEvent(RootMasterEvent e) override {
        journal.push_back("RootMasterEvent " + ToString(e.eventSource) + " " +
                          ToString(e.eventType));
    }
    Journal& journal;
};

// Records every call in the journal; throws from the call named `failAt`.
class FakeFactory final : public IBootstrapFactory {
  public:
    // With failAt left out, no call name matches and every call succeeds.
    FakeFactory(Journal& journal, std::string failAt = {})
        : journal_(journal), failAt_(std::move(failAt)), logger_(journal) {}

    IPauseTemplate& ResolvePauseTemplate() override {
        return Call("ResolvePauseTemplate", pauseTemplate);
    }
    IRewardsTemplate& ResolveRewardsTemplate() override {
        return Call("ResolveRewardsTemplate", rewardsTemplate);
    }
    CoreInterfaces::IDependencyContainer& CreateDependencyContainer() override {
        // Each request adds a new container. It is created before the call is recorded, since
        // arguments are evaluated first.
        return Call("CreateDependencyContainer", containers.emplace_back());
    }
    CoreInterfaces::IEventAggregator& CreateEventAggregator() override {
        return Call("CreateEventAggregator", bus);
    }
    CoreInterfaces::IEventDispatcher& CreateEventDispatcher() override {
        return Call("CreateEventDispatcher", dispatcher);
    }
    CoreInterfaces::ILogger& CreateLogger() override {
        // Subscribing here, and not in the constructor, means that only records published from
        // logger creation onwards reach the journal. It comes before the call is recorded, so a
        // factory told to fail at CreateLogger would still have subscribed.
        bus.Subscribe<LoggerSharedEvent>(logger_);
        bus.Subscribe<RootMasterEvent>(logger_);
        return Call("CreateLogger", stubLogger);
    }
    IPauseEvents& CreatePauseEvents() override { return Call("CreatePauseEvents", pauseEvents); }
    // Call returns a reference to the flag, which is then set. If this step is the one that fails,
    // the exception leaves the flag false.
    void CreateOverlay() override { Call("CreateOverlay", overlayCreated) = true; }
    void CreateJSCallbacks() override { Call("CreateJSCallbacks", jsCallbacksCreated) = true; }
    IAds& CreateAds() override { return Call("CreateAds", ads); }
    IAnalytics& CreateAnalytics() override { return Call("CreateAnalytics", analytics); }
    IAudio& CreateAudio() override { return Call("CreateAudio", audio); }
    IDevice& CreateDevice() override { return Call("CreateDevice", device); }
    IFlags& CreateFlags() override { return Call("CreateFlags", flags); }
    ILanguage& CreateLanguage() override { return Call("CreateLanguage", language); }
    IPlatform& CreatePlatform() override { return Call("CreatePlatform", platform); }
    IPlayer& CreatePlayer() override { return Call("CreatePlayer", player); }
    IPrefs& CreatePrefs() override { return Call("CreatePrefs", prefs); }
    IRemote& CreateRemote() override { return Call("CreateRemote", remote); }
    ISocials& CreateSocials() override { return Call("CreateSocials", socials); }
    ITime& CreateTime() override { return Call("CreateTime", time); }

    // The interfaces implemented by these unnamed structs have no pure virtual functions left to
    // define, so an empty body is enough. Tests use only their addresses.
    struct : IPauseTemplate {
    } pauseTemplate;
    struct : IRewardsTemplate {
    } rewardsTemplate;
    struct : IPauseEvents {
    } pauseEvents;
    struct : IAudio {
    } audio;
    struct : IFlags {
    } flags;
    struct : IPlayer {
    } player;
    struct : IRemote {
    } remote;
    struct : ISocials {
    } socials;
    struct : ITime {
    } time;
    StubAds ads;
    StubAnalytics analytics;
    StubDevice device;
    StubPlatform platform;
    StubLanguage language;
    StubPrefs prefs;
    StubLogger stubLogger;
    StubDispatcher dispatcher;
    // The bus is real, not a stub: start-up messages, the journal's subscription and the pause
    // events published by the test all go through it.
    CoreModules::EventAggregator bus;
    // A deque keeps references to its elements valid when more are added at the end, so a registry
    // already handed out survives a later request. A vector could move it.
    std::deque<CoreModules::DependencyContainer> containers;
    bool overlayCreated = false;
    bool jsCallbacksCreated = false;

  private:
    // Every factory method passes through here. The name is recorded before the failure check, so
    // after an exception the last journal entry is the call that failed. The object comes back by
    // reference, never as a copy, which the address comparisons in the test depend on.
    template <class T>
    T& Call(const std::string& name, T& result) {
        journal_.push_back(name);
        if (name == failAt_) throw std::runtime_error(name + " failed");
        return result;
    }

    Journal& journal_;
    std::string failAt_;
    JournalLogger logger_;
};

// Turns an exception into its text so that a test can compare messages. When nothing is thrown it
// returns a fixed phrase, which makes a failed comparison readable. Exceptions not derived from
// std::exception pass through.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// The complete start-up, with factory calls and log records in one list. The provider of a module
// is logged before the module is created, except for the logger, which must exist before it can
// report itself. Lines with "is" for device, platform and language follow creation, because they
// are read from the new module. Adding, removing or moving a start-up step, or changing the
// version, means editing this list.
const Journal kConstructorSequence = {
    "CreateDependencyContainer",
    "CreateEventAggregator",
    "CreateEventDispatcher",
    "CreateJSCallbacks",
    "CreateLogger",
    "QuorviSDK/Message: Logger by Engine.",
    "QuorviSDK/Message: Version is 3.17.13.",
    "QuorviSDK/Message: Audio by Engine.",
    "CreateAudio",
    "QuorviSDK/Message: TimeScale by Engine.",
    "QuorviSDK/Message: DateTime by Engine.",
    "CreateTime",
    "QuorviSDK/Message: PauseEvents by Engine.",
    "ResolvePauseTemplate",
    "CreatePauseEvents",
    "QuorviSDK/Message: GameReady by None.",
    "QuorviSDK/Message: EventsReporter by GameAnalytics.",
    "QuorviSDK/Message: GameplayReporter by None.",
    "CreateAnalytics",
    "QuorviSDK/Message: DeviceInfo by Engine.",
    "QuorviSDK/Message: DeviceCursor by Engine.",
    "QuorviSDK/Message: DeviceBrowser by Engine.",
    "CreateDevice",
    "QuorviSDK/Message: Device is Mobile_Android.",
    "QuorviSDK/Message: Device mobile is True.",
    "QuorviSDK/Message: Prefs by Engine.",
    "CreatePrefs",
    "QuorviSDK/Message: Flags by None.",
    "CreateFlags",
    "QuorviSDK/Message: Platform by None.",
    "CreatePlatform",
    "QuorviSDK/Message: Platform is Web_VKontakte.",
    "QuorviSDK/Message: Language by Engine.",
    "CreateLanguage",
    "QuorviSDK/Message: Language is Russian.",
    "QuorviSDK/Message: Player by None.",
    "CreatePlayer",
    "QuorviSDK/Message: Socials by None.",
    "CreateSocials",
    "QuorviSDK/Message: Ads by Appodeal.",
    "ResolveRewardsTemplate",
    "CreateAds",
    "QuorviSDK/Message: Addressables by None.",
    "CreateRemote",
    "CreateOverlay",
    "QuorviSDK/Message: Broadcasting constructor success.",
    "RootMasterEvent Constructor Success",
};

TEST(QuorviSDKFacade, LifeFromUninitialisedThroughStartUp) {
    const char* const notInitialised = "QuorviSDK must be initialized before use.";
    // Every accessor must refuse before start-up with the same text. Platform is checked by
    // exception type instead, which fixes that the error is a logic_error.
    EXPECT_EQ(ErrorOf([] { QuorviSDK::Ads(); }), notInitialised);
    EXPECT_EQ(ErrorOf([] { QuorviSDK::Analytics(); }), notInitialised);
    EXPECT_EQ(ErrorOf([] { QuorviSDK::Device(); }), notInitialised);
    EXPECT_EQ(ErrorOf([] { QuorviSDK::Language(); }), notInitialised);
    EXPECT_THROW(QuorviSDK::Platform(), std::logic_error);
    EXPECT_EQ(ErrorOf([] { QuorviSDK::IsPauseActive(); }), notInitialised);

    // Only these five fields are set. The rest keep their defaults, which show up in the expected
    // sequence, such as Engine for audio and None for flags.
    CoreModules::PlatformMapping::Fields fields;
    fields.PlatformType = PlatformType::Android_Generic;
    fields.LoggerProvider = CoreInterfaces::LoggerProvider::Engine;
    fields.PauseEventsProvider = CoreInterfaces::PauseEventsProvider::Engine;
    fields.AdsProvider = CoreInterfaces::AdsProvider::Appodeal;
    fields.EventsReporterProvider = CoreInterfaces::EventsReporterProvider::GameAnalytics;
    const CoreModules::PlatformMapping mapping(fields);

    // A missing factory is an argument error.
    EXPECT_THROW(QuorviSDK::Initialize(nullptr, mapping), std::invalid_argument);

    // A constructor that fails leaves the facade uninitialised.
    Journal failedJournal;
    // The ads module comes late in the sequence, so most modules already exist when the failure
    // strikes. The exception has to reach the caller, and the next Initialize must still be
    // allowed.
    EXPECT_THROW(
        QuorviSDK::Initialize(std::make_unique<FakeFactory>(failedJournal, "CreateAds"), mapping),
        std::runtime_error);
    // Nothing more was asked of the factory after the failing call, so neither the remote module
    // nor the overlay was attempted.
    EXPECT_EQ(failedJournal.back(), "CreateAds");
    EXPECT_EQ(ErrorOf([] { QuorviSDK::Device(); }), notInitialised);

    // The real start-up: every module in order, one log line per decision.
    Journal journal;
    auto owned = std::make_unique<FakeFactory>(journal);
    // Taken before the pointer is moved into the facade, which owns the factory from then on. The
    // checks below use this reference, so the facade must keep the factory alive after start-up.
    FakeFactory& factory = *owned;
    QuorviSDK::Initialize(std::move(owned), mapping);
    // Compares the two lists whole, so an extra, missing or swapped entry fails just as a wrong
    // text does.
    EXPECT_EQ(journal, kConstructorSequence);
    EXPECT_TRUE(factory.overlayCreated);
    EXPECT_TRUE(factory.jsCallbacksCreated);

    // Properties resolve the registered modules, the same object every time.
    EXPECT_EQ(&QuorviSDK::Ads(), &factory.ads);
    EXPECT_EQ(&QuorviSDK::Ads(), &QuorviSDK::Ads());
    EXPECT_EQ(&QuorviSDK::Analytics(), &factory.analytics);
    EXPECT_EQ(&QuorviSDK::Device(), &factory.device);
    EXPECT_EQ(&QuorviSDK::Language(), &factory.language);
    EXPECT_EQ(&QuorviSDK::Platform(), &factory.platform);
    EXPECT_EQ(QuorviSDK::Platform().Current(), PlatformType::Web_VKontakte);
    EXPECT_TRUE(QuorviSDK::Device().IsMobile());

    // IsPauseActive follows the pause policy's announcements on the bus.
    EXPECT_FALSE(QuorviSDK::IsPauseActive());
    // One set is shared by both events. It holds a source for the first and is emptied before the
    // second, so each event's flag agrees with its set.
    auto sources = std::make_shared<CoreModules::PauseSources>();
    sources->insert(CoreInterfaces::EventSource::Rewarded);
    // This is the bus the factory gave to the facade during start-up, so publishing here reaches
    // whatever the facade subscribed.
    factory.bus.Publish(CoreModules::PauseMasterEvent(true, sources));
    EXPECT_TRUE(QuorviSDK::IsPauseActive());
    sources->clear();
    factory.bus.Publish(CoreModules::PauseMasterEvent(false, sources));
    EXPECT_FALSE(QuorviSDK::IsPauseActive());

    // The public registry, the first registry the factory made, also holds the
    // modules the game cannot reach through a property.
    ASSERT_FALSE(factory.containers.empty());
    CoreInterfaces::IDependencyContainer& registry = factory.containers.front();
    EXPECT_EQ(&registry.Resolve<IAudio>(), &factory.audio);
    EXPECT_EQ(&registry.Resolve<ITime>(), &factory.time);
    EXPECT_EQ(&registry.Resolve<IPrefs>(), &factory.prefs);
    EXPECT_EQ(&registry.Resolve<IFlags>(), &factory.flags);
    EXPECT_EQ(&registry.Resolve<IPlayer>(), &factory.player);
    EXPECT_EQ(&registry.Resolve<ISocials>(), &factory.socials);
    EXPECT_EQ(&registry.Resolve<IRemote>(), &factory.remote);
    // The logger is created during start-up but is not offered through this registry, and asking
    // for something unregistered is a logic_error rather than a null result.
    EXPECT_THROW(registry.Resolve<CoreInterfaces::ILogger>(), std::logic_error);

    // A second start-up is refused before it touches its factory.
    Journal secondJournal;
    EXPECT_EQ(ErrorOf([&] {
                  // A default mapping is enough, since the refusal must come before the mapping or
                  // the factory matters.
                  const CoreModules::PlatformMapping other;
                  QuorviSDK::Initialize(std::make_unique<FakeFactory>(secondJournal), other);
              }),
              "QuorviSDK instance already exists!");
    // An empty journal proves that no method of the second factory was called. The next check
    // shows that the refusal left the running facade with its original modules.
    EXPECT_TRUE(secondJournal.empty());
    EXPECT_EQ(&QuorviSDK::Ads(), &factory.ads);
}

}  // namespace
