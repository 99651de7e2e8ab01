/*
 * Switches between two registered scenes and checks when the change takes effect and what survives
 * it. A load is only a request: the old scene stays until a later step() swaps it, and a
 * background load can be held back until it is allowed to activate. Ticker keeps a routine and a
 * repeating call running, so the tests can see whether they end with their scene.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;
using engine::GameObject;

namespace {

class Ticker : public engine::Cloneable<Ticker> {
  public:
    // Both counters are shared, so a test can still read them after the component has been
    // destroyed with its scene.
    std::shared_ptr<int> routineSteps = std::make_shared<int>(0);
    std::shared_ptr<int> calls = std::make_shared<int>(0);

  protected:
    void start() override {
        startRoutine(count(routineSteps));
        // The call holds the counter and not the component. If it outlived its owner, the count
        // would go on rising and the test would see it.
        auto c = calls;
        invoke([c] { ++*c; }, 0.1f, 0.1f);
    }
    // Has no end of its own; it stops only when the engine drops the routine. Being static, it
    // never touches the component.
    static engine::Routine count(std::shared_ptr<int> steps) {
        for (;;) {
            ++*steps;
            co_await engine::NextFrame{};
        }
    }
};

// steps and calls are null until First has been loaded, as its setup function fills them. Both are
// tied to the Ticker of the latest load.
struct Scenes {
    Engine engine{quietOptions()};
    std::shared_ptr<int> steps, calls;
    Scenes() {
        engine.scenes().add("First", [this](Engine& e) {
            auto& t = e.createObject("Ticking").addComponent<Ticker>();
            steps = t.routineSteps;
            calls = t.calls;
        });
        engine.scenes().add("Second", [](Engine& e) { e.createObject("Second root"); });
    }
};

TEST(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrameAndEndsItsSequences) {
    Scenes s;
    GameObject& keeper = s.engine.createObject("Keeper");
    s.engine.dontDestroyOnLoad(keeper);
    ASSERT_TRUE(s.engine.scenes().loadScene("First"));
    s.engine.step();
    EXPECT_EQ(s.engine.scenes().activeSceneName(), "First");
    // 30 frames are half a second, long enough for several calls at 0.1 second intervals.
    for (int i = 0; i < 30; ++i) s.engine.step();
    int steps = *s.steps, calls = *s.calls;
    EXPECT_GT(steps, 0);
    EXPECT_GT(calls, 0);

    ASSERT_TRUE(s.engine.scenes().loadScene("Second"));
    EXPECT_NE(s.engine.find("Ticking"), nullptr);  // not before the end of the frame
    s.engine.step();
    EXPECT_EQ(s.engine.find("Ticking"), nullptr);
    EXPECT_NE(s.engine.find("Second root"), nullptr);
    EXPECT_NE(s.engine.find("Keeper"), nullptr);
    // Read after the frame that swaps the scenes, because the old Ticker may still advance during
    // that frame.
    int stepsAfter = *s.steps, callsAfter = *s.calls;
    for (int i = 0; i < 30; ++i) s.engine.step();
    EXPECT_EQ(*s.steps, stepsAfter);
    EXPECT_EQ(*s.calls, callsAfter);
    EXPECT_EQ(s.engine.sequencer().runningCount(), 0u);
    // Indexes follow the order of registration: First is 0 and Second is 1, which also makes 7 an
    // unknown index in the next test.
    EXPECT_EQ(s.engine.scenes().activeSceneIndex(), 1);
}

TEST(Scenes, LoadByIndexAndUnknownScenes) {
    Scenes s;
    EXPECT_TRUE(s.engine.scenes().loadScene(1));
    s.engine.step();
    EXPECT_EQ(s.engine.scenes().activeSceneName(), "Second");
    EXPECT_FALSE(s.engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(s.engine.scenes().loadScene(7));
    EXPECT_EQ(s.engine.log().recent().back().severity, engine::LogSeverity::Error);
    s.engine.step();
    EXPECT_EQ(s.engine.scenes().activeSceneName(), "Second");
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Scenes s;
    s.engine.scenes().loadScene("First");
    s.engine.step();
    auto op = s.engine.scenes().loadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Set before the next frame, so the load has no chance to activate first.
    op->allowSceneActivation = false;
    // Below any progress value, so the first comparison holds even at 0.
    float last = -1;
    for (int i = 0; i < 20; ++i) {
        s.engine.step();
        EXPECT_GE(op->progress, last);
        EXPECT_LE(op->progress, 0.9f);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(s.engine.scenes().activeSceneName(), "First");
    op->allowSceneActivation = true;
    s.engine.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(s.engine.scenes().activeSceneName(), "Second");
}

}  // namespace
