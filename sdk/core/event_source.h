#pragma once
// The flow an event record belongs to.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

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
QUORVI_NAMED_ENUM(EventSource, QUORVI_EVENT_SOURCE_MEMBERS)

}  // namespace vendrik::QuorviGames::CoreInterfaces
