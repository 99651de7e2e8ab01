// Engine-backed modules take the engine's state when made; the facades forward to
// their parts; the socials base listens to the platform's leaderboard records.

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/modules/common/analytics_facade.h"
#include "sdk/modules/common/device_facade.h"
#include "sdk/modules/common/remote_facade.h"
#include "sdk/modules/common/socials_wrapper.h"
#include "sdk/modules/common/time_facade.h"
#include "sdk/modules/engine/engine_audio.h"
#include "sdk/modules/engine/engine_date_time.h"
#include "sdk/modules/engine/engine_device_browser.h"
#include "sdk/modules/engine/engine_device_cursor.h"
#include "sdk/modules/engine/engine_device_info.h"
#include "sdk/modules/engine/engine_remote_bundles.h"
#include "sdk/modules/engine/engine_remote_streaming.h"
#include "sdk/modules/engine/engine_time_scale.h"
#include "sdk/modules/prefs/engine_prefs.h"
#include "tests/sdk_settings/quiet_engine.h"

namespace {

using namespace vendrik::QuorviGames;

// Checks three ways in which modules hold state. The audio, cursor and time-scale modules copy the
// engine's values when they are constructed, so later engine changes do not show in them. The
// facades keep references to parts made by the caller: they forward calls to them and return those
// same objects. The socials base subscribes to the bus for its lifetime, so its scope decides
// which records it receives. The engine and bus belong to the fixture and outlive the modules,
// which are locals of the tests.
class EngineModulesTest : public ::testing::Test {
  protected:
    engine::Engine engine{sdk_settings_test::QuietEngineOptions()};
    CoreModules::EventAggregator bus;
};

TEST_F(EngineModulesTest, ModulesKeepTheStateTheyWereMadeWith) {
    // The values set here all differ from those set after the modules are built, so each check at
    // the end can tell a kept value from a live read.
    engine::audioListener(engine).volume = 0.25f;
    engine::audioListener(engine).pause = true;
    engine.cursor().visible = false;
    engine.cursor().lockState = foundation::CursorLockMode::Confined;
    // setTimeScale reports whether it accepted the value; if it refused, the time-scale check
    // below would prove nothing, so the test stops here.
    ASSERT_TRUE(engine.time().setTimeScale(0.5f));

    // Construction is the moment of capture, so these three must stand between the two groups of
    // engine assignments.
    const EngineModules::EngineAudio audio(bus, quorvi_host::hostOf(engine).AudioListener());
    const EngineModules::EngineDeviceCursor cursor(bus, quorvi_host::hostOf(engine).Cursor());
    const EngineModules::EngineTimeScale timeScale(bus, quorvi_host::hostOf(engine).TimeScale());

    // Later changes of the engine do not reach the kept values.
    engine::audioListener(engine).volume = 1.0f;
    engine::audioListener(engine).pause = false;
    engine.cursor().visible = true;
    engine.cursor().lockState = foundation::CursorLockMode::None;
    ASSERT_TRUE(engine.time().setTimeScale(1.0f));

    // Had the modules read the engine now, these would give 1.0, not paused, visible, None and
    // 1.0.
    EXPECT_FLOAT_EQ(audio.Volume(), 0.25f);
    EXPECT_TRUE(audio.Paused());
    EXPECT_FALSE(cursor.CursorVisible());
    EXPECT_EQ(cursor.CursorLockMode(), foundation::CursorLockMode::Confined);
    EXPECT_FLOAT_EQ(timeScale.Scale(), 0.5f);
}

// The answers are public fields, so a test can change them while a facade already holds a
// reference to this object.
class FakeInfo final : public Interfaces::IDeviceInfoState {
  public:
    bool IsMobile() const override { return mobile; }
    Interfaces::DeviceType Type() const override { return type; }
    bool mobile = true;
    Interfaces::DeviceType type = Interfaces::DeviceType::Mobile_IPad;
};

// The facade is asked before and after the info part changes; the second pair of answers shows
// that it forwards each call and keeps no copy.
TEST_F(EngineModulesTest, DeviceFacadeAnswersFromItsInfoPart) {
    FakeInfo info;
    EngineModules::EngineDeviceCursor cursor(bus, quorvi_host::hostOf(engine).Cursor());
    EngineModules::EngineDeviceBrowser browser(bus);
    const CommonModules::DeviceFacade device(info, cursor, browser);
    EXPECT_TRUE(device.IsMobile());
    EXPECT_EQ(device.Type(), Interfaces::DeviceType::Mobile_IPad);
    info.mobile = false;
    info.type = Interfaces::DeviceType::Computer_Windows;
    EXPECT_FALSE(device.IsMobile());
    EXPECT_EQ(device.Type(), Interfaces::DeviceType::Computer_Windows);
    // Comparing addresses proves that the facade returns the caller's own object. It also means
    // the parts must outlive the facade, which their earlier declaration ensures.
    EXPECT_EQ(&device.DeviceCursorState(), &cursor);
    EXPECT_EQ(&device.DeviceBrowser(), &browser);
}

// Counts calls, so that a call lost or made twice on its way through the facade would show in the
// total.
class CountingGameReady final : public Interfaces::IGameReady {
  public:
    void GameIsReady() override { ++calls; }
    int calls = 0;
};
// An empty body is enough for these three, since their interfaces leave no pure virtual function
// to define; they serve only as objects with an address.
class NoEventsReporter final : public Interfaces::IEventsReporter {};
class NoGameplayReporter final : public Interfaces::IGameplayReporter {};
class NoAddressables final : public Interfaces::IRemoteAddressables {};

TEST_F(EngineModulesTest, OtherFacadesKeepTheirParts) {
    CountingGameReady gameReady;
    NoEventsReporter eventsReporter;
    NoGameplayReporter gameplayReporter;
    CommonModules::AnalyticsFacade analytics(gameReady, eventsReporter, gameplayReporter);
    analytics.GameIsReady();
    // The second call goes through the interface, so the count of 2 is one direct call plus one
    // virtual call, both ending in the same part.
    Interfaces::IAnalytics& asInterface = analytics;
    asInterface.GameIsReady();
    EXPECT_EQ(gameReady.calls, 2);
    EXPECT_EQ(&analytics.EventsReporter(), &eventsReporter);
    EXPECT_EQ(&analytics.GameplayReporter(), &gameplayReporter);

    EngineModules::EngineTimeScale timeScale(bus, quorvi_host::hostOf(engine).TimeScale());
    EngineModules::EngineDateTime dateTime;
    const CommonModules::TimeFacade time(timeScale, dateTime);
    EXPECT_EQ(&time.TimeScaleState(), &timeScale);
    EXPECT_EQ(&time.DateTimeState(), &dateTime);

    NoAddressables addressables;
    // Satisfies the dispatcher interface the two remote modules need at construction. Every
    // registration drops its handler and returns an empty id or handle, so nothing is ever called
    // back and no routine runs.
    struct Dispatcher final : CoreInterfaces::IEventDispatcher {
        foundation::RoutineHandle StartRoutine(foundation::Routine) override { return {}; }
        CoreInterfaces::HandlerId AddGuiPass(Handler) override { return {}; }
        void RemoveGuiPass(CoreInterfaces::HandlerId) override {}
        CoreInterfaces::HandlerId AddLateTick(Handler) override { return {}; }
        void RemoveLateTick(CoreInterfaces::HandlerId) override {}
        CoreInterfaces::HandlerId AddFocusChanged(FlagHandler) override { return {}; }
        void RemoveFocusChanged(CoreInterfaces::HandlerId) override {}
        CoreInterfaces::HandlerId AddPauseChanged(FlagHandler) override { return {}; }
        void RemovePauseChanged(CoreInterfaces::HandlerId) override {}
        foundation::RoutineHandle StartWithDelay(Interfaces::Action, float) override { return {}; }
        void StopRoutine(foundation::RoutineHandle) override {}
        CoreInterfaces::HandlerId AddStarted(Handler) override { return {}; }
        void RemoveStarted(CoreInterfaces::HandlerId) override {}
    } dispatcher;
    EngineModules::EngineRemoteBundles bundles(bus, dispatcher);
    EngineModules::EngineRemoteStreaming streaming(bus, dispatcher);
    const CommonModules::RemoteFacade remote(bundles, streaming, addressables);
    // Nothing has been requested and the dispatcher runs nothing, so both modules must start with
    // empty collections.
    EXPECT_TRUE(bundles.Bundles().empty());
    EXPECT_TRUE(streaming.AudioClipDictionary().empty());
    EXPECT_EQ(&remote.RemoteBundles(), &bundles);
    EXPECT_EQ(&remote.RemoteStreaming(), &streaming);
    EXPECT_EQ(&remote.RemoteAddressables(), &addressables);
}

// Overrides the handler to count records; the subscription itself comes from the base class, as
// nothing here subscribes.
class CountingSocials final : public CommonModules::SocialsWrapper {
  public:
    CountingSocials(CoreInterfaces::IEventAggregator& bus, const Interfaces::IPrefs& prefs)
        : SocialsWrapper(bus, prefs) {}
    void OnEvent(CoreModules::SocialsPlatformEvent record) override {
        // The base handles the record first, so one is counted only after the base has returned
        // without throwing.
        SocialsWrapper::OnEvent(record);
        ++received;
    }
    int received = 0;
};

TEST_F(EngineModulesTest, SocialsWrapperListensUntilDestroyed) {
    // Made outside the inner block, so the prefs outlive the socials object that is given a
    // reference to them.
    const EngineModules::EnginePrefs prefs(quorvi_host::hostOf(engine));
    {
        CountingSocials socials(bus, prefs);
        // One error record and one success record are sent, since the subscription is to the
        // record type and must deliver both outcomes; hence the count of 2.
        bus.Publish(CoreModules::SocialsPlatformEvent::scoreTableError);
        bus.Publish(CoreModules::SocialsPlatformEvent(CoreInterfaces::EventSource::ScoreTable,
                                                      CoreInterfaces::EventType::Success, "[]"));
        EXPECT_EQ(socials.received, 2);
    }
    // Gone and unsubscribed: publishing reaches no one and touches nothing.
    bus.Publish(CoreModules::SocialsPlatformEvent::scoreTableError);
}

}  // namespace
