// The browser's CallbackThread: no worker thread; waitIdle() runs the queue on the main
// thread (see callback_thread.h).
#include <exception>
#include <utility>

#include "kits/adnetwork/desktop/callback_thread.h"

namespace adnetwork {

CallbackThread::CallbackThread(ErrorReporter reportError) : reportError_(std::move(reportError)) {}

CallbackThread::~CallbackThread() {
    stopping_ = true;
    waitIdle();
}

bool CallbackThread::onWorkerThread() const {
    return draining_;
}

void CallbackThread::post(Task task) {
    tasks_.push_back(std::move(task));
    ++posted_;
}

void CallbackThread::waitIdle() {
    if (draining_) return;
    draining_ = true;
    while (!tasks_.empty()) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        // As on the worker: a throwing task is reported and the ones behind it still run.
        try {
            if (task) task();
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("unknown exception");
        }
        ++done_;
    }
    draining_ = false;
}

void CallbackThread::run(Task task) {
    post(std::move(task));
    waitIdle();
}

void CallbackThread::report(const std::string& what) const {
    if (reportError_) reportError_(what);
}

void CallbackThread::loop() {}

}  // namespace adnetwork
