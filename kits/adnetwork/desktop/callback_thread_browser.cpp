// The browser's CallbackThread: no worker thread; waitIdle() runs the queue on the main
// thread (see callback_thread.h).
#include <utility>

#include "kits/adnetwork/desktop/callback_thread.h"

namespace adnetwork {

CallbackThread::CallbackThread(ErrorReporter reportError) : reportError_(std::move(reportError)) {}

CallbackThread::~CallbackThread() {
    waitIdle();
}

bool CallbackThread::onWorkerThread() const {
    return draining_;
}

std::thread::id CallbackThread::workerId() const {
    return {};
}

void CallbackThread::post(Task task) {
    tasks_.push_back(std::move(task));
    ++posted_;
}

void CallbackThread::waitIdle() {
    if (draining_) return;
    draining_ = true;
    // Never contended (there is one thread); it lets the worker's step run here.
    std::unique_lock<std::mutex> lock(mutex_);
    while (!tasks_.empty()) runNext(lock);
    draining_ = false;
}

}  // namespace adnetwork
