// The desktop's CallbackThread: a worker thread drains the queue (see callback_thread.h).
#include <utility>

#include "kits/adnetwork/desktop/callback_thread.h"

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

std::thread::id CallbackThread::workerId() const {
    return worker_.get_id();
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

void CallbackThread::loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to run
        runNext(lock);
        idle_.notify_all();
    }
}

}  // namespace adnetwork
