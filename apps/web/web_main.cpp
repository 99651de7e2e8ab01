// The game in a web page (the web build's boomtown): the same scenes and SDK start-up as
// the desktop executable, on the browser's frame loop (engine/backends/browser_run.h).
// The page address may name the first scene, as --scene does: index.html?scene=Level1.
#include <optional>
#include <string>
#include <utility>

#include "apps/app/app_wiring.h"
#include "apps/app/version.h"
#include "engine/backends/browser_platform.h"
#include "engine/backends/browser_run.h"
#include "engine/core/log_text.h"
#include "engine/scene/engine.h"

namespace {

std::string firstScene(engine::Engine& engine) {
    std::string first = engine.scenes().nameAt(0);
    std::optional<std::string> wanted = engine::browser::pageParameter("scene");
    if (!wanted) return first;
    if (engine.scenes().buildIndexOf(*wanted) >= 0) return *wanted;
    engine.log().warning("The page address asks for the scene " + engine::logQuoted(*wanted) +
                         ", which does not exist; starting with " + first + ".");
    return first;
}

}  // namespace

int main() {
    engine::browser::BrowserRunOptions options;
    options.version = boomtown::gameVersion();
    engine::browser::runInBrowser(std::move(options), [](engine::Engine& engine) {
        boomtown::registerScenes(engine);
        boomtown::startServices(engine);
        engine.scenes().loadScene(firstScene(engine));
        // The first scene is built before the first frame's updates.
        engine.scenes().endOfFrame();
    });
    return 0;  // the page keeps the module running
}
