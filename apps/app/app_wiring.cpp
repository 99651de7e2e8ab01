#include "apps/app/app_wiring.h"

#include <exception>
#include <string>

#include "engine/app/system_browser.h"
#include "engine/ui/ui_system.h"
#include "game/demo/demo_scene.h"
#include "game/destruction/stress_level.h"
#include "game/game_scenes.h"
#include "game/samples/sdk_demo_scene.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap.h"

#ifdef BOOMTOWN_HAS_DESKTOP
#include "engine/backends/desktop.h"
#endif

namespace boomtown {

AppBackends makeBackends(engine::EngineOptions& options,
                         const std::optional<std::filesystem::path>&, bool fitWorkArea) {
    AppBackends result;
    if (!options.headless) {
#ifdef BOOMTOWN_HAS_DESKTOP
        try {
            engine::desktop::DesktopOptions desktop;
            desktop.fitWorkArea = fitWorkArea;
            result.backends = engine::desktop::makeDesktopBackends(options, desktop);
        } catch (const std::exception& e) {
            result.error = std::string("no window could be opened (") + e.what() +
                           "); to run without a window, start with --headless.";
        }
#else
        result.error = "this build has no window back-end; start with --headless.";
#endif
        return result;
    }
    result.backends = engine::Backends::headless();
    return result;
}

void registerScenes(engine::Engine& engine) {
    registerGameScenes(engine);
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().add("SdkDemo", buildSdkDemoScene);
    // The generated city block of kStressDefaultParts parts (not in the menu).
    engine.scenes().add(kStressSceneName, [](engine::Engine& e) { buildStressScene(e); });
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
        vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
            engine.system<quorvi_host::EngineHost>(),
            [&engine] { return adnetwork::DesktopNetwork::fromResources(engine); });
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
