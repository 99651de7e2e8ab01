#pragma once
// TestNetwork: the desktop test network for any host, without an engine. It behaves
// as DesktopNetwork does (loads after a short delay, shows test adverts, raises a real
// network's callbacks in a real network's order on a thread of its own), but its
// owner moves it on and closes its adverts:
//
//   adnetwork::TestNetwork network(settings, /*headless=*/true, [&] { return clock(); },
//                                  [](const std::string& line) { std::cerr << line; });
//   every frame:   network.advance();
//   Close button:  network.closeAdvert();
//
// `now` gives the host's real time in seconds and is asked on the main thread only; a
// call from the callback thread uses the time the network was last moved to. With
// headless true and AutoClose "Headless" (the default) shown adverts close themselves
// after their AutoClose seconds, so a plain loop can run a whole advert.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "kits/adnetwork/ad_network.h"
#include "kits/adnetwork/desktop/desktop_network_core.h"
#include "kits/adnetwork/desktop/desktop_network_model.h"
#include "kits/adnetwork/desktop/desktop_network_settings.h"

namespace adnetwork {

class TestNetwork : public AdNetwork {
  public:
    TestNetwork(DesktopNetworkSettings settings, bool headless, std::function<double()> now,
                DesktopNetworkCore::ErrorLine errorLine);

    void initialize(std::string_view appKey, int adTypes,
                    InitializationListener listener = {}) override;
    bool isLoaded(int adType) const override;
    bool show(int showStyle) override;
    NetworkCallbacks& callbacks() override;

    // Moves loads, expiries and self-closing adverts on to the host's time.
    void advance();
    // The full-screen advert on screen, if any (what a host draws).
    std::optional<ShownAdvert> fullScreenAdvert() const;
    // The viewer pressed the advert's Close button / the advert itself.
    void closeAdvert();
    void clickAdvert();

    // What a tester can change by hand, and tests through code.
    DesktopNetworkSettings settings() const;
    void setSettings(DesktopNetworkSettings settings);
    std::thread::id callbackThreadId() const;

  protected:
    // For a host's own driver (DesktopNetwork's scene component), which may outlive it.
    std::weak_ptr<DesktopNetworkCore> core() const { return core_; }

  private:
    double now() const;

    std::function<double()> now_;
    std::thread::id mainThread_;
    std::shared_ptr<DesktopNetworkCore> core_;
};

}  // namespace adnetwork
