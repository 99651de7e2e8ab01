#pragma once
// Sounds made in code, so the game needs no sound files: a blast (a noise burst
// with a low rumble, about 1.6 s) and the short click of arming a bomb.

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

inline constexpr int kSynthSampleRate = 44100;

AudioClipPtr synthesizeBlast(std::uint32_t seed = 7);
AudioClipPtr synthesizeClick();

}  // namespace engine
