#pragma once
// The advertising network of this build. Phone builds would return the real network
// SDK's binding here; desktop and headless builds have the test network.

#include <memory>

#include "kits/adnetwork/ad_network.h"

namespace engine {
class Engine;
}

namespace adnetwork {

std::unique_ptr<AdNetwork> createPlatformNetwork(engine::Engine& engine);

}  // namespace adnetwork
