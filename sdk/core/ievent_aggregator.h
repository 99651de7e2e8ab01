#pragma once
// Synchronous publish/subscribe bus keyed by the type of the event record.
//
// Publish(record) calls OnEvent on every subscriber of that record type, in order of
// subscription, each with its own copy of the record, before it returns. Delivery is
// depth-first: a record published from inside OnEvent reaches all of its own
// subscribers before the outer delivery goes on. The walk runs over the live list;
// if a subscriber subscribes or unsubscribes for the type being delivered, the list
// changes under the walk and Publish throws std::logic_error. An exception thrown by
// a subscriber stops the delivery and propagates to the publisher.
//
// Subscribe appends (no duplicate check); Unsubscribe removes the first entry that is
// the same object. A type's list, once made, is never removed. The bus keeps plain
// pointers: a subscriber unsubscribes before it is destroyed.
//
// Single-threaded: used from the engine's main thread only.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "sdk/core/isubscriber.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// The subscribers of one record type. Every entry of the list for TEvent points to
// an ISubscriber<TEvent>. `version` changes with every change of `entries`, which is
// how a delivery notices that its list was changed while it walked it.
struct SubscriberList {
    std::vector<void*> entries;
    std::uint64_t version = 0;
};

class IEventAggregator {
  public:
    virtual ~IEventAggregator() = default;

    friend constexpr std::string_view QualifiedNameOf(TypeTag<IEventAggregator>) {
        return "vendrik::QuorviGames::CoreInterfaces::IEventAggregator";
    }

    template <class TEvent>
    void Publish(const TEvent& eventToPublish) {
        const SubscriberList* list = FindSubscribers(TypeKeyOf<TEvent>());
        if (list == nullptr) return;
        const std::uint64_t version = list->version;
        for (std::size_t i = 0; i < list->entries.size(); ++i) {
            static_cast<ISubscriber<TEvent>*>(list->entries[i])->OnEvent(eventToPublish);
            if (list->version != version) ThrowListChanged();
        }
    }

    template <class TEvent>
    void Subscribe(ISubscriber<TEvent>& subscriber) {
        SubscribeEntry(TypeKeyOf<TEvent>(), static_cast<void*>(&subscriber));
    }

    template <class TEvent>
    void Unsubscribe(ISubscriber<TEvent>& subscriber) {
        UnsubscribeEntry(TypeKeyOf<TEvent>(), static_cast<void*>(&subscriber));
    }

  protected:
    IEventAggregator() = default;

    // The list for `key`, or null when nobody ever subscribed to that type. The list
    // must stay at the same address for the bus's lifetime, since a delivery keeps
    // walking it while subscribers add lists for other types.
    virtual const SubscriberList* FindSubscribers(TypeKey key) const = 0;
    virtual void SubscribeEntry(TypeKey key, void* subscriber) = 0;
    virtual void UnsubscribeEntry(TypeKey key, void* subscriber) = 0;

  private:
    [[noreturn]] static void ThrowListChanged() {
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
