#include "apps/app/app_wiring.h"

#include "engine/ui/ui_system.h"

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

void finishRun(engine::Engine&, const std::optional<std::filesystem::path>&) {}

}  // namespace boomtown
