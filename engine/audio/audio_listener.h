#pragma once
// The global audio listener: master volume 0..1 and a paused flag. Headless runs
// keep the same state and play into nothing. Kept by the audio world system:
//
//   engine::audioListener(engine).volume = 0.5f;

namespace engine {

class Engine;

struct AudioListener {
    float volume = 1.0f;
    bool pause = false;
};

// The engine's listener (created with the audio world on first use).
AudioListener& audioListener(Engine& engine);

}  // namespace engine
