/*
 * Ties the test network to an engine: the base class gets the engine's headless flag, clock and
 * error log, and a persistent scene object carries the driver component that is given the core.
 * The clock and log are captured by reference, so they are used in place for as long as the
 * network runs.
 */
#include "kits/adnetwork/desktop/desktop_network.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network_driver.h"

namespace adnetwork {

DesktopNetwork::DesktopNetwork(engine::Engine& engine, DesktopNetworkSettings settings)
    : TestNetwork(
          std::move(settings), engine.app().headless,
          // Engine time is written by the main thread, the only one that asks for it.
          [&engine] { return engine.time().realtimeSinceStartup; },
          [&log = engine.log()](const std::string& line) { log.error(line); }),
      engine_(engine) {
    engine::GameObject& object = engine.createObject(objectName);
    object.addComponent<DesktopNetworkDriver>(core());
    engine.dontDestroyOnLoad(object);
    object_ = engine::Ref<engine::GameObject>(object);
}

std::unique_ptr<DesktopNetwork> DesktopNetwork::fromResources(engine::Engine& engine) {
    DesktopNetworkSettings settings;
    // A throw while loading or parsing skips the assignment, so `settings` keeps its defaults and
    // a network is still made.
    try {
        settings = DesktopNetworkSettings::fromJson(
            engine.resources().loadJson(DesktopNetworkSettings::resourcePath));
    } catch (const std::exception& error) {
        engine.log().warning(std::string("Test advertising network: using default settings: ") +
                             error.what());
    }
    return std::make_unique<DesktopNetwork>(engine, std::move(settings));
}

DesktopNetwork::~DesktopNetwork() {
    // The reference is empty if the object has already gone. This body runs before the TestNetwork
    // part is destroyed.
    if (engine::GameObject* object = object_.get()) engine_.destroy(*object);
}

}  // namespace adnetwork
