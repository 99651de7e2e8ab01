#pragma once
// The global audio listener: master volume 0..1 and a paused flag. Headless runs
// keep the same state and play into nothing.

namespace engine {

struct AudioListener {
    float volume = 1.0f;
    bool pause = false;
};

}  // namespace engine
