#pragma once
// A receiver of one event record type on the event bus (IEventAggregator).
//
// A class that listens to several record types implements ISubscriber once per type
// and subscribes once per type, naming the type: `bus.Subscribe<AdsMasterEvent>(*this)`.

namespace vendrik::QuorviGames::CoreInterfaces {

template <class TEvent>
class ISubscriber {
  public:
    virtual ~ISubscriber() = default;

    // Called inside IEventAggregator::Publish, on the publisher's thread, with this
    // subscriber's own copy of the record. It may publish further records of any type,
    // but must not subscribe or unsubscribe for TEvent itself (the delivery then fails).
    virtual void OnEvent(TEvent eventToHandle) = 0;

  protected:
    ISubscriber() = default;
    ISubscriber(const ISubscriber&) = default;
    ISubscriber& operator=(const ISubscriber&) = default;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
