#pragma once
// CallbackThread: a worker thread that runs tasks one after another, in the order
// they were posted. the desktop network raises its callbacks on it, as real networks
// raise theirs on threads of their own.
//
// In a browser (no threads) there is no worker: posted tasks wait in the queue and
// waitIdle() runs them on the calling (main) thread, in order, the tasks they post
// included; onWorkerThread() is true while it does, so a task that waits returns at
// once as it would on the worker. The destructor runs what is still queued.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace adnetwork {

class CallbackThread {
  public:
    using Task = std::function<void()>;
    // Told (on the worker thread) about an exception that escaped a task.
    using ErrorReporter = std::function<void(const std::string& what)>;

    explicit CallbackThread(ErrorReporter reportError = {});
    // Runs the tasks still queued, then joins the thread.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void post(Task task);
    // Waits until the worker is idle: every task posted so far has run, and so has
    // every task those tasks posted in turn. Called on the worker thread itself (from
    // inside a task) it returns at once, since waiting there could never end.
    void waitIdle();
    // post() then waitIdle().
    void run(Task task);

    bool onWorkerThread() const;
    // The worker thread's id; in a browser, where there is no worker, the id of no thread.
    std::thread::id workerId() const;

  private:
    // Takes the task at the front of the queue and runs it with `lock` (held on mutex_)
    // released; what it throws goes to the error reporter, so that the tasks behind it
    // still run. Returns with the lock held and the task counted done.
    void runNext(std::unique_lock<std::mutex>& lock);
    void report(const std::string& what) const;

    ErrorReporter reportError_;
    std::mutex mutex_;
    std::deque<Task> tasks_;
    std::uint64_t posted_ = 0;
    std::uint64_t done_ = 0;
#ifdef __EMSCRIPTEN__
    bool draining_ = false;  // waitIdle() is running tasks
#else
    // The worker's loop: runs tasks as they come until stopping with nothing queued.
    void loop();

    std::condition_variable wake_;
    std::condition_variable idle_;
    bool stopping_ = false;
    std::thread worker_;  // last: starts once everything above exists
#endif
};

}  // namespace adnetwork
