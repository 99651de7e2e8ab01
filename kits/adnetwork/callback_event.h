#pragma once
// CallbackEvent: one callback of the network, with any number of handlers.
//
// Real networks call their callbacks on threads of their own, so registration and
// raising are safe from any thread: raise() takes a snapshot of the handlers under the
// lock and calls them outside it, on the raising thread. A handler may therefore add
// or remove handlers, or raise other callbacks, without deadlocking.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace adnetwork {

template <class... Args>
class CallbackEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    // Adds a handler; the returned id removes it again.
    int add(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        const int id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }

    // Removes the handler with this id; an unknown id does nothing.
    void remove(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
        }
    }

    // Calls every handler in the order they were added, on the calling thread.
    void raise(const Args&... args) const {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : snapshot) {
            if (entry.second) entry.second(args...);
        }
    }

    std::size_t handlerCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return handlers_.size();
    }

  private:
    mutable std::mutex mutex_;
    int nextId_ = 1;
    std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace adnetwork
