#pragma once
// What the executable plugs into the engine: back-ends (headless, or the desktop
// window when it is built in), the scene list, the SDK start-up, the script's
// button taps and the last frame's screenshot.

#include <filesystem>
#include <optional>
#include <string>

#include "apps/app/script_runner.h"
#include "engine/scene/engine.h"

namespace boomtown {

struct AppBackends {
    engine::Backends backends;
    // Set when the run cannot go on: a window was asked for (no --headless) and none
    // could be opened. Names the cause and suggests --headless.
    std::string error;
};

// `fitWorkArea`: a window larger than the monitor's work area is scaled down to fit it,
// keeping its aspect (phone mode's default portrait window).
AppBackends makeBackends(engine::EngineOptions& options,
                         const std::optional<std::filesystem::path>& screenshot,
                         bool fitWorkArea = false);
void registerScenes(engine::Engine& engine);
// Phone mode (--phone): outside the editor the engine reports Android and a mobile
// platform; the mouse acts as finger 0 (touch emulation).
void applyPhoneMode(engine::Engine& engine);
// Starts QuorviSDK on the engine's SDK host (an engine system, kits/quorvi_host).
void startServices(engine::Engine& engine);
ScriptRunner::TapFunction tapFunction();
void finishRun(engine::Engine& engine, const std::optional<std::filesystem::path>& screenshot);

}  // namespace boomtown
