#pragma once
// Plays a clip. The state (playing, playback time) is kept here and advanced by the
// engine in real time, paused while the global listener is paused, so headless runs
// know what is playing although they play into nothing; the OpenAL back-end follows
// it. Sounds are not positioned: every source is heard at its volume.
//
//   auto& source = object.addComponent<engine::AudioSource>();
//   source.clip = engine::synthesizeClick();
//   source.play();

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioWorld;

class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioClipPtr clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    // Plays the clip from its start (again, if it was playing). Without a clip,
    // nothing plays.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Grows by one on every play(); the back-end restarts the sound when it changes.
    std::uint64_t playCount() const { return playCount_; }

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    friend class AudioWorld;
    void advance(float seconds);

    bool playing_ = false;
    float time_ = 0;
    std::uint64_t playCount_ = 0;
};

}  // namespace engine
