#pragma once
// Work handed to the engine's main thread from anywhere: Engine::post(task) may be
// called from any thread; the tasks run on the main thread in the next frame, at the
// start of its updates (after the fixed steps and start hooks, before the systems'
// and components' per-frame updates), in the order they were posted. A task posted
// while the tasks run (by a task, or by another thread meanwhile) waits for the next
// frame. A task that throws is an error line ("Exception in a posted task: ...") and
// the rest still run.
//
// Network callbacks (the advertising network's threads), the web bridge and game code
// use it to say "run this on the main thread next frame".

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Log;

class MainThreadTasks {
  public:
    using Task = std::function<void()>;

    // Safe from any thread.
    void post(Task task);
    std::size_t pendingCount() const;
    // Runs the tasks posted so far, oldest first (main thread).
    void runPosted(Log& log);

  private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace engine
