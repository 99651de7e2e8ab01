#pragma once
// Host: the local date and time, as the engine's clock gives it (a test host can
// move it by hand). The ads wrapper measures its 60-second interstitial cooldown
// with it.
//
//   auto now = host.Clock().LocalNow();

#include <chrono>

namespace vendrik::QuorviGames::Host {

class IClock {
  public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point LocalNow() const = 0;
};

}  // namespace vendrik::QuorviGames::Host
