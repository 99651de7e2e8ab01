/*
 * Joins the test network to the engine. The constructor creates a core, which holds the state, and
 * a game object whose driver component refers to that core. Public calls add the current time
 * where the core needs it and pass straight on. The destructor removes the game object again.
 */
#include "kits/adnetwork/test_network.h"

#include <exception>
#include <utility>

#include "engine/scene/engine.h"
#include "kits/adnetwork/test_network_core.h"
#include "kits/adnetwork/test_network_driver.h"

namespace adnetwork {

// Must run on the main thread, because the thread recorded here is the one now() lets read engine
// time.
TestNetwork::TestNetwork(engine::Engine& engine, TestNetworkSettings settings)
    : engine_(engine),
      mainThread_(std::this_thread::get_id()),
      core_(std::make_shared<TestNetworkCore>(std::move(settings), engine.app().headless,
                                              engine.log())) {
    engine::GameObject& object = engine.createObject(objectName);
    // The driver gets a weak reference, so it does not by itself keep the core alive once the
    // network is gone.
    object.addComponent<TestNetworkDriver>(std::weak_ptr<TestNetworkCore>(core_));
    // Keeps the object through scene changes; the network is meant to go on running across them.
    engine.dontDestroyOnLoad(object);
    object_ = engine::Ref<engine::GameObject>(object);
}

std::unique_ptr<TestNetwork> TestNetwork::fromResources(engine::Engine& engine) {
    TestNetworkSettings settings;
    try {
        // If load throws, the assignment never happens and `settings` still holds the defaults, so
        // a bad asset costs a warning and not the start of the game.
        settings = TestNetworkSettings::load(engine.resources());
    } catch (const std::exception& error) {
        engine.log().warning(std::string("Test advertising network: using default settings: ") +
                             error.what());
    }
    return std::make_unique<TestNetwork>(engine, std::move(settings));
}

TestNetwork::~TestNetwork() {
    // The object may already have been destroyed by the engine, in which case the reference gives
    // null and there is nothing to remove.
    if (engine::GameObject* object = object_.get()) engine_.destroy(*object);
}

// For example, with the network last moved to 12.0 and the engine at 12.3, a show from a handler
// on the callback thread counts as made at 12.0.
double TestNetwork::now() const {
    // Engine time is written by the main thread; a call from another thread (say a
    // handler on the callback thread) uses the time the network was last moved to.
    return std::this_thread::get_id() == mainThread_ ? engine_.time().realtimeSinceStartup
                                                     : core_->lastTime();
}

void TestNetwork::initialize(std::string_view /*appKey*/, int adTypes,
                             InitializationListener listener) {
    // Any key is accepted: the test network has no accounts.
    core_->initialize(adTypes, std::move(listener), now());
}

bool TestNetwork::isLoaded(int adType) const {
    return core_->isLoaded(adType);
}

bool TestNetwork::show(int showStyle) {
    return core_->show(showStyle, now());
}

NetworkCallbacks& TestNetwork::callbacks() {
    return core_->callbacks();
}

TestNetworkSettings TestNetwork::settings() const {
    return core_->settings();
}

void TestNetwork::setSettings(TestNetworkSettings settings) {
    core_->setSettings(std::move(settings));
}

std::optional<ShownAdvert> TestNetwork::fullScreenAdvert() const {
    return core_->fullScreenAdvert(now());
}

void TestNetwork::closeAdvert() {
    core_->close(now());
}

void TestNetwork::clickAdvert() {
    core_->clickAdvert(now());
}

std::thread::id TestNetwork::callbackThreadId() const {
    return core_->callbackThreadId();
}

}  // namespace adnetwork
