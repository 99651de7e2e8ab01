/*
 * Hands an address to the application's browser opener and turns its yes or no into log lines and
 * the returned result.
 */
#include "game/flow/open_address.h"

#include "engine/scene/engine.h"

bool OpenAddress(engine::Engine& engine, const std::string& address) {
    if (!engine.app().openUrl(address)) {
        engine.log().warning("Refused to open the address \"" + address +
                             "\": only http and https addresses are opened.");
        return false;
    }
    if (engine.app().headless) engine.log().info("Headless run: would open " + address);
    return true;
}
