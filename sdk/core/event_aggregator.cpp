/*
 * Keeps one subscriber list per record type, with a key and its list at the same index of two
 * arrays. Finding, subscribing and unsubscribing share one lookup, which remembers its last hit.
 * Adding or removing an entry raises the list's version, so a holder of the list can notice the
 * change.
 */
#include "sdk/core/event_aggregator.h"

#include <algorithm>

namespace vendrik::QuorviGames::CoreModules {

CoreInterfaces::SubscriberList* EventAggregator::Find(CoreInterfaces::TypeKey key) const {
    if (key == lastKey_ && lastList_ != nullptr) return lastList_;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != key) continue;
        lastKey_ = key;
        // The cached pointer stays valid because lists are never removed and growing lists_ moves
        // only their owners. A miss leaves the cache as it was.
        lastList_ = lists_[i].get();
        return lastList_;
    }
    return nullptr;
}

const CoreInterfaces::SubscriberList* EventAggregator::FindSubscribers(
    CoreInterfaces::TypeKey key) const {
    return Find(key);
}

void EventAggregator::SubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) {
    CoreInterfaces::SubscriberList* list = Find(key);
    if (list == nullptr) {
        keys_.push_back(key);
        lists_.push_back(std::make_unique<CoreInterfaces::SubscriberList>());
        list = lists_.back().get();
    }
    list->entries.push_back(subscriber);
    ++list->version;
}

void EventAggregator::UnsubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) {
    CoreInterfaces::SubscriberList* list = Find(key);
    if (list == nullptr) return;
    const auto entry = std::find(list->entries.begin(), list->entries.end(), subscriber);
    if (entry == list->entries.end()) return;
    list->entries.erase(entry);
    ++list->version;
}

}  // namespace vendrik::QuorviGames::CoreModules
