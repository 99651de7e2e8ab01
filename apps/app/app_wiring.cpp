#include "apps/app/app_wiring.h"

#include "engine/ui/ui_system.h"

#ifdef BOOMTOWN_HAS_DESKTOP
#include "engine/backends/desktop.h"
#endif

namespace boomtown {

AppBackends makeBackends(engine::EngineOptions& options,
                         const std::optional<std::filesystem::path>&) {
    AppBackends result;
    if (!options.headless) {
        result.note = "This build has no window back-end yet; running headless.";
        options.headless = true;
    }
    result.backends = engine::Backends::headless();
    return result;
}

void registerScenes(engine::Engine& engine) {
    // The empty scene stands in until the game's scenes are listed here.
    engine.scenes().add("Main", [](engine::Engine&) {});
}

void startServices(engine::Engine&) {}

ScriptRunner::TapFunction tapFunction() {
    return {};
}

void finishRun(engine::Engine& engine, const std::optional<std::filesystem::path>& screenshot) {
    if (!screenshot) return;
#ifdef BOOMTOWN_HAS_DESKTOP
    // The picture is taken of the next presented frame, so one more frame runs.
    if (engine::desktop::requestScreenshot(engine, *screenshot)) {
        engine.step();
        return;
    }
#endif
    engine.log().warning("--screenshot needs a window; a headless run writes no picture.");
}

}  // namespace boomtown
