#pragma once
// The SDK's one event bus. Each type's list is allocated on its own, so it keeps its
// address while other types' lists are added during a delivery. A program has a few
// dozen record types at most: the lists are found by a walk over a short array of
// keys, starting with the type found last (a publisher usually publishes one type
// many times), which costs less per Publish than hashing into a map.

#include <memory>
#include <string_view>
#include <vector>

#include "sdk/core/ievent_aggregator.h"

namespace vendrik::QuorviGames::CoreModules {

class EventAggregator final : public CoreInterfaces::IEventAggregator {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<EventAggregator>) {
        return "vendrik::QuorviGames::CoreModules::EventAggregator";
    }

  protected:
    const CoreInterfaces::SubscriberList* FindSubscribers(
        CoreInterfaces::TypeKey key) const override;
    void SubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) override;
    void UnsubscribeEntry(CoreInterfaces::TypeKey key, void* subscriber) override;

  private:
    CoreInterfaces::SubscriberList* Find(CoreInterfaces::TypeKey key) const;

    // The keys and their lists, side by side in the order the types were first seen.
    std::vector<CoreInterfaces::TypeKey> keys_;
    std::vector<std::unique_ptr<CoreInterfaces::SubscriberList>> lists_;
    // The last lookup's answer (a cache only; single-threaded, as the bus is).
    mutable CoreInterfaces::TypeKey lastKey_ = nullptr;
    mutable CoreInterfaces::SubscriberList* lastList_ = nullptr;
};

}  // namespace vendrik::QuorviGames::CoreModules
