// Saving and loading a sandbox layout of 1,000 objects (goal: each under 10 ms).
//   Save    the text made and written atomically (temporary file, fsync, rename, folder fsync)
//   Load    the file read and parsed into records
//   Format / Parse   the text alone, without the disk
//   SandboxFirstFrame/objects   the sandbox scene "Game" loaded as the game loads it,
//           over a data folder whose buildings.json holds that many placed objects
//           (0: no file), as the game does it; timed: the frame that ends with the
//           scene change, the scene's first frame (whose start hooks read the file and
//           build every object) and the next (whose physics step enters them into the
//           physics world). Counters: first_frame_ms, the first two (until the first
//           frame with the town is drawn; goal for 1,000: under 60 ms);
//           next_frame_ms, the third.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/support/town_layout.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/construction/buildings_file.h"
#include "game/construction/sandbox_scene.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    // The process id keeps benchmark runs going on at the same time out of each other's folders.
    fs::path path = fs::temp_directory_path() /
                    ("bench-buildings-" + std::to_string(static_cast<long>(::getpid())));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

constexpr int kObjects = 1000;

void BM_SaveLayout(benchmark::State& state) {
    Folder folder;
    const BuildingDataList town = benchsupport::townLayout(kObjects);
    const fs::path file = folder.path / "buildings.json";
    for (auto _ : state) {
        if (auto error = saveBuildingsFile(file, town)) state.SkipWithError(error->c_str());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond);

void BM_LoadLayout(benchmark::State& state) {
    Folder folder;
    const fs::path file = folder.path / "buildings.json";
    saveBuildingsFile(file, benchsupport::townLayout(kObjects));
    engine::Log log;
    log.setEcho(false);
    for (auto _ : state) {
        BuildingsLoad loaded = loadBuildingsFile(file, log);
        if (loaded.list.buildings.size() != kObjects) state.SkipWithError("layout not loaded");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMillisecond);

void BM_FormatLayout(benchmark::State& state) {
    const BuildingDataList town = benchsupport::townLayout(kObjects);
    for (auto _ : state) benchmark::DoNotOptimize(formatBuildings(town));
}
BENCHMARK(BM_FormatLayout)->Unit(benchmark::kMillisecond);

void BM_ParseLayout(benchmark::State& state) {
    const std::string text = formatBuildings(benchsupport::townLayout(kObjects));
    for (auto _ : state) benchmark::DoNotOptimize(parseBuildings(text));
}
BENCHMARK(BM_ParseLayout)->Unit(benchmark::kMillisecond);

void BM_SandboxFirstFrame(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    Folder folder;
    if (objects > 0)
        saveBuildingsFile(folder.path / "buildings.json", benchsupport::townLayout(objects));
    // The sandbox keeps its layout in the working folder, as the game runs in its data
    // folder.
    const fs::path before = fs::current_path();
    fs::current_path(folder.path);
    engine::EngineOptions options;
    options.echoLog = false;
    options.dataDirectory = folder.path;
    engine::Engine engine(options);
    engine.scenes().add("Empty", [](engine::Engine&) {});
    engine.scenes().add("Game", buildSandboxScene);
    double firstMs = 0, nextMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().loadScene("Empty");
        engine.step();
        engine.scenes().loadScene("Game");
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        engine.step();  // ends with the scene change: the sandbox is built
        engine.step();  // its first frame, whose start hooks read the layout file and
                        // place its objects
        const auto t1 = std::chrono::steady_clock::now();
        engine.step();  // the next, whose physics step puts them into the physics world
        const auto t2 = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        nextMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstMs / n;
    state.counters["next_frame_ms"] = nextMs / n;
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    fs::current_path(before);
}
BENCHMARK(BM_SandboxFirstFrame)
    ->Arg(0)
    ->Arg(1000)
    ->ArgName("objects")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
