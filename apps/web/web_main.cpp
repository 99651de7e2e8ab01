// The game in a web page (the web build's boomtown): the same scenes and SDK start-up as
// the desktop executable, on the browser's frame loop (engine/backends/browser_run.h).
#include "apps/app/app_wiring.h"
#include "engine/backends/browser_run.h"
#include "engine/scene/engine.h"

int main() {
    engine::browser::runInBrowser({}, [](engine::Engine& engine) {
        boomtown::registerScenes(engine);
        boomtown::startServices(engine);
        engine.scenes().loadScene(engine.scenes().nameAt(0));
        // The first scene is built before the first frame's updates.
        engine.scenes().endOfFrame();
    });
    return 0;  // the page keeps the module running
}
