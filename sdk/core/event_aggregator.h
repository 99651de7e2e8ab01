#pragma once
// The SDK's one event bus. Lists live in a node-based map, so a list keeps its
// address while other types' lists are added during a delivery.

#include <string_view>
#include <unordered_map>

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
    std::unordered_map<CoreInterfaces::TypeKey, CoreInterfaces::SubscriberList> subscribers_;
};

}  // namespace vendrik::QuorviGames::CoreModules
