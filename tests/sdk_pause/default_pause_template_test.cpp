// What the default pause does to the engine: time, audio listener and the retained
// interface's event systems, and what it restores.

#include "sdk/modules/pause/default_pause_template.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/ui/event_system.h"
#include "kits/quorvi_host/engine_host.h"
#include "pause_fixture.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/audio_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/events/time_master_event.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventSource;
using vendrik::QuorviGames::CoreModules::AdsMasterEvent;
using vendrik::QuorviGames::CoreModules::AudioMasterEvent;
using vendrik::QuorviGames::CoreModules::DefaultPauseTemplate;
using vendrik::QuorviGames::CoreModules::PauseSharedEvent;
using vendrik::QuorviGames::CoreModules::TimeMasterEvent;

// Runs the default template on the fixture's engine and bus. The tests send it events over the bus
// and then read the engine's own state and the template's buffers, which hold what a resume will
// put back.
class DefaultPause : public PauseFixture {
  protected:
    DefaultPauseTemplate policy{quorvi_host::hostOf(engine)};

    // Kept apart from construction so that a test can first set the listener to values that
    // Initialize should pick up.
    void Init() { policy.Initialize(bus); }
    float TimeScale() { return engine.time().timeScale; }
    engine::AudioListener& Listener() { return engine::audioListener(engine); }

    // The component's flag and the object's active state are separate, so an enabled event system
    // can sit on an inactive object.
    engine::EventSystem& AddEventSystem(const char* name, bool enabled, bool objectActive = true) {
        engine::GameObject& object = engine.createObject(name);
        object.setActive(objectActive);
        auto& eventSystem = object.addComponent<engine::EventSystem>();
        eventSystem.setEnabled(enabled);
        return eventSystem;
    }
};

TEST_F(DefaultPause, LogLinesCarryTheTemplatesClassName) {
    Init();
    bus.Publish(AdsMasterEvent::interstitialBegin);
    ASSERT_EQ(logs.records.size(), 1u);
    EXPECT_EQ(logs.records[0].sourceName, "DefaultPauseTemplate");
}

TEST_F(DefaultPause, InitializeTakesTheListenerButNotTheTimeScale) {
    Listener().volume = 0.3f;
    Listener().pause = true;
    engine.time().setTimeScale(0.5f);
    Init();
    // The listener's values from before Init are already buffered, while the time buffer still
    // holds 1 although the engine runs at 0.5. It is filled at the moment of a pause instead.
    EXPECT_FLOAT_EQ(policy.AudioVolumeBuffer(), 0.3f);
    EXPECT_TRUE(policy.AudioPauseBuffer());
    EXPECT_FLOAT_EQ(policy.TimeScaleBuffer(), 1.0f);
}

TEST_F(DefaultPause, PauseStopsTimeAndSilencesAndResumeRestores) {
    Init();
    bus.Publish(AdsMasterEvent::rewardedBegin);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    // Silence is made twice over, by volume 0 and by the pause flag, so a resume has two values to
    // restore.
    EXPECT_FLOAT_EQ(Listener().volume, 0.0f);
    EXPECT_TRUE(Listener().pause);

    bus.Publish(AdsMasterEvent::rewardedClose);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Listener().volume, 1.0f);
    EXPECT_FALSE(Listener().pause);
}

TEST_F(DefaultPause, BuffersHoldTheStateInForceJustBeforeThePause) {
    Init();
    // Changed on the engine directly, with no event, so the template can learn of these values
    // only by reading them when the pause begins.
    engine.time().setTimeScale(0.5f);
    Listener().volume = 0.7f;
    Listener().pause = true;
    bus.Publish(AdsMasterEvent::interstitialBegin);
    EXPECT_FLOAT_EQ(policy.TimeScaleBuffer(), 0.5f);
    EXPECT_FLOAT_EQ(policy.AudioVolumeBuffer(), 0.7f);
    EXPECT_TRUE(policy.AudioPauseBuffer());
    // A second source changes nothing in the buffers: the pause was already in force.
    bus.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, true));
    // Reading the state again here would store the paused values, 0 and 0, and the resume would
    // then restore silence and stopped time.
    EXPECT_FLOAT_EQ(policy.TimeScaleBuffer(), 0.5f);
    EXPECT_FLOAT_EQ(policy.AudioVolumeBuffer(), 0.7f);

    // Both sources let go before the state is checked; after the first release the advert has not
    // closed yet.
    bus.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, false));
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Listener().volume, 0.7f);
    EXPECT_TRUE(Listener().pause);
}

