#pragma once
// The engine the game's benchmarks run in: headless, its log kept quiet, with the real
// SDK started on it (the desktop test network for adverts), as the game starts it. The
// SDK starts once per process, so a benchmark binary makes one and keeps it for its
// whole run.
//
//   std::unique_ptr<engine::Engine> engine = benchsupport::engineWithSdk();
//   engine->scenes().add("Level3", ...);

#include <memory>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap.h"

namespace benchsupport {

inline std::unique_ptr<engine::Engine> engineWithSdk() {
    engine::EngineOptions options;
    options.echoLog = false;
    auto made = std::make_unique<engine::Engine>(options);
    engine::Engine* engine = made.get();
    vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
        quorvi_host::hostOf(*engine),
        [engine] { return adnetwork::DesktopNetwork::fromResources(*engine); });
    return made;
}

}  // namespace benchsupport
