// What both builds of CallbackThread share: taking the next task, running it,
// reporting what it throws and counting it done. The builds differ only in who drains
// the queue: a worker thread on the desktop (callback_thread_worker.cpp), the main
// thread in a browser (callback_thread_browser.cpp).
#include "kits/adnetwork/desktop/callback_thread.h"

#include <exception>
#include <utility>

namespace adnetwork {

void CallbackThread::run(Task task) {
    post(std::move(task));
    waitIdle();
}

void CallbackThread::report(const std::string& what) const {
    if (reportError_) reportError_(what);
}

void CallbackThread::runNext(std::unique_lock<std::mutex>& lock) {
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    // A throwing handler must neither end the process (an exception leaving a thread
    // calls std::terminate) nor stall the tasks behind it: report and go on.
    try {
        if (task) task();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown exception");
    }
    lock.lock();
    ++done_;
}

}  // namespace adnetwork
