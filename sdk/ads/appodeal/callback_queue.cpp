/*
 * A first-in, first-out buffer that lets several threads hand records to the one that delivers
 * them, with each operation under one mutex.
 */
#include "sdk/ads/appodeal/callback_queue.h"

#include <utility>

namespace vendrik::QuorviGames::AppodealSupport {

void CallbackQueue::Push(adnetwork::CallbackRecord record) {
    std::lock_guard<std::mutex> lock(mutex);
    records.push_back(std::move(record));
}

std::optional<adnetwork::CallbackRecord> CallbackQueue::TryPop() {
    std::lock_guard<std::mutex> lock(mutex);
    if (records.empty()) return std::nullopt;
    adnetwork::CallbackRecord record = std::move(records.front());
    records.pop_front();
    return record;
}

// The count can be outdated once the lock is released, so TryPop() checks for an empty queue
// itself.
std::size_t CallbackQueue::Size() const {
    std::lock_guard<std::mutex> lock(mutex);
    return records.size();
}

}  // namespace vendrik::QuorviGames::AppodealSupport
