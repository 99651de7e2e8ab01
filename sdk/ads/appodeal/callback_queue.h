#pragma once
// CallbackQueue: network callbacks handed over from the network's threads to the
// engine's main thread. Push from any thread; the main thread pops them in order.

#include <deque>
#include <mutex>
#include <optional>

#include "kits/adnetwork/callback_record.h"

namespace vendrik::QuorviGames::AppodealSupport {

class CallbackQueue {
  public:
    void Push(adnetwork::CallbackRecord record);
    // The oldest record, or nothing when the queue is empty.
    std::optional<adnetwork::CallbackRecord> TryPop();
    std::size_t Size() const;

  private:
    mutable std::mutex mutex;
    std::deque<adnetwork::CallbackRecord> records;
};

}  // namespace vendrik::QuorviGames::AppodealSupport
