/*
 * Computes sounds sample by sample, as decaying envelopes over noise and sines, and moves each
 * buffer into an AudioClip, which clamps what exceeds -1 to 1.
 */
#include "engine/audio/clip_synthesis.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

AudioClipPtr synthesizeBlast(std::uint32_t seed) {
    const float seconds = 1.6f;
    const auto n = static_cast<std::size_t>(seconds * kSynthSampleRate);
    std::vector<float> out(n);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    float low = 0, lower = 0;  // two one-pole low-pass stages darken the noise
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kSynthSampleRate;
        // Rises from 0 to 1 over the first 4 ms, about 176 samples, so the sound does not begin
        // with a jump.
        float attack = std::min(1.0f, t / 0.004f);
        float decay = std::exp(-t * 3.2f);
        float cutoff = 0.02f + 0.35f * std::exp(-t * 9.0f);  // bright crack, then a rumble
        low += cutoff * (noise(random) - low);
        lower += cutoff * (low - lower);
        // The phase is (48 - 14t)t turns, so the frequency is 48 - 28t: 48 Hz at the start, about
        // 3 Hz at 1.6 s.
        float rumble = std::sin(kTwoPi * (48.0f - 14.0f * t) * t) * std::exp(-t * 2.2f);
        out[i] = attack * (decay * lower * 3.0f + 0.45f * rumble);
    }
    return std::make_shared<const AudioClip>("Blast", kSynthSampleRate, std::move(out));
}

AudioClipPtr synthesizeClick() {
    const float seconds = 0.06f;
    const auto n = static_cast<std::size_t>(seconds * kSynthSampleRate);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kSynthSampleRate;
        float envelope = std::exp(-t * 90.0f);
        // The sine weights sum to 1, which keeps the peak within 0.8.
        out[i] = 0.8f * envelope *
                 (std::sin(kTwoPi * 2200.0f * t) * 0.6f + std::sin(kTwoPi * 3400.0f * t) * 0.4f);
    }
    return std::make_shared<const AudioClip>("Click", kSynthSampleRate, std::move(out));
}

}  // namespace engine
