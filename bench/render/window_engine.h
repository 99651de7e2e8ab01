#pragma once
// An engine with the real desktop back-ends in a 1280 x 720 window, for the renderer's
// benchmark and picture gallery: no vsync, no frame cap, no audio, a simulated clock
// of 1/60 s a frame (so runs repeat exactly). Returns nullptr, with a line on stderr
// naming `program`, when no window can be opened (run it under xvfb-run).

#include <iostream>
#include <memory>
#include <string>

#include "engine/backends/desktop.h"
#include "engine/scene/engine.h"

namespace render_bench {

inline std::unique_ptr<engine::Engine> makeWindowEngine(const std::string& program) {
    engine::EngineOptions options;
    options.width = 1280;
    options.height = 720;
    options.echoLog = false;
    engine::desktop::DesktopOptions desktop;
    desktop.vsync = false;
    desktop.capFrameRate = false;
    desktop.audio = false;
    try {
        auto backends = engine::desktop::makeDesktopBackends(options, desktop);
        backends.clock = std::make_unique<engine::SimulatedClock>(1.0 / 60.0);
        return std::make_unique<engine::Engine>(options, std::move(backends));
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << " (run it under xvfb-run)\n";
        return nullptr;
    }
}

}  // namespace render_bench
