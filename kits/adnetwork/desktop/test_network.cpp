/*
 * Runs the desktop network for a host that supplies its own clock. Calls go to one shared
 * DesktopNetworkCore, and those that depend on time get it from now() on the way, so the network
 * moves on only when the host calls in.
 */
#include "kits/adnetwork/desktop/test_network.h"

#include <utility>

namespace adnetwork {

TestNetwork::TestNetwork(DesktopNetworkSettings settings, bool headless,
                         std::function<double()> now, DesktopNetworkCore::ErrorLine errorLine)
    : now_(std::move(now)),
      mainThread_(std::this_thread::get_id()),
      core_(std::make_shared<DesktopNetworkCore>(std::move(settings), headless,
                                                 std::move(errorLine))) {}

double TestNetwork::now() const {
    // The host's clock is read only on the thread that built this object. Elsewhere the last model
    // time stands in: a handler calling show() at 12.3 after a step to 12.0 acts at 12.0.
    return std::this_thread::get_id() == mainThread_ ? now_() : core_->lastTime();
}

void TestNetwork::initialize(std::string_view /*appKey*/, int adTypes,
                             InitializationListener listener) {
    core_->initialize(adTypes, std::move(listener), now());
}

bool TestNetwork::isLoaded(int adType) const {
    // No time is passed, so a load that came due since the last step is not yet counted.
    return core_->isLoaded(adType);
}

bool TestNetwork::show(int showStyle) {
    return core_->show(showStyle, now());
}

NetworkCallbacks& TestNetwork::callbacks() {
    return core_->callbacks();
}

void TestNetwork::advance() {
    core_->advance(now());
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

DesktopNetworkSettings TestNetwork::settings() const {
    return core_->settings();
}

void TestNetwork::setSettings(DesktopNetworkSettings settings) {
    core_->setSettings(std::move(settings));
}

std::thread::id TestNetwork::callbackThreadId() const {
    return core_->callbackThreadId();
}

}  // namespace adnetwork
