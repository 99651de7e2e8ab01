#pragma once
// The audio listener's state: volume 0 to 1 and whether it is paused.

namespace vendrik::QuorviGames::CoreModules {

struct AudioMasterEvent final {
    float volume;
    bool pause;

    constexpr AudioMasterEvent(float volumeValue, bool pauseValue)
        : volume(volumeValue), pause(pauseValue) {}

    friend constexpr bool operator==(const AudioMasterEvent&, const AudioMasterEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
