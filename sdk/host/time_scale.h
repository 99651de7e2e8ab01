#pragma once
// Host: the game's time scale (1 normal, 0 stopped). The pause policy writes 0 and
// restores its buffer; the time module reads it once at start-up.
//
//   host.TimeScale().SetTimeScale(0);

namespace vendrik::QuorviGames::Host {

class ITimeScale {
  public:
    virtual ~ITimeScale() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
};

}  // namespace vendrik::QuorviGames::Host
