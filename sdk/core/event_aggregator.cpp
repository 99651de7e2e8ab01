/*
 * Keeps one subscriber list per event type key, in order of subscription, with a version that
 * rises on each add or removal.
 */
#include "sdk/core/event_aggregator.h"

#include <algorithm>

namespace vendrik::QuorviGames::CoreModules {

const CoreInterfaces::SubscriberList* EventAggregator::FindSubscribers(
    CoreInterfaces::TypeKey key) const {
    const auto found = subscribers_.find(key);
    // Null means the key never had a subscriber; a list emptied by removals is still returned.
    return found == subscribers_.end() ? nullptr : &found->second;
}

void EventAggregator::SubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) {
    CoreInterfaces::SubscriberList& list = subscribers_[key];
    // Duplicates are kept, and each unsubscribe removes just the first match.
    list.entries.push_back(subscriber);
    ++list.version;
}

void EventAggregator::UnsubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) {
    const auto found = subscribers_.find(key);
    if (found == subscribers_.end()) return;
    CoreInterfaces::SubscriberList& list = found->second;
    const auto entry = std::find(list.entries.begin(), list.entries.end(), subscriber);
    // Nothing was removed, so the version stays unchanged.
    if (entry == list.entries.end()) return;
    list.entries.erase(entry);
    ++list.version;
}

}  // namespace vendrik::QuorviGames::CoreModules