TEST_F(DefaultPause, AudioRecordWhilePausedWaitsForResume) {
    Init();
    bus.Publish(AdsMasterEvent::interstitialBegin);
    // The event goes to the buffers instead of the listener, so sound does not start under the
    // advert.
    bus.Publish(AudioMasterEvent(0.5f, false));
    EXPECT_FLOAT_EQ(policy.AudioVolumeBuffer(), 0.5f);
    EXPECT_FALSE(policy.AudioPauseBuffer());
    EXPECT_FLOAT_EQ(Listener().volume, 0.0f) << "still silent while paused";
    EXPECT_TRUE(Listener().pause);

    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(Listener().volume, 0.5f);
    EXPECT_FALSE(Listener().pause);
}

// The player mutes, or the page pauses the listener, while an advert runs: what the
// record says is what the listener has once the advert is gone, for the pause flag
// and the volume alike, whichever way each of them changed.
TEST_F(DefaultPause, ListenerRecordDuringAnAdvertOutlivesItsClose) {
    // A case passes only if the resume uses the record; restoring the earlier state would fail it,
    // since the two differ in volume, pause flag or both.
    struct Case {
        const char* name;
        AudioMasterEvent before;  // the listener when the advert begins
        AudioMasterEvent record;  // what arrives while it runs
        std::pair<AdsMasterEvent, AdsMasterEvent> advert;
    };
    const auto interstitial =
        std::pair{AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialClose};
    const auto rewarded = std::pair{AdsMasterEvent::rewardedBegin, AdsMasterEvent::rewardedClose};
    // A failed advert ends with Error in place of Close, and that has to end the pause too.
    const auto failed =
        std::pair{AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialError};
    const std::vector<Case> cases = {
        {"player mutes", {1.0f, false}, {0.0f, false}, interstitial},
        {"page pauses the listener", {1.0f, false}, {1.0f, true}, interstitial},
        {"muted and paused at once", {0.8f, false}, {0.0f, true}, rewarded},
        {"page resumes a paused listener", {0.6f, true}, {0.6f, false}, rewarded},
        {"player unmutes", {0.0f, false}, {0.9f, false}, interstitial},
        {"volume lowered under a failed advert", {1.0f, false}, {0.25f, true}, failed},
    };
    // One initialised template serves all the cases, so state left over from one would show up in
    // the next.
    Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener().volume = c.before.volume;
        Listener().pause = c.before.pause;
        bus.Publish(c.advert.first);
        ASSERT_TRUE(policy.IsPauseActive());
        bus.Publish(c.record);
        EXPECT_FLOAT_EQ(Listener().volume, 0.0f) << "silent while the advert runs";
        EXPECT_TRUE(Listener().pause);

        bus.Publish(c.advert.second);
        // Checked before the values, because a pause still in force would leave the listener
        // silent and spoil the next case as well.
        ASSERT_FALSE(policy.IsPauseActive());
        EXPECT_FLOAT_EQ(Listener().volume, c.record.volume);
        EXPECT_EQ(Listener().pause, c.record.pause);
    }
    // Two records during one advert: the later one is what the listener gets.
    Listener().volume = 1;
    Listener().pause = false;
    bus.Publish(AdsMasterEvent::interstitialBegin);
    bus.Publish(AudioMasterEvent(0.0f, true));
    // Replaces both values of the event before it, volume 0 and paused, so 0.5 and not paused come
    // out.
    bus.Publish(AudioMasterEvent(0.5f, false));
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(Listener().volume, 0.5f);
    EXPECT_FALSE(Listener().pause);
}

