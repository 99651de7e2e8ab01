#include "kits/adnetwork/desktop/callback_thread.h"

#include <exception>
#include <utility>

namespace adnetwork {

CallbackThread::CallbackThread(ErrorReporter reportError)
    : reportError_(std::move(reportError)), worker_([this] { loop(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool CallbackThread::onWorkerThread() const {
    return std::this_thread::get_id() == worker_.get_id();
}

void CallbackThread::post(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        ++posted_;
    }
    wake_.notify_one();
}

void CallbackThread::waitIdle() {
    if (onWorkerThread()) return;
    // Idle means nothing queued and nothing running: a task may post more tasks (a
    // handler calling back into the network), and those belong to the same wait.
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [&] { return done_ == posted_; });
}

void CallbackThread::run(Task task) {
    post(std::move(task));
    waitIdle();
}

void CallbackThread::report(const std::string& what) const {
    if (reportError_) reportError_(what);
}

void CallbackThread::loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to run
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        // A throwing handler must neither end the process (an exception leaving a
        // thread calls std::terminate) nor stall the tasks behind it: report and go on.
        try {
            if (task) task();
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("unknown exception");
        }
        lock.lock();
        ++done_;
        idle_.notify_all();
    }
}

}  // namespace adnetwork
