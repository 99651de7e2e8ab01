/*
 * Clamps a clip's samples and raises its sample rate to at least 1 on construction, so length()
 * never divides by zero.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), samples_(std::move(samples)) {
    for (float& s : samples_) s = std::clamp(s, -1.0f, 1.0f);
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

}  // namespace engine
