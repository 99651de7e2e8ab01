#pragma once
// DesktopNetworkDriver: the desktop network's component on a persistent scene object of its
// own. Every frame it moves the network on to the engine's real time (loads, expiries,
// adverts ending and closing themselves); in every GUI pass it draws the advert on
// screen and passes its button presses on to the network.

#include <memory>

#include "engine/scene/component.h"

namespace adnetwork {

class DesktopNetworkCore;

class DesktopNetworkDriver : public engine::Cloneable<DesktopNetworkDriver> {
  public:
    DesktopNetworkDriver() = default;
    explicit DesktopNetworkDriver(std::weak_ptr<DesktopNetworkCore> core)
        : core_(std::move(core)) {}

    // Whether an interstitial or a rewarded advert covers the screen now.
    bool advertOnScreen() const;

  protected:
    void update() override;
    void onGui() override;

  private:
    std::weak_ptr<DesktopNetworkCore> core_;
};

}  // namespace adnetwork
