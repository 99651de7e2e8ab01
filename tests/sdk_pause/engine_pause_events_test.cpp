// Focus and application-pause notifications becoming pause requests.

#include "sdk/modules/pause/engine_pause_events.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "pause_fixture.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/modules/pause/default_pause_template.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventSource;
using vendrik::QuorviGames::CoreInterfaces::HandlerId;
using vendrik::QuorviGames::CoreInterfaces::IEventDispatcher;
using vendrik::QuorviGames::CoreModules::AdsMasterEvent;
using vendrik::QuorviGames::CoreModules::DefaultPauseTemplate;
using vendrik::QuorviGames::CoreModules::PauseSharedEvent;
using vendrik::QuorviGames::EngineModules::EnginePauseEvents;

// Keeps the focus and pause handlers so a test can raise them; the rest is unused.
class FakeDispatcher final : public IEventDispatcher {
  public:
    std::map<std::uint64_t, FlagHandler> focus;
    std::map<std::uint64_t, FlagHandler> pause;

    void RaiseFocus(bool value) {
        for (auto& [id, handler] : focus) handler(value);
    }
    void RaisePause(bool value) {
        for (auto& [id, handler] : pause) handler(value);
    }

    engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
    HandlerId AddGuiPass(Handler) override { return {}; }
    void RemoveGuiPass(HandlerId) override {}
    HandlerId AddLateTick(Handler) override { return {}; }
    void RemoveLateTick(HandlerId) override {}
    HandlerId AddFocusChanged(FlagHandler handler) override { return Add(focus, handler); }
    void RemoveFocusChanged(HandlerId id) override { focus.erase(id.id); }
    HandlerId AddPauseChanged(FlagHandler handler) override { return Add(pause, handler); }
    void RemovePauseChanged(HandlerId id) override { pause.erase(id.id); }
    engine::RoutineHandle StartWithDelay(vendrik::QuorviGames::Interfaces::Action, float) override {
        return {};
    }
    void StopRoutine(engine::RoutineHandle) override {}
    HandlerId AddStarted(Handler) override { return {}; }
    void RemoveStarted(HandlerId) override {}

  private:
    HandlerId Add(std::map<std::uint64_t, FlagHandler>& handlers, FlagHandler handler) {
        handlers.emplace(++nextId_, std::move(handler));
        return HandlerId{nextId_};
    }
    std::uint64_t nextId_ = 0;
};

class PauseEvents : public PauseFixture {
  protected:
    FakeDispatcher dispatcher;
    Recorder<PauseSharedEvent> requests{bus};
};

TEST_F(PauseEvents, NotificationsBecomePauseRequests) {
    EnginePauseEvents pauseEvents(bus, dispatcher);
    const std::vector<std::pair<const char*, PauseSharedEvent>> cases = {
        {"focus lost", PauseSharedEvent(EventSource::ApplicationFocus, true)},
        {"focus regained", PauseSharedEvent(EventSource::ApplicationFocus, false)},
        {"paused by the system", PauseSharedEvent(EventSource::ApplicationPause, true)},
        {"resumed by the system", PauseSharedEvent(EventSource::ApplicationPause, false)},
    };
    dispatcher.RaiseFocus(false);
    dispatcher.RaiseFocus(true);
    dispatcher.RaisePause(true);
    dispatcher.RaisePause(false);
    ASSERT_EQ(requests.records.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(requests.records[i], cases[i].second);
    }
}

TEST_F(PauseEvents, HandlersAreRemovedWithTheModule) {
    {
        EnginePauseEvents pauseEvents(bus, dispatcher);
        EXPECT_EQ(dispatcher.focus.size(), 1u);
        EXPECT_EQ(dispatcher.pause.size(), 1u);
    }
    EXPECT_TRUE(dispatcher.focus.empty());
    EXPECT_TRUE(dispatcher.pause.empty());
}

TEST_F(PauseEvents, FocusLossDuringAnInterstitialKeepsThePauseUntilItCloses) {
    DefaultPauseTemplate policy(engine);
    policy.Initialize(bus);
    EnginePauseEvents pauseEvents(bus, dispatcher);

    bus.Publish(AdsMasterEvent::interstitialBegin);
    dispatcher.RaiseFocus(false);
    dispatcher.RaiseFocus(true);
    EXPECT_TRUE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f) << "still paused for the interstitial";

    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FALSE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{"Pause True by Interstitial, there are 1 sources.",
                                        "Pause True by ApplicationFocus, there are 2 sources.",
                                        "Pause False by ApplicationFocus, there are 1 sources.",
                                        "Pause False by Interstitial, there are 0 sources."}));
}

}  // namespace
}  // namespace sdk_pause_tests
