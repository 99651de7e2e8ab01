// Scene changes of the game flow, headless: from the menu into the largest level (the
// menu's next button after the loading panel), and restarting that level (the pause
// panel's restart). Only the frames that change scene are timed: the one that replaces
// the scene and the new scene's first frame (its start hooks). The loading panel's wait
// and the half second a restart waits are not part of the figure. Goal: each under
// 50 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "game/flow/fake_load_level.h"
#include "game/flow/load_level.h"
#include "game/game_scenes.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap.h"

namespace {

// One engine for the process: the SDK starts once per process.
engine::Engine& world() {
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::EngineOptions options;
        options.echoLog = false;
        options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
        auto e = std::make_unique<engine::Engine>(options);
        registerGameScenes(*e);
        vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
            quorvi_host::hostOf(*e), [&] { return adnetwork::DesktopNetwork::fromResources(*e); });
        return e;
    }();
    return *engine;
}

void open(engine::Engine& e, const std::string& scene) {
    e.scenes().loadScene(scene);
    e.step();
    e.step();
}

// The level whose scene has the most objects.
const std::string& largestLevel() {
    static const std::string largest = [] {
        engine::Engine& e = world();
        std::string best;
        std::size_t most = 0;
        for (const char* level : {"Level1", "Level2", "Level3"}) {
            open(e, level);
            if (e.objectCount() > most) {
                most = e.objectCount();
                best = level;
            }
        }
        return best;
    }();
    return largest;
}

// Seconds taken by the frame that replaces the scene of `before` (a component of it) and
// the frame after it; `change` starts the change (it may take frames before the scene
// is replaced).
template <class Change>
double timeSceneChange(engine::Engine& e, engine::Ref<engine::Component> before, Change change) {
    change();
    using Clock = std::chrono::steady_clock;
    // Twenty seconds of frames at the most (an advert may hold a restart's wait).
    for (int frame = 0; frame < 1200; ++frame) {
        const auto start = Clock::now();
        e.step();
        if (!before) {
            e.step();
            return std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    return -1;
}

// Records one timed change, or stops the benchmark when the scene never changed.
bool record(benchmark::State& state, double seconds) {
    if (seconds < 0) {
        state.SkipWithError("the scene did not change");
        return false;
    }
    state.SetIterationTime(seconds);
    return true;
}

void BM_MenuToLargestLevel(benchmark::State& state) {
    engine::Engine& e = world();
    const std::string& level = largestLevel();
    for (auto _ : state) {
        open(e, "Menu");
        auto* loader = e.findObjectOfType<FakeLoadLevel>();
        loader->StartLoad(e.scenes().buildIndexOf(level));
        loader->LoadFinish();  // the panel's wait is not timed
        if (!record(state, timeSceneChange(e, loader, [&] { loader->StartLevel(); }))) break;
    }
    state.SetLabel("menu -> " + level + " (" + std::to_string(e.objectCount()) + " objects)");
}
BENCHMARK(BM_MenuToLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RestartLargestLevel(benchmark::State& state) {
    engine::Engine& e = world();
    const std::string& level = largestLevel();
    open(e, level);
    for (auto _ : state) {
        auto* loader = e.findObjectOfType<LoadLevel>();
        if (loader == nullptr) {
            state.SkipWithError("the level has no LoadLevel");
            break;
        }
        // The half second of game time before the reload runs untimed: only the frame
        // in which the old level goes and the new one's first frame count.
        if (!record(state, timeSceneChange(e, loader, [&] { loader->Restart(); }))) break;
    }
    state.SetLabel("restart " + level + " (" + std::to_string(e.objectCount()) + " objects)");
}
BENCHMARK(BM_RestartLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