TEST_F(DefaultPause, TimeRecordWhilePausedWaitsForResume) {
    Init();
    bus.Publish(AdsMasterEvent::interstitialBegin);
    bus.Publish(TimeMasterEvent(2.0f));
    // The 2 waits in the buffer and replaces the 1 taken at the start of the pause, while the
    // engine stays at 0.
    EXPECT_FLOAT_EQ(policy.TimeScaleBuffer(), 2.0f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(TimeScale(), 2.0f);
}

TEST_F(DefaultPause, TimeAndAudioRecordsWhileIdleApplyAtOnce) {
    Init();
    bus.Publish(TimeMasterEvent(0.25f));
    bus.Publish(AudioMasterEvent(0.4f, true));
    // With no pause in force the events reach the engine directly, without waiting for a resume.
    EXPECT_FLOAT_EQ(TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Listener().volume, 0.4f);
    EXPECT_TRUE(Listener().pause);
    EXPECT_TRUE(pauseStates.states.empty()) << "no pause request was made";
}

// The player paused the game (time scale 0), then the SDK paused and resumed on top
// of it: the game must still be stopped behind its pause panel.
TEST_F(DefaultPause, GamePausedByThePlayerStaysPausedAfterAnSdkPause) {
    struct Path {
        const char* name;
        std::vector<PauseSharedEvent> pauseThenRelease;
    };
    const std::vector<Path> paths = {
        {"focus lost and regained",
         {PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, true),
          PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, false)}},
        {"page hidden and shown",
         {PauseSharedEvent::CreatePauseValue(EventSource::WebDocumentPause, true),
          PauseSharedEvent::CreatePauseValue(EventSource::WebDocumentPause, false)}},
    };
    Init();
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Set by the game itself, so the pause that follows buffers 0 and its release puts 0 back;
        // a release that set the scale to 1 would start the game behind its panel.
        engine.time().setTimeScale(0);
        for (const PauseSharedEvent& record : path.pauseThenRelease) bus.Publish(record);
        EXPECT_FALSE(policy.IsPauseActive());
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    }
    // And an interstitial shown while the game is paused.
    bus.Publish(AdsMasterEvent::interstitialBegin);
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    // The game unpauses itself; the next advert then restores normal time.
    engine.time().setTimeScale(1);
    // The advert before this one stored 0, so this pause has to store the scale afresh.
    bus.Publish(AdsMasterEvent::interstitialBegin);
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// The player switched sound off: adverts must not switch it back on.
TEST_F(DefaultPause, SoundSwitchedOffStaysOffAfterEveryAdvert) {
    Init();
    // Set once, outside the loop: each advert starts from what the previous one restored, so a
    // wrong restore would carry on.
    Listener().volume = 0;
    for (const auto& [begin, close] :
         {std::pair{AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialClose},
          std::pair{AdsMasterEvent::rewardedBegin, AdsMasterEvent::rewardedClose},
          std::pair{AdsMasterEvent::interstitialBegin, AdsMasterEvent::interstitialError}}) {
        bus.Publish(begin);
        bus.Publish(close);
        EXPECT_FLOAT_EQ(Listener().volume, 0.0f);
        EXPECT_FALSE(Listener().pause);
    }
    // A listener the game had paused stays paused too.
    Listener().volume = 1;
    Listener().pause = true;
    bus.Publish(AdsMasterEvent::rewardedBegin);
    bus.Publish(AdsMasterEvent::rewardedClose);
    EXPECT_FLOAT_EQ(Listener().volume, 1.0f);
    EXPECT_TRUE(Listener().pause);
}

TEST_F(DefaultPause, EventSystemsAreSwitchedOffAndGetTheirOwnFlagBack) {
    Init();
    engine::EventSystem& enabled = AddEventSystem("EnabledEventSystem", true);
    engine::EventSystem& disabled = AddEventSystem("DisabledEventSystem", false);
    engine::EventSystem& inactive = AddEventSystem("InactiveEventSystem", true, false);

    bus.Publish(AdsMasterEvent::interstitialBegin);
    EXPECT_FALSE(enabled.enabled());
    EXPECT_FALSE(disabled.enabled());
    EXPECT_FALSE(inactive.enabled()) << "inactive objects are included";

    bus.Publish(AdsMasterEvent::interstitialClose);
    // Each flag comes from the buffer filled at the pause; switching all of them on would wrongly
    // enable the second one.
    EXPECT_TRUE(enabled.enabled());
    EXPECT_FALSE(disabled.enabled()) << "one already off before the pause stays off";
    EXPECT_TRUE(inactive.enabled());
}

TEST_F(DefaultPause, EventSystemsMadeOrDestroyedDuringThePauseAreLeftAlone) {
    Init();
    engine::EventSystem& kept = AddEventSystem("Kept", true);
    engine::EventSystem& doomed = AddEventSystem("Doomed", true);
    bus.Publish(AdsMasterEvent::interstitialBegin);

    // Made after the flags were recorded, so the resume has no entry for them and must not touch
    // them.
    engine::EventSystem& madeEnabled = AddEventSystem("MadeEnabled", true);
    engine::EventSystem& madeDisabled = AddEventSystem("MadeDisabled", false);
    // This one does have an entry, and by the time of the resume the object behind it is gone. The
    // reference is not used again after this.
    engine.destroy(doomed.gameObject());
    engine.step();  // destruction happens at the end of the frame

    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_TRUE(kept.enabled());
    EXPECT_TRUE(madeEnabled.enabled());
    EXPECT_FALSE(madeDisabled.enabled()) << "not in the buffer, so not switched on";
    // The three are the kept one and the two made during the pause; the argument true counts those
    // on inactive objects as well.
    EXPECT_EQ(engine.findObjectsOfType<engine::EventSystem>(true).size(), 3u);

    // The buffer was cleared: a later pause records the flags afresh.
    kept.setEnabled(false);
    bus.Publish(AdsMasterEvent::rewardedBegin);
    bus.Publish(AdsMasterEvent::rewardedClose);
    EXPECT_FALSE(kept.enabled());
    // This one existed when the second pause began, so it was switched off and then on again by
    // its own recorded flag.
    EXPECT_TRUE(madeEnabled.enabled());
}

}  // namespace
}  // namespace sdk_pause_tests
