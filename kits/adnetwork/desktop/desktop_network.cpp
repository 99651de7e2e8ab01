#include "kits/adnetwork/desktop/desktop_network.h"

#include <exception>
#include <utility>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network_core.h"
#include "kits/adnetwork/desktop/desktop_network_driver.h"

namespace adnetwork {

DesktopNetwork::DesktopNetwork(engine::Engine& engine, DesktopNetworkSettings settings)
    : engine_(engine),
      mainThread_(std::this_thread::get_id()),
      core_(std::make_shared<DesktopNetworkCore>(
          std::move(settings), engine.app().headless,
          [&log = engine.log()](const std::string& line) { log.error(line); })) {
    engine::GameObject& object = engine.createObject(objectName);
    object.addComponent<DesktopNetworkDriver>(std::weak_ptr<DesktopNetworkCore>(core_));
    engine.dontDestroyOnLoad(object);
    object_ = engine::Ref<engine::GameObject>(object);
}

std::unique_ptr<DesktopNetwork> DesktopNetwork::fromResources(engine::Engine& engine) {
    DesktopNetworkSettings settings;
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
    if (engine::GameObject* object = object_.get()) engine_.destroy(*object);
}

double DesktopNetwork::now() const {
    // Engine time is written by the main thread; a call from another thread (say a
    // handler on the callback thread) uses the time the network was last moved to.
    return std::this_thread::get_id() == mainThread_ ? engine_.time().realtimeSinceStartup
                                                     : core_->lastTime();
}

void DesktopNetwork::initialize(std::string_view /*appKey*/, int adTypes,
                                InitializationListener listener) {
    // Any key is accepted: the desktop network has no accounts.
    core_->initialize(adTypes, std::move(listener), now());
}

bool DesktopNetwork::isLoaded(int adType) const {
    return core_->isLoaded(adType);
}

bool DesktopNetwork::show(int showStyle) {
    return core_->show(showStyle, now());
}

NetworkCallbacks& DesktopNetwork::callbacks() {
    return core_->callbacks();
}

DesktopNetworkSettings DesktopNetwork::settings() const {
    return core_->settings();
}

void DesktopNetwork::setSettings(DesktopNetworkSettings settings) {
    core_->setSettings(std::move(settings));
}

std::optional<ShownAdvert> DesktopNetwork::fullScreenAdvert() const {
    return core_->fullScreenAdvert(now());
}

void DesktopNetwork::closeAdvert() {
    core_->close(now());
}

void DesktopNetwork::clickAdvert() {
    core_->clickAdvert(now());
}

std::thread::id DesktopNetwork::callbackThreadId() const {
    return core_->callbackThreadId();
}

}  // namespace adnetwork
