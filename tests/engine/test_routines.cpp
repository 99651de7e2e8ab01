/*
 * Runs coroutines and repeating calls that belong to a component and checks when they resume, and
 * what ends them. Each engine test starts its work on a Host and then drives the engine frame by
 * frame with step(), where 60 frames make one second. Results go into shared lists, so a test can
 * count them after the routine or its owner has gone. The last test checks the time scale on a
 * Time of its own.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;

namespace {

// Has no behaviour of its own; it serves as the owner that routines and scheduled calls are tied
// to.
class Host : public engine::Cloneable<Host> {};

// Records the real time at which each wait ran out.
engine::Routine waitOnce(std::shared_ptr<std::vector<double>> out, Engine* engine, bool realTime,
                         float seconds) {
    if (realTime) {
        co_await engine::WaitRealtime{seconds};
    } else {
        co_await engine::WaitSeconds{seconds};
    }
    // Reached only when the wait has run out, so an empty list means the routine is still waiting
    // or was ended. The coroutine keeps its own copy of the shared pointer, but the engine pointer
    // must stay valid until the routine is gone.
    out->push_back(engine->time().realtimeSinceStartup);
}

TEST(Routines, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsRunOut) {
    Engine engine(quietOptions());
    auto& host = engine.createObject("Host").addComponent<Host>();
    auto game = std::make_shared<std::vector<double>>();
    auto real = std::make_shared<std::vector<double>>();
    engine.time().setTimeScale(0);
    host.startRoutine(waitOnce(game, &engine, false, 1.0f));
    host.startRoutine(waitOnce(real, &engine, true, 1.0f));
    for (int i = 0; i < 180; ++i) engine.step();  // three seconds of real time
    EXPECT_TRUE(game->empty());
    ASSERT_EQ(real->size(), 1u);
    // A wait can end only on a frame, so it may be up to one frame of 1/60 second late, plus a
    // little for rounding.
    EXPECT_NEAR((*real)[0], 1.0, 1.0 / 60 + 1e-9);
    engine.time().setTimeScale(1);
    // 70 frames are about 1.17 seconds, enough for the whole one-second game time wait, none of
    // which passed at scale zero.
    for (int i = 0; i < 70; ++i) engine.step();
    EXPECT_EQ(game->size(), 1u);
}

TEST(Routines, AStoppedRoutineNeverRunsItsRemainingSteps) {
    Engine engine(quietOptions());
    auto& host = engine.createObject("Host").addComponent<Host>();
    auto out = std::make_shared<std::vector<double>>();
    auto handle = host.startRoutine(waitOnce(out, &engine, true, 0.5f));
    EXPECT_TRUE(engine.sequencer().running(handle));
    // One frame uses up 1/60 of the 0.5 seconds, so the routine is stopped in the middle of its
    // wait. The 60 frames after that are twice as long as the wait.
    engine.step();
    host.stopRoutine(handle);
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_TRUE(out->empty());
    EXPECT_FALSE(engine.sequencer().running(handle));
}

TEST(Routines, DeactivatingTheOwnerEndsItsRoutinesButDisablingDoesNot) {
    Engine engine(quietOptions());
    auto& object = engine.createObject("Host");
    auto& host = object.addComponent<Host>();
    auto a = std::make_shared<std::vector<double>>();
    auto b = std::make_shared<std::vector<double>>();
    host.startRoutine(waitOnce(a, &engine, true, 0.2f));
    host.setEnabled(false);
    // 20 frames are about 0.33 seconds, longer than the 0.2 second wait, so the routine finishes
    // although its owner is disabled.
    for (int i = 0; i < 20; ++i) engine.step();
    EXPECT_EQ(a->size(), 1u);
    host.setEnabled(true);
    host.startRoutine(waitOnce(b, &engine, true, 0.2f));
    // No frame passes between the two calls. Going inactive ends the routine at once, and becoming
    // active again does not bring it back.
    object.setActive(false);
    object.setActive(true);
    for (int i = 0; i < 20; ++i) engine.step();
    EXPECT_TRUE(b->empty());
}

TEST(Routines, StartingOnAnInactiveObjectIsAnError) {
    Engine engine(quietOptions());
    auto& object = engine.createObject("Sleeper");
    auto& host = object.addComponent<Host>();
    object.setActive(false);
    auto out = std::make_shared<std::vector<double>>();
    EXPECT_FALSE(host.startRoutine(waitOnce(out, &engine, true, 0)));
    EXPECT_NE(engine.log().recent().back().text.find("Sleeper"), std::string::npos);
}

TEST(Routines, AFrameWaitResumesInTheNextFrame) {
    Engine engine(quietOptions());
    auto& host = engine.createObject("Host").addComponent<Host>();
    auto frames = std::make_shared<std::vector<std::int64_t>>();
    // The lambda takes its data as parameters because those are copied into the coroutine's frame.
    // Captures would stay in the lambda object and be lost if that went first.
    auto routine = [](std::shared_ptr<std::vector<std::int64_t>> out,
                      Engine* e) -> engine::Routine {
        out->push_back(e->time().frameCount);
        co_await engine::NextFrame{};
        out->push_back(e->time().frameCount);
        co_await engine::NextFrame{};
        out->push_back(e->time().frameCount);
    };
    engine.step();
    host.startRoutine(routine(frames, &engine));
    engine.step();
    engine.step();
    engine.step();
    ASSERT_EQ(frames->size(), 3u);
    // Only the distance between frames is compared, so the test does not depend on whether the
    // first part runs inside startRoutine or in the following step.
    EXPECT_EQ((*frames)[1], (*frames)[0] + 1);
    EXPECT_EQ((*frames)[2], (*frames)[0] + 2);
}

TEST(Routines, AnErrorInsideARoutineEndsItWithALogLine) {
    Engine engine(quietOptions());
    auto& host = engine.createObject("Host").addComponent<Host>();
    auto routine = []() -> engine::Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("sequence broke");
    };
    auto handle = host.startRoutine(routine());
    engine.step();
    engine.step();
    EXPECT_FALSE(engine.sequencer().running(handle));
    EXPECT_NE(engine.log().recent().back().text.find("sequence broke"), std::string::npos);
}

TEST(ScheduledCalls, ARepeatingCallRunsEverySecondOfGameTime) {
    Engine engine(quietOptions());
    auto& host = engine.createObject("Host").addComponent<Host>();
    auto times = std::make_shared<std::vector<double>>();
    host.invoke([times, &engine] { times->push_back(engine.time().time); }, 1.0f, 1.0f);
    // 301 frames are five seconds plus one spare frame, so the call due at 5.0 is not missed
    // through rounding in the summed frame times.
    for (int i = 0; i < 60 * 5 + 1; ++i) engine.step();
    ASSERT_EQ(times->size(), 5u);
    for (std::size_t i = 0; i < times->size(); ++i) {
        // The same one-frame tolerance holds for the fifth call as for the first, so lateness must
        // not add up from one repeat to the next.
        EXPECT_NEAR((*times)[i], static_cast<double>(i + 1), 1.0 / 60 + 1e-6);
    }
    // Stands still at time scale 0.
    engine.time().setTimeScale(0);
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_EQ(times->size(), 5u);
    // Cancelled with its owner.
    engine.time().setTimeScale(1);
    // The scale is back at 1 before this, as otherwise the calls would stand still anyway and the
    // test would not show that destroying the owner cancels them.
    engine.destroy(host.gameObject());
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_EQ(times->size(), 5u);
}

TEST(Time, TimeScaleRefusesNegativeAndNotANumber) {
    engine::Time time;
    EXPECT_FALSE(time.setTimeScale(-1));
    // Not-a-number compares false with everything, so a test for scale < 0 would not catch it.
    EXPECT_FALSE(time.setTimeScale(std::nanf("")));
    EXPECT_EQ(time.timeScale, 1.0f);
    EXPECT_TRUE(time.setTimeScale(0));
}

}  // namespace
