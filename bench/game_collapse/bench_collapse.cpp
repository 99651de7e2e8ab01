// Buildings that collapse: building the support graph, and the collapse work of one
// blast, headless, with the real SDK started once for the whole run.
//
//   build/bin/bench_game_collapse
//
// BM_BuildSupportGraph/level   making the support graph of a level's building as the
//     level does once it is loaded (BuildingCollapse coming to life: collecting the
//     frozen parts and the static boxes, finding the links and the anchors). Level 0
//     is the 21,320-part grid of long halls (hallGrid, the stress level's generator). Goal for
//     Level 3: under 5 ms. Counters: parts, links.
// BM_BuildTownGraphs   making the support graphs of the sandbox town's houses again, as
//     loading the town does (the first-frame benchmark's layout of 1,000 placed objects:
//     400 houses on one plate). Counters: houses, parts, links (all houses together).
// BM_CollapseAfterBlast/scene/kind/place   one blast of bomb kind `kind` (0 the free
//     bomb, 4 the biggest) low in the middle of a hall (place 0) or at the foot of its
//     east wall (place 1), then the collapse it sets off: the
//     settle delay is cut short and the parts left unsupported are freed at once.
//     Scene 3 is Level 3, scene 0 the 21,320-part grid (the blast in its middle hall).
//     Each iteration loads the scene twice: once with the collapse and once with it
//     removed, for the same blast without it. Counters:
//       blast_us        Explode with the collapse (the parts tell it they were freed)
//       plain_blast_us  the same Explode with no collapse in the scene
//       settle_us       finding what lost its support and freeing it
//       collapse_us     what the collapse adds to the blast: the difference of the two
//                       blasts plus the settling (goals: Level 3 under 200 µs, the
//                       grid under 2,000 µs)
//       fallen          parts the collapse freed; visited  parts its search looked at

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/run_benchmarks.h"
#include "bench/support/scene_steps.h"
#include "bench/support/sdk_engine.h"
#include "bench/support/town_layout.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "game/construction/buildings_file.h"
#include "game/construction/sandbox_scene.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/level_bomb_cache.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_scene.h"
#include "game/destruction/score_control.h"
#include "game/destruction/stress_level.h"

namespace {

// The long hall's footprint (14.3 m wide, 40 m long): copies this far apart along x and
// z meet wall to wall, so a 5 x 4 grid of them is one building of 21,320 parts.
constexpr float kHallPitchX = 14.32f;
constexpr float kHallPitchZ = 40.02f;

using benchsupport::load;
using engine::Vec3;
using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

std::string sceneName(long long level) {
    return level == 0 ? "Grid" : "Level" + std::to_string(level);
}

// The grid's world: the halls, the ground, the player, and a score controller for
// the points of what falls.
void buildGridScene(engine::Engine& engine, const LevelData& grid) {
    buildLevelWorld(engine, grid);
    engine.createObject("ScoreControl").addComponent<ScoreControl>().AllBuild = 1 << 30;
}

void buildSupportGraph(benchmark::State& state, engine::Engine& engine) {
    load(engine, sceneName(state.range(0)));
    engine::GameObject& root = engine.findObjectOfType<BuildingCollapse>()->gameObject();
    int parts = 0;
    std::size_t links = 0;
    for (auto _ : state) {
        BuildingCollapse& collapse = root.addComponent<BuildingCollapse>();
        state.PauseTiming();
        parts = collapse.graph().size();
        links = collapse.graph().linkCount();
        engine.destroy(collapse);
        engine.step();
        state.ResumeTiming();
    }
    state.counters["parts"] = parts;
    state.counters["links"] = static_cast<double>(links);
}

namespace fs = std::filesystem;

// The town as the sandbox loads it: its layout file in the working folder.
void buildTownGraphs(benchmark::State& state, engine::Engine& engine) {
    const fs::path folder =
        fs::temp_directory_path() / ("bench-town-" + std::to_string(static_cast<long>(::getpid())));
    fs::create_directories(folder);
    saveBuildingsFile(folder / "buildings.json", benchsupport::townLayout(1000));
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    load(engine, "Town");
    fs::current_path(before);
    fs::remove_all(folder);

    std::vector<engine::GameObject*> houses;
    for (BuildingCollapse* collapse : engine.findObjectsOfType<BuildingCollapse>())
        houses.push_back(&collapse->gameObject());
    std::vector<BuildingCollapse*> made(houses.size());
    int parts = 0;
    std::size_t links = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < houses.size(); ++i)
            made[i] = &houses[i]->addComponent<BuildingCollapse>();
        state.PauseTiming();
        parts = 0;
        links = 0;
        for (BuildingCollapse* collapse : made) {
            parts += collapse->graph().size();
            links += collapse->graph().linkCount();
            engine.destroy(*collapse);
        }
        engine.step();
        state.ResumeTiming();
    }
    state.counters["houses"] = static_cast<double>(houses.size());
    state.counters["parts"] = parts;
    state.counters["links"] = static_cast<double>(links);
}

