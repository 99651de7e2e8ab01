/*
 * One mutex guards the task list; running takes the whole list out, then calls each task in it.
 */
#include "engine/scene/main_thread_tasks.h"

#include <utility>

#include "engine/core/logged_call.h"

namespace engine {

void MainThreadTasks::post(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadTasks::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void MainThreadTasks::runPosted(Log& log) {
    std::vector<Task> due;  // allocates nothing when nothing was posted
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due.swap(tasks_);
    }
    // The lock is already released here, so a task that calls post does not deadlock on the mutex.
    for (Task& task : due)
        callLogged(
            log, [] { return "Exception in a posted task"; }, task);
}

}  // namespace engine
