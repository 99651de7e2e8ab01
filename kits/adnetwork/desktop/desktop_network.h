#pragma once
// DesktopNetwork: the advertising network of desktop and headless builds, a stand-in
// for a real one in its test mode: the test network (test_network.h) on this engine.
//
// It initialises after a short delay, loads an interstitial, a rewarded advert (and
// a banner, when the mask asks for one) shortly after, and loads again after each
// close, show failure or expiry. Shown adverts cover the screen (see
// desktop_advert_view.h) until their "Close" button is pressed or, where the settings
// say so, until they close themselves. A rewarded advert is finished once it has
// played to the end; closing it earlier gives no reward. Its callbacks are those of
// a real network, in the same order, raised on a thread of its own.
//
// Timing follows the engine's real time: the network's scene component moves it on
// every frame, so headless runs are deterministic. The scene object is persistent
// and goes when the network is destroyed. The engine must outlive the network.

#include <memory>

#include "engine/scene/ref.h"
#include "kits/adnetwork/desktop/test_network.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adnetwork {

class DesktopNetwork final : public TestNetwork {
  public:
    static constexpr const char* objectName = "TestAdNetwork";

    DesktopNetwork(engine::Engine& engine, DesktopNetworkSettings settings);
    // With the settings asset "AdNetwork/TestNetwork"; when it is missing or malformed,
    // logs a warning and uses the defaults.
    static std::unique_ptr<DesktopNetwork> fromResources(engine::Engine& engine);
    ~DesktopNetwork() override;

  private:
    engine::Engine& engine_;
    engine::Ref<engine::GameObject> object_;
};

}  // namespace adnetwork
