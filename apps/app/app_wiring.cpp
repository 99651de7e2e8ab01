#include "apps/app/app_wiring.h"

#include <exception>
#include <string>

#include "apps/app/sdk_demo_scene.h"
#include "engine/app/system_browser.h"
#include "engine/ui/ui_system.h"
#include "game/demo/demo_scene.h"
#include "game/game_scenes.h"
#include "sdk/bootstrap/bootstrap.h"

#ifdef BOOMTOWN_HAS_DESKTOP
#include "engine/backends/desktop.h"
#endif

namespace boomtown {

AppBackends makeBackends(engine::EngineOptions& options,
                         const std::optional<std::filesystem::path>&) {
    AppBackends result;
    if (!options.headless) {
#ifdef BOOMTOWN_HAS_DESKTOP
        try {
            result.backends = engine::desktop::makeDesktopBackends(options);
            return result;
        } catch (const std::exception& e) {
            result.note =
                std::string("No window could be opened (") + e.what() + "); running headless.";
        }
#else
        result.note = "This build has no window back-end; running headless.";
#endif
        options.headless = true;
    }
    result.backends = engine::Backends::headless();
    return result;
}

void registerScenes(engine::Engine& engine) {
    registerGameScenes(engine);
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().add("SdkDemo", buildSdkDemoScene);
}

void applyPhoneMode(engine::Engine& engine) {
    engine::Application& app = engine.app();
    if (!app.isEditor) {
        app.platform = engine::RuntimePlatform::Android;
        app.isMobilePlatform = true;
        app.deviceModel = "Android phone (desktop phone mode)";
    }
    engine.input().setTouchEmulation(true);
}

// Starts QuorviSDK before the first scene. A start-up failure is logged and the game
// runs on: every facade call then fails with "QuorviSDK must be initialized before use.".
void startServices(engine::Engine& engine) {
    // A window run opens addresses in the desktop's browser; a headless one only logs them.
    if (!engine.app().headless) {
        engine.app().urlOpener = [](const std::string& address) {
            return engine::openInSystemBrowser(address);
        };
    }
    try {
        vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(engine);
    } catch (const std::exception& error) {
        engine.log().error(std::string("QuorviSDK start-up failed: ") + error.what());
    }
}

ScriptRunner::TapFunction tapFunction() {
    return [](engine::Engine& engine, std::string_view objectName) -> std::string {
        return engine.system<engine::UiSystem>().tap(objectName).value_or(std::string());
    };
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
