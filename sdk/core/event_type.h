#pragma once
// The step within a flow that an event record names; Message, Warning and Error are
// also the three kinds of log record.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

#define QUORVI_EVENT_TYPE_MEMBERS(X) \
    X(Begin, 0)                      \
    X(Close, 1)                      \
    X(Success, 2)                    \
    X(Invoke, 3)                     \
    X(Message, 4)                    \
    X(Warning, 5)                    \
    X(Error, 6)                      \
    X(Request, 7)                    \
    X(Loading, 8)                    \
    X(Interrupt, 9)                  \
    X(BeforePause, 11)               \
    X(AfterPause, 12)                \
    X(Count, 13) /* number of types; never carried by an event */
QUORVI_NAMED_ENUM(EventType, QUORVI_EVENT_TYPE_MEMBERS)

}  // namespace vendrik::QuorviGames::CoreInterfaces
