/*
 * Drives a real engine frame by frame and checks how the dispatcher passes on frame, focus and
 * pause notifications and runs timed sequences. The dispatcher receives its notifications from the
 * frame events of the engine's host, which come from one persistent proxy object. Tests register
 * handlers, step the engine, then compare what the handlers recorded. The same setup covers
 * handler bookkeeping during a raise, errors thrown by handlers, delays in real time, and survival
 * across scene loads.
 */
#include "sdk/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"

namespace {

using vendrik::QuorviGames::CoreInterfaces::HandlerId;
using vendrik::QuorviGames::CoreModules::EventDispatcher;

// Each test gets its own engine, already in the first scene, and creates its dispatcher as a
// local. The local is therefore destroyed before the engine it is attached to.
class Dispatcher : public ::testing::Test {
  protected:
    // Each scene creates one object of its own, which lets a test tell from the objects present
    // whether a scene was really replaced.
    Dispatcher() {
        engine.scenes().add("First", [](engine::Engine& e) { e.createObject("FirstThing"); });
        engine.scenes().add("Second", [](engine::Engine& e) { e.createObject("SecondThing"); });
        engine.scenes().loadScene("First");
        engine.step();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    // Steps until `seconds` more of real time have passed.
    void RealSeconds(double seconds) {
        // The deadline is fixed once, before stepping. Time advances in whole frames, so the wait
        // can overshoot by up to one frame, and tests leave a margin around their limits.
        const double until = engine.time().realtimeSinceStartup + seconds;
        while (engine.time().realtimeSinceStartup < until) engine.step();
    }
    // Steps one frame after the request so that the caller sees the new scene. That frame also
    // raises the frame handlers, which matters to tests that count them.
    void LoadScene(const char* name) {
        engine.scenes().loadScene(name);
        engine.step();
    }

    engine::Engine engine{engine::EngineOptions{.echoLog = false}};
};

TEST_F(Dispatcher, CreatesOnePersistentProxyObjectThatSurvivesSceneLoads) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    engine::GameObject* object = engine.find("FrameEventsProxy");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->isPersistent());
    LoadScene("Second");
    EXPECT_EQ(engine.find("FirstThing"), nullptr);
    // Comparing pointers shows that the proxy is the same object and was not destroyed and created
    // again.
    EXPECT_EQ(engine.find("FrameEventsProxy"), object);
    EXPECT_TRUE(quorvi_host::hostOf(engine).Proxy().alive());
}

TEST_F(Dispatcher, WithoutHandlersEveryCallbackIsHarmless) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    const std::size_t before = engine.log().counter();
    engine.notifyFocus(false);
    engine.notifyPause(true);
    Frames(3);
    EXPECT_TRUE(engine.log().since(before).empty());
}

TEST_F(Dispatcher, ForwardsEveryFrameNotification) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    std::vector<std::string> seen;
    dispatcher.AddStarted([&] { seen.push_back("started"); });
    dispatcher.AddLateTick([&] { seen.push_back("late"); });
    dispatcher.AddGuiPass([&] { seen.push_back("gui"); });
    dispatcher.AddFocusChanged([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    dispatcher.AddPauseChanged([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    Frames(2);
    engine.notifyFocus(false);
    engine.notifyPause(true);
    engine.notifyFocus(true);
    engine.notifyPause(false);
    // Two frames give started once, then late and gui for each frame. The four focus and pause
    // entries follow in the order of the notify calls, with no further step needed to deliver
    // them.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "late", "gui", "late", "gui", "blur",
                                              "pause", "focus", "resume"}));
}

TEST_F(Dispatcher, HandlersKeepWorkingAfterASceneLoad) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int late = 0;
    int started = 0;
    dispatcher.AddLateTick([&] { ++late; });
    dispatcher.AddStarted([&] { ++started; });
    Frames(2);
    LoadScene("Second");
    // Cleared because loading the scene stepped a frame of its own. What follows counts exactly
    // the three frames below.
    late = 0;
    Frames(3);
    EXPECT_EQ(late, 3);
    EXPECT_EQ(started, 1);  // the proxy is not started again by the scene load
}

