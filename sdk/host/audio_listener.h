#pragma once
// Host: the global audio listener, its master volume (0 to 1) and its pause flag.
//
//   host.AudioListener().SetVolume(0);
//   host.AudioListener().SetPaused(true);

namespace vendrik::QuorviGames::Host {

class IAudioListener {
  public:
    virtual ~IAudioListener() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace vendrik::QuorviGames::Host
