#pragma once
// Shared shape of the event records that name a flow (EventSource) and a step of it
// (EventType). `Record` is the record type itself, so that only records of one type
// compare with each other.
//
// Records compare by this pair alone: extra fields (counts, texts) are data carried
// along, not part of the identity, so `record == AdsMasterEvent::interstitialBegin`
// asks "is this the interstitial-begin step".

#include <cstdint>

#include "sdk/core/event_source.h"
#include "sdk/core/event_type.h"

namespace vendrik::QuorviGames::CoreModules {

template <class Record>
struct EventPair {
    CoreInterfaces::EventSource eventSource;
    CoreInterfaces::EventType eventType;

    constexpr EventPair(CoreInterfaces::EventSource source, CoreInterfaces::EventType type)
        : eventSource(source), eventType(type) {}

    friend constexpr bool operator==(const Record& left, const Record& right) {
        return left.eventSource == right.eventSource && left.eventType == right.eventType;
    }
};

// A pair record that also carries the two countdown lengths: `warningSeconds` of
// warning, then `pauseSeconds` with the game paused. The pair-only constructor
// sets both to 0.
template <class Record>
struct CountdownEventPair : EventPair<Record> {
    std::int32_t warningSeconds = 0;
    std::int32_t pauseSeconds = 0;

    constexpr CountdownEventPair(CoreInterfaces::EventSource source, CoreInterfaces::EventType type)
        : EventPair<Record>(source, type) {}
    constexpr CountdownEventPair(CoreInterfaces::EventSource source, CoreInterfaces::EventType type,
                                 std::int32_t warning, std::int32_t pause)
        : EventPair<Record>(source, type), warningSeconds(warning), pauseSeconds(pause) {}

    // The request for the pre-interstitial countdown: (Countdown, Invoke, warning, pause).
    static constexpr Record InvokeCountdown(std::int32_t warning, std::int32_t pause) {
        return Record(CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Invoke,
                      warning, pause);
    }
};

}  // namespace vendrik::QuorviGames::CoreModules
