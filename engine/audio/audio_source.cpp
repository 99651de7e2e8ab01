/*
 * Keeps playback as a clock that play() rewinds, the audio world advances while the source is
 * registered, and the clip's end wraps or stops.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_world.h"
#include "engine/scene/engine.h"

namespace engine {

// Playback state is not copied: the copy of a playing source starts out stopped, with a play count
// of zero.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onEnable() {
    engine().system<AudioWorld>().add(*this);
}

void AudioSource::onDisable() {
    stop();
    engine().system<AudioWorld>().remove(*this);
}

void AudioSource::play() {
    if (!clip) {
        playing_ = false;
        return;
    }
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void AudioSource::stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::advance(float seconds) {
    if (!playing_ || !clip) return;
    time_ += seconds * std::max(pitch, 0.0f);
    float length = clip->length();
    if (time_ < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot, so 2.5 s into a looping 2 s clip becomes 0.5 s.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
