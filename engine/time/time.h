#pragma once
// Game time and real time, as the frame loop advances them.
//
// timeScale 0 stops game time and physics; real time goes on. Physics runs in fixed
// steps of scaled time (fixedDeltaTime, default 1/50 s). Headless runs advance real
// time by a fixed frame duration, so a run is deterministic.

#include <cstdint>

namespace engine {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0;          // scaled duration of this frame
    float unscaledDeltaTime = 0;  // real duration of this frame
    double time = 0;              // game time since start (scaled)
    double unscaledTime = 0;      // real time since start, as of this frame
    double realtimeSinceStartup = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest scaled frame fed to physics
    std::int64_t frameCount = 0;
    // True while the fixed steps of this frame run; deltaTime then is fixedDeltaTime.
    bool inFixedStep = false;

    // Sets timeScale, refusing negative or non-finite values (returns false).
    bool setTimeScale(float scale);
};

}  // namespace engine
