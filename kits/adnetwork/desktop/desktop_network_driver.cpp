/*
 * Connects a scene object to the shared network core: update() moves the core on to real time, and
 * onGui() draws what the core reports and hands button presses back to it. The core is held
 * weakly, so each method locks it first and does nothing, or reports no advert, once it is gone.
 */
#include "kits/adnetwork/desktop/desktop_network_driver.h"

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_advert_view.h"
#include "kits/adnetwork/desktop/desktop_network_core.h"

namespace adnetwork {

void DesktopNetworkDriver::update() {
    if (auto core = core_.lock()) core->advance(engine().time().realtimeSinceStartup);
}

bool DesktopNetworkDriver::advertOnScreen() const {
    auto core = core_.lock();
    return core && core->fullScreenAdvert(engine().time().realtimeSinceStartup).has_value();
}

void DesktopNetworkDriver::onGui() {
    auto core = core_.lock();
    if (!core) return;
    engine::Engine& e = engine();
    const double now = e.time().realtimeSinceStartup;
    if (auto style = core->bannerOnScreen()) {
        if (drawDesktopBanner(e.gui(), e.screen(), *style, core->settings().bannerHeight)) {
            core->clickBanner(now);
        }
    }
    // Asked after the banner's click, whose handlers have run by now, so an advert they opened is
    // found in this same pass.
    if (auto advert = core->fullScreenAdvert(now)) {
        switch (drawDesktopAdvert(e.gui(), e.screen(), *advert)) {
            case AdvertAction::Close:
                core->close(now);
                break;
            case AdvertAction::Click:
                core->clickAdvert(now);
                break;
            case AdvertAction::None:
                break;
        }
    }
}

}  // namespace adnetwork
