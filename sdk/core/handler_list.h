#pragma once
// An ordered list of callbacks for one frame notification, raised in the order they
// were added. Each registration has its own HandlerId; removing takes out exactly
// that registration, and removing an unknown id does nothing.
//
// Raising is safe against changes made by the handlers themselves: a handler added
// while the list is raised first runs on the next raising, and a handler removed
// while it is raised (even the running one, removing itself) is skipped from then on
// and destroyed only after the raising has finished. An exception from a handler ends
// the raising and propagates.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "sdk/core/ievent_dispatcher.h"

namespace vendrik::QuorviGames::CoreModules {

template <class... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;

    CoreInterfaces::HandlerId Add(Handler handler) {
        const CoreInterfaces::HandlerId id{nextId_++};
        entries_.push_back(Entry{id, std::move(handler)});
        return id;
    }

    void Remove(CoreInterfaces::HandlerId id) {
        if (!id) return;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->id != id) continue;
            if (raising_ > 0) {
                entry->id = {};  // the handler may be running: erase it after the raising
                hasRemoved_ = true;
            } else {
                entries_.erase(entry);
            }
            return;
        }
    }

    // Removes every handler (those running finish first).
    void Clear() {
        if (raising_ > 0) {
            for (Entry& entry : entries_) entry.id = {};
            hasRemoved_ = true;
        } else {
            entries_.clear();
        }
    }

    void Raise(Args... args) {
        const RaisingScope scope(*this);
        // A deque keeps its elements in place on push_back, so a handler that adds
        // another one does not move the running handler.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].id) entries_[i].handler(args...);
        }
    }

  private:
    struct Entry {
        CoreInterfaces::HandlerId id;
        Handler handler;
    };

    class RaisingScope {
      public:
        explicit RaisingScope(HandlerList& list) : list_(list) { ++list_.raising_; }
        ~RaisingScope() {
            if (--list_.raising_ == 0 && list_.hasRemoved_) list_.EraseRemoved();
        }
        RaisingScope(const RaisingScope&) = delete;
        RaisingScope& operator=(const RaisingScope&) = delete;

      private:
        HandlerList& list_;
    };

    void EraseRemoved() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.id; });
        hasRemoved_ = false;
    }

    std::deque<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int raising_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace vendrik::QuorviGames::CoreModules
