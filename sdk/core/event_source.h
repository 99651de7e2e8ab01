/*
 * Builds the enumeration of flows and its name table from one list, for printing; no TryParse is
 * defined for it here.
 */
#pragma once
// The flow an event record belongs to.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// The numbers skip 2 to 4, so a value is not a position in the list. Count is one past ScoreTable
// (14), which lets an array of Count elements be indexed by each flow.
#define QUORVI_EVENT_SOURCE_MEMBERS(X) \
    X(Interstitial, 0)                 \
    X(Rewarded, 1)                     \
    X(ResolvePrefs, 5)                 \
    X(WritePrefs, 6)                   \
    X(Countdown, 7)                    \
    X(Constructor, 8)                  \
    X(Preroll, 9)                      \
    X(ApplicationFocus, 10)            \
    X(ApplicationPause, 11)            \
    X(WebDocumentPause, 12)            \
    X(ExternalPause, 13)               \
    X(ScoreTable, 14)                  \
    X(Count, 15) /* number of sources; never carried by an event */
enum class EventSource : std::int32_t { QUORVI_EVENT_SOURCE_MEMBERS(QUORVI_ENUM_MEMBER) };

inline constexpr auto kEventSourceNames =
    QUORVI_ENUM_NAMES(EventSource, QUORVI_EVENT_SOURCE_MEMBERS);

inline std::string ToString(EventSource value) {
    // The table is searched by value, so the gaps do no harm: 7 gives "Countdown", and a cast 3
    // gives "3".
    return EnumToString(kEventSourceNames, value);
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