struct BlastCost {
    double blastUs = 0;
    double settleUs = 0;
    int fallen = 0;
    std::size_t visited = 0;
};

// Loads the scene and sets off one blast at `where`, with or without the collapse.
BlastCost blastOnce(engine::Engine& engine, const std::string& scene, const BombKind& kind,
                    int index, Vec3 where, bool withCollapse) {
    load(engine, scene);
    BuildingCollapse* collapse = engine.findObjectOfType<BuildingCollapse>();
    if (!withCollapse) {
        engine.destroy(*collapse);
        collapse = nullptr;
    }
    engine::GameObject& bomb = engine.instantiate(engine.system<LevelBombCache>().bomb(kind, index),
                                                  where, engine::Quat(1, 0, 0, 0));
    auto* blast = bomb.getComponent<ExplosionCol>();
    // The bomb's start, as a bought bomb has long before it explodes.
    engine.step();
    engine.system<engine::PhysicsWorld>().flush();

    BlastCost cost;
    auto t0 = Clock::now();
    blast->Explode();
    auto t1 = Clock::now();
    cost.blastUs = microseconds(t0, t1);
    if (collapse != nullptr) {
        const int before = collapse->collapsedParts();
        t0 = Clock::now();
        collapse->settlePending();
        t1 = Clock::now();
        cost.settleUs = microseconds(t0, t1);
        cost.fallen = collapse->collapsedParts() - before;
        cost.visited = collapse->graph().lastVisited();
    }
    return cost;
}

void collapseAfterBlast(benchmark::State& state, engine::Engine& engine, const LevelData& hall) {
    const std::string scene = sceneName(state.range(0));
    const int index = static_cast<int>(state.range(1));
    // Low in the middle of the hall, or at the foot of its east wall; in the grid, of
    // its middle hall.
    Vec3 where = state.range(2) == 0 ? Vec3(0, 1.5f, 20) : Vec3(7, 1, 20);
    if (state.range(0) == 0) where += Vec3(2 * kHallPitchX, 0, 2 * kHallPitchZ);
    const BombKind& kind = hall.settings.bombs[static_cast<std::size_t>(index)];
    BlastCost with, without;
    for (auto _ : state) {
        const BlastCost a = blastOnce(engine, scene, kind, index, where, true);
        const BlastCost b = blastOnce(engine, scene, kind, index, where, false);
        with.blastUs += a.blastUs;
        with.settleUs += a.settleUs;
        with.fallen = a.fallen;
        with.visited = a.visited;
        without.blastUs += b.blastUs;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["blast_us"] = with.blastUs / n;
    state.counters["plain_blast_us"] = without.blastUs / n;
    state.counters["settle_us"] = with.settleUs / n;
    state.counters["collapse_us"] = (with.blastUs - without.blastUs + with.settleUs) / n;
    state.counters["fallen"] = with.fallen;
    state.counters["visited"] = static_cast<double>(with.visited);
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<engine::Engine> made = benchsupport::engineWithSdk();
    engine::Engine& engine = *made;
    for (int level = 1; level <= 3; ++level) {
        engine.scenes().add(sceneName(level),
                            [level](engine::Engine& e) { buildLevelScene(e, level); });
    }
    const LevelData hall = loadLevelFile(engine, 3).level;
    const LevelData grid = hallGrid(hall, 20, 5, engine::Vec2(kHallPitchX, kHallPitchZ));
    engine.scenes().add("Grid", [&grid](engine::Engine& e) { buildGridScene(e, grid); });
    engine.scenes().add("Town", buildSandboxScene);

    benchmark::RegisterBenchmark("BM_BuildSupportGraph",
                                 [&](benchmark::State& s) { buildSupportGraph(s, engine); })
        ->DenseRange(0, 3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BuildTownGraphs", [&](benchmark::State& s) {
        buildTownGraphs(s, engine);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CollapseAfterBlast",
                                 [&](benchmark::State& s) { collapseAfterBlast(s, engine, hall); })
        ->Args({3, 0, 0})
        ->Args({3, 4, 0})
        ->Args({3, 4, 1})
        ->Args({0, 0, 0})
        ->Args({0, 4, 0})
        ->Args({0, 4, 1})
        ->Iterations(10)
        ->Unit(benchmark::kMicrosecond);

    return benchsupport::runBenchmarks(argc, argv);
}
