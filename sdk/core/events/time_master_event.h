/*
 * Holds one float as given, without clamping; equality compares the floats exactly, with no
 * tolerance for rounding.
 */
#pragma once
// The game's time scale.

namespace vendrik::QuorviGames::CoreModules {

struct TimeMasterEvent final {
    float scale;

    constexpr explicit TimeMasterEvent(float scaleValue) : scale(scaleValue) {}

    friend constexpr bool operator==(const TimeMasterEvent&, const TimeMasterEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
