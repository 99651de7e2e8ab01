/*
 * Picks the test network, set up from the resources, as this build's network.
 */
#include "kits/adnetwork/platform_network.h"

#include "kits/adnetwork/test_network.h"

namespace adnetwork {

std::unique_ptr<AdNetwork> createPlatformNetwork(engine::Engine& engine) {
    return TestNetwork::fromResources(engine);
}

}  // namespace adnetwork
