// Engine::post: work handed to the main thread from any thread, run in the next frame.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;

TEST(Posting, TasksFromOtherThreadsRunOnTheMainThreadInTheNextFrameInOrder) {
    Engine engine(quietOptions());
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int kThreads = 4;
    constexpr int kTasksEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    // Neither this flag nor the lists have a lock. That works because the tasks touch them only
    // inside step(), on this thread, after the posting threads have been joined.
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kTasksEach; ++i) {
                // t and i are copied because the task runs after the loop and the thread's own
                // lambda have ended; references to them would dangle by then.
                engine.post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& list : seen) EXPECT_TRUE(list.empty());  // nothing before the frame

    engine.step();
    EXPECT_TRUE(allOnMain);
    // Order is fixed only among tasks of the same thread: each list must read 0 to 199, while the
    // four threads may interleave in any way.
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kTasksEach));
        for (int i = 0; i < kTasksEach; ++i) EXPECT_EQ(list[i], i);
    }
}

TEST(Posting, ATaskPostedByATaskWaitsAFrameAndAThrowingTaskIsAnErrorLine) {
    Engine engine(quietOptions());
    std::vector<std::string> ran;
    engine.post([&] {
        ran.push_back("first");
        engine.post([&] { ran.push_back("posted by first"); });
    });
    engine.post([] { throw std::runtime_error("no network"); });
    engine.post([&] { ran.push_back("after the throw"); });

    // Read before the frame, so that since() returns just the lines this frame adds, and exactly
    // one is expected.
    const std::size_t since = engine.log().counter();
    engine.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the throw"}));
    const auto lines = engine.log().since(since);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Exception in a posted task: no network");

    engine.step();
    EXPECT_EQ(ran.back(), "posted by first");
}

TEST(Posting, TasksRunAfterTheStartHooksAndBeforeTheUpdates) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    auto& recorder = engine.createObject("A").addComponent<Recorder>();
    recorder.journal = journal;
    recorder.label = std::string(1, 'A');
    // Empties the journal so that the expected order begins with the start hook, which has not run
    // yet because no frame has passed.
    journal->clear();
    engine.post([&] { journal->push_back("posted"); });
    engine.step();
    EXPECT_EQ(*journal, (Journal{"A.start", "posted", "A.update", "A.late"}));
}
