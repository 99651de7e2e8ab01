// The kit's callback plumbing: handler lists, callback records and the callback thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kits/adnetwork/callback_event.h"
#include "kits/adnetwork/callback_record.h"
#include "kits/adnetwork/desktop/callback_thread.h"

namespace adnetwork {
namespace {

// One record of every callback, each with arguments that differ from the defaults.
std::vector<CallbackRecord> everyCallback() {
    // Walks the enum by value from 0, so it relies on RewardedExpired being the last enumerator;
    // one placed after it would not be tested.
    std::vector<CallbackRecord> records;
    for (int i = 0; i <= static_cast<int>(Callback::RewardedExpired); ++i) {
        CallbackRecord r{static_cast<Callback>(i)};
        // The callbacks named here get values of their own, so an argument lost or swapped on the
        // way shows up in the equality check; the rest keep the record's defaults.
        switch (r.callback) {
            case Callback::SdkInitialized:
                r.errors = {"no key"};
                break;
            case Callback::BannerLoaded:
                r.height = 50;
                r.flag = true;
                break;
            case Callback::InterstitialLoaded:
            case Callback::RewardedLoaded:
            case Callback::RewardedClosed:
                r.flag = true;
                break;
            case Callback::RewardedFinished:
                r.amount = 2.5;
                r.currency = "gems";
                break;
            default:
                break;
        }
        records.push_back(r);
    }
    return records;
}

TEST(CallbackRecordRoundTrip, RaisingARecordReachesItsOwnHandlerWithItsArguments) {
    NetworkCallbacks callbacks;
    std::vector<CallbackRecord> received;
    forwardAll(callbacks, [&](CallbackRecord r) { received.push_back(std::move(r)); });
    for (const CallbackRecord& record : everyCallback()) {
        received.clear();
        raise(callbacks, record);
        // Exactly one record rules out both a callback that reaches no handler and one that also
        // fires another's; the assert comes before received[0] is read.
        ASSERT_EQ(received.size(), 1u) << toString(record.callback);
        EXPECT_EQ(received[0], record) << toString(record.callback);
    }
}

TEST(CallbackRecordRoundTrip, EveryCallbackHasItsOwnName) {
    std::vector<std::string> names;
    for (const CallbackRecord& record : everyCallback()) {
        const std::string name(toString(record.callback));
        EXPECT_NE(name, "Unknown");
        for (const auto& earlier : names) EXPECT_NE(name, earlier);
        names.push_back(name);
    }
    // Values 0 to 21 make 22 names, so this count must be raised together with the enum.
    EXPECT_EQ(names.size(), 22u);
}

TEST(CallbackEventHandlers, RunInOrderAndRemovedOnesStayQuiet) {
    CallbackEvent<int> event;
    std::vector<int> calls;
    event.add([&](int v) { calls.push_back(v); });
    // The id from add is what remove takes; raise(1) gives 1, 10, 100 and, with this handler gone,
    // raise(2) gives 2, 200.
    const int second = event.add([&](int v) { calls.push_back(v * 10); });
    event.add([&](int v) { calls.push_back(v * 100); });
    event.raise(1);
    event.remove(second);
    event.remove(12345);  // unknown: nothing
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 2, 200}));
}

TEST(CallbackEventHandlers, AHandlerMayAddHandlersWhileBeingRaised) {
    CallbackEvent<> event;
    int added = 0;
    // This handler adds one more on each raise, so two raises leave 1 + 2 = 3 handlers, while just
    // the first one added has had a raise to count.
    event.add([&] { event.add([&] { ++added; }); });
    event.raise();  // the new handler joins from the next raise on
    EXPECT_EQ(added, 0);
    event.raise();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(event.handlerCount(), 3u);
}

TEST(CallbackThreadTasks, RunInPostingOrderOnTheWorker) {
    CallbackThread thread;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> ids;
    for (int i = 0; i < 100; ++i) {
        thread.post([&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            ids.push_back(std::this_thread::get_id());
        });
    }
    // Must come before the lock: the tasks take the same mutex, so waiting while holding it could
    // block for good.
    thread.waitIdle();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (auto id : ids) EXPECT_EQ(id, thread.workerId());
    EXPECT_NE(thread.workerId(), std::this_thread::get_id());
}

TEST(CallbackThreadTasks, AThrowingTaskIsReportedAndTheNextOneStillRuns) {
    std::mutex mutex;
    std::vector<std::string> errors;
    CallbackThread thread([&](const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        errors.push_back(what);
    });
    std::atomic<bool> ranAfter{false};
    thread.post([] { throw std::runtime_error("handler failed"); });
    // run returns once the task is done, so the flag can be read directly; it being set shows the
    // worker outlived the exception.
    thread.run([&] { ranAfter = true; });
    EXPECT_TRUE(ranAfter);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(errors, std::vector<std::string>{"handler failed"});
}

TEST(CallbackThreadTasks, WaitingFromInsideATaskDoesNotDeadlock) {
    CallbackThread thread;
    std::atomic<bool> inner{false};
    thread.run([&] {
        thread.post([&] { inner = true; });
        // The task making this call is itself unfinished work, so a real wait here could never be
        // met.
        thread.waitIdle();  // on the worker: returns at once
    });
    thread.waitIdle();
    EXPECT_TRUE(inner);
}

TEST(CallbackThreadTasks, WaitingCoversTasksThatRunningTasksPostInTurn) {
    // A handler on the worker calling back into the network posts more callbacks;
    // a wait from outside must not return before those have run too.
    CallbackThread thread;
    std::atomic<int> depth{0};
    thread.run([&] {
        thread.post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            thread.post([&] { depth = 2; });
            depth = 1;
        });
    });
    // Would read 0 if run waited for its own task alone, and could read 1 if it stopped after the
    // first posted task; 2 needs a wait that follows the whole chain.
    EXPECT_EQ(depth, 2);
}

TEST(CallbackThreadTasks, DestructionRunsWhatIsStillQueued) {
    std::atomic<int> ran{0};
    {
        // The inner scope ends the thread's life before the count is read, while ran is declared
        // outside so the last tasks can still write to it.
        CallbackThread thread;
        for (int i = 0; i < 50; ++i) thread.post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 50);
}

}  // namespace
}  // namespace adnetwork
