#pragma once
// Test helper: subscribes to one record type on a bus and keeps every record it
// receives, in order; unsubscribes again when destroyed.

#include <vector>

#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/isubscriber.h"

namespace sdk_pause_tests {

template <class TEvent>
class Recorder final : public vendrik::QuorviGames::CoreInterfaces::ISubscriber<TEvent> {
  public:
    explicit Recorder(vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus) : bus_(bus) {
        bus_.Subscribe<TEvent>(*this);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override { bus_.Unsubscribe<TEvent>(*this); }

    void OnEvent(TEvent eventToHandle) override { records.push_back(eventToHandle); }

    std::vector<TEvent> records;

  private:
    vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus_;
};

}  // namespace sdk_pause_tests
