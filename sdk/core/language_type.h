/*
 * Defines one enumeration from a single list that pairs each language name with an explicit
 * number, 0 to 14.
 */
#pragma once
// The languages the SDK reports to the game.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

// A new last entry needs a backslash added after French, or the macro ends there; a // comment
// inside the list would swallow the entries after it.
#define QUORVI_LANGUAGE_TYPE_MEMBERS(X) \
    X(English, 0)                       \
    X(Russian, 1)                       \
    X(Japanese, 2)                      \
    X(Chinese, 3)                       \
    X(Turkish, 4)                       \
    X(Hindi, 5)                         \
    X(Korean, 6)                        \
    X(Portuguese, 7)                    \
    X(Indonesian, 8)                    \
    X(German, 9)                        \
    X(Spanish, 10)                      \
    X(Italian, 11)                      \
    X(Ukrainian, 12)                    \
    X(Polish, 13)                       \
    X(French, 14)
QUORVI_NAMED_ENUM(LanguageType, QUORVI_LANGUAGE_TYPE_MEMBERS)

}  // namespace vendrik::QuorviGames::Interfaces
