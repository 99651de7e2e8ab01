// Fixed steps per frame: a frame runs as many fixed steps as its scaled time holds,
// at most eight; a frame that hits that cap drops the rest of its backlog, so that a
// slow frame (a hitch, a high time scale) does not speed up the frames after it.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "engine/app/backends.h"
#include "recorder.h"

using namespace enginetest;

namespace {

// A clock whose frames last what the test queued; an empty queue gives empty frames.
class QueuedClock final : public engine::Clock {
  public:
    explicit QueuedClock(std::shared_ptr<std::deque<double>> frames) : frames_(std::move(frames)) {}
    double beginFrame() override {
        double seconds = 0;
        if (!frames_->empty()) {
            seconds = frames_->front();
            frames_->pop_front();
        }
        now_ += seconds;
        return seconds;
    }
    double now() const override { return now_; }
    std::chrono::system_clock::time_point localNow() const override {
        return std::chrono::system_clock::time_point{} +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(now_));
    }
    bool simulated() const override { return true; }

  private:
    std::shared_ptr<std::deque<double>> frames_;
    double now_ = 0;
};

class StepCounter : public engine::Cloneable<StepCounter> {
  public:
    std::shared_ptr<int> steps;

  protected:
    void fixedUpdate() override { ++*steps; }
};

struct Frame {
    double seconds;   // real duration
    float timeScale;  // in force during the frame
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
    std::vector<int> steps;  // fixed steps each frame runs
};

// Frames of `seconds` each at `timeScale`, `count` of them.
std::vector<Frame> repeated(int count, double seconds, float timeScale) {
    return std::vector<Frame>(static_cast<std::size_t>(count), Frame{seconds, timeScale});
}

std::vector<Frame> joined(std::vector<Frame> first, const std::vector<Frame>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST(FixedSteps, SlowFramesRunAtMostEightStepsAndLeaveNoBacklog) {
    // Fixed steps of 0.02 s (the default) and frames clamped to 1/3 s of real time.
    const std::vector<Case> cases = {
        {"frames of one step", repeated(3, 0.02, 1), {1, 1, 1}},
        {"a remainder below one step waits for the next frame", repeated(3, 0.03, 1), {1, 2, 1}},
        {"a 1 s hitch, then ordinary frames",
         {{0.02, 1}, {1.0, 1}, {0.02, 1}, {0.02, 1}, {0.02, 1}},
         {1, 8, 1, 1, 1}},
        {"a 1 s hitch at time scale 3", {{0.02, 3}, {1.0, 3}, {0.02, 3}, {0.02, 3}}, {3, 8, 3, 3}},
        {"a 1 s hitch at time scale 3, then time scale 1",
         {{1.0, 3}, {0.02, 1}, {0.02, 1}},
         {8, 1, 1}},
        {"time scale 20: every frame at the cap, none after the scale is back to 1",
         joined(repeated(3, 1.0 / 60.0, 20), repeated(2, 0.02, 1)),
         {8, 8, 8, 1, 1}},
        {"stopped time runs no step and keeps nothing for later",
         joined(repeated(3, 0.05, 0), repeated(2, 0.02, 1)),
         {0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frames = std::make_shared<std::deque<double>>();
        engine::Backends backends = engine::Backends::headless();
        backends.clock = std::make_unique<QueuedClock>(frames);
        engine::Engine engine(quietOptions(), std::move(backends));
        auto steps = std::make_shared<int>(0);
        engine.createObject("Counter").addComponent<StepCounter>().steps = steps;
        engine.step();  // an empty frame: the counter starts
        ASSERT_EQ(*steps, 0);

        std::vector<int> ran;
        for (const Frame& frame : c.frames) {
            ASSERT_TRUE(engine.time().setTimeScale(frame.timeScale));
            frames->push_back(frame.seconds);
            const int before = *steps;
            engine.step();
            ran.push_back(*steps - before);
        }
        EXPECT_EQ(ran, c.steps);
    }
}

}  // namespace
