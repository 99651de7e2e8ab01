#pragma once
// The global audio listener: volume 0..1, the player's own gain 0..1 on top of it,
// and a paused flag. What is heard is volume x gain: the game's sound switch, scene
// changes and the SDK's pause policy write `volume`; only the player's volume
// setting writes `gain`, so neither undoes the other. Headless runs keep the same
// state and play into nothing. Kept by the audio world system:
//
//   engine::audioListener(engine).volume = 0.5f;

namespace engine {

class Engine;

struct AudioListener {
    float volume = 1.0f;
    float gain = 1.0f;
    bool pause = false;
};

// The engine's listener (created with the audio world on first use).
AudioListener& audioListener(Engine& engine);

}  // namespace engine