TEST_F(Dispatcher, HandlerAddedTwiceRunsTwiceUntilOneIsRemoved) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int runs = 0;
    auto handler = [&] { ++runs; };
    // Both registrations use the same callable, so only the returned id can tell them apart.
    const HandlerId first = dispatcher.AddLateTick(handler);
    dispatcher.AddLateTick(handler);
    Frames(1);
    EXPECT_EQ(runs, 2);
    dispatcher.RemoveLateTick(first);
    // Removing an id a second time must do nothing. If it took away the other registration, the
    // count below would be 0 instead of 1.
    dispatcher.RemoveLateTick(first);        // already gone
    dispatcher.RemoveLateTick(HandlerId{});  // never added
    runs = 0;
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(Dispatcher, HandlerErrorEndsThatRaisingOnly) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    std::vector<std::string> seen;
    bool fail = true;
    dispatcher.AddLateTick([&] { seen.push_back("a"); });
    dispatcher.AddLateTick([&] {
        // The throw stops this raising before the third handler, so the first frame records only
        // "a" and the engine log gains one line with the error text. The handlers stay registered:
        // with the flag cleared, the next frame records a, b and c.
        if (fail) throw std::runtime_error("handler failed");
        seen.push_back("b");
    });
    dispatcher.AddLateTick([&] { seen.push_back("c"); });
    const std::size_t before = engine.log().counter();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    const auto lines = engine.log().since(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("handler failed"), std::string::npos);
    fail = false;
    seen.clear();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Dispatcher, HandlersMayRemoveThemselvesAndAddOthersWhileRaised) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    std::vector<std::string> seen;
    // Declared before the registration because the handler captures it by reference and needs the
    // id that AddLateTick returns only afterwards.
    HandlerId self;
    self = dispatcher.AddLateTick([&] {
        seen.push_back("once");
        // The handler goes on using its captures after removing itself, so the dispatcher has to
        // keep the callable alive until it returns.
        dispatcher.RemoveLateTick(self);
        dispatcher.AddLateTick([&] { seen.push_back("added"); });
    });
    dispatcher.AddLateTick([&] { seen.push_back("other"); });
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "other"}));
    seen.clear();
    Frames(1);
    // The handler added during the first raising was not called in that frame. It joins at the
    // end, after "other", from the next frame on.
    EXPECT_EQ(seen, (std::vector<std::string>{"other", "added"}));
}

TEST_F(Dispatcher, StartWithDelayRunsOutInRealTimeWhileTheGameIsStopped) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    engine.time().setTimeScale(0);
    const double gameTime = engine.time().time;
    int calls = 0;
    dispatcher.StartWithDelay([&] { ++calls; }, 2.0f);
    EXPECT_EQ(calls, 0);  // never from inside the call
    // With a delay of 2.0 seconds, 1.9 is just short of it and the further 0.2 brings the total to
    // about 2.1, past it. The later 3 seconds show that the call does not repeat.
    RealSeconds(1.9);
    EXPECT_EQ(calls, 0);
    RealSeconds(0.2);
    EXPECT_EQ(calls, 1);
    RealSeconds(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.time().time, gameTime);  // game time stood still throughout
}

TEST_F(Dispatcher, StartWithDelayOfZeroRunsFromTheFrameLoop) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int calls = 0;
    dispatcher.StartWithDelay([&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 0);
    // Even a zero delay waits for the loop. The second frame would expose a call that ran again.
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Dispatcher, StoppedDelayNeverRuns) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int calls = 0;
    const foundation::RoutineHandle handle = dispatcher.StartWithDelay([&] { ++calls; }, 1.0f);
    ASSERT_TRUE(handle);
    RealSeconds(0.5);
    // Stopped halfway through the one second delay. The two seconds that follow go well past the
    // time it would have run.
    dispatcher.StopRoutine(handle);
    RealSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Dispatcher, TimedSequencesSurviveASceneLoad) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int calls = 0;
    dispatcher.StartWithDelay([&] { ++calls; }, 1.0f);
    // The load happens while the delay is still pending, so the sequence must not belong to the
    // scene being replaced.
    LoadScene("Second");
    RealSeconds(1.5);
    EXPECT_EQ(calls, 1);
}

// Counts before each wait, so a routine of 3 frames reaches 1 when started and 3 after two more
// frames. The counter is held by reference inside the coroutine, so the caller's variable must
// live for as long as the routine can resume.
foundation::Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await foundation::NextFrame{};
    }
}

TEST_F(Dispatcher, StartRoutineRunsASequenceUntilItEndsOrIsStopped) {
    EventDispatcher dispatcher(quorvi_host::hostOf(engine).FrameEvents());
    int finished = 0;
    dispatcher.StartRoutine(CountFrames(finished, 3));
    EXPECT_EQ(finished, 1);  // runs at once up to its first wait
    Frames(5);
    EXPECT_EQ(finished, 3);

    int stopped = 0;
    // Ten frames are far more than the two stepped below, so the routine is still waiting when it
    // is stopped.
    const foundation::RoutineHandle handle = dispatcher.StartRoutine(CountFrames(stopped, 10));
    Frames(2);
    dispatcher.StopRoutine(handle);
    // Comparing with a snapshot checks that counting ceased, without fixing how many frames had
    // run by then.
    const int atStop = stopped;
    Frames(5);
    EXPECT_EQ(stopped, atStop);
}

}  // namespace
