// A blast's costs taken apart, headless, for finding where the time goes:
//
//   build/bin/bench_game_blast
//   valgrind --tool=callgrind --toggle-collect='*stepAfterBlast*' build/bin/bench_game_blast
//
// BM_Explode          ExplosionCol::Explode over a 10 x 10 x 10 block of frozen parts
//                     (freeing, blackening, scoring and pushing all 1,000), by a bomb
//                     that has had its first frame, as every bomb in play has.
// BM_StepAfterBlast   the physics step right after it, in which the freed parts meet
//                     their new neighbours.
// BM_BlastWithNextStep   both together, as one blast costs the frame it goes off in
//                     (goal: under 1,000 µs); five repetitions, reported as their mean,
//                     median and spread. On a quiet core:
//                       taskset -c N build/bin/bench_game_blast --benchmark_filter=NextStep
// BM_UnloadFreedParts/side   unloading a scene of side^3 parts, all freed and fallen
//                     into a pile (the first half of a restart), in a frame without a
//                     physics step.
// The blast and the step are split into functions of their own (explodeBlock,
// stepAfterBlast, unloadScene) so that a profiler can collect just them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/frozen_cube_scene.h"
#include "bench/support/run_benchmarks.h"
#include "bench/support/scene_steps.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/rigidbody_counter.h"
#include "game/destruction/score_control.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

using benchsupport::buildCubeScene;
using benchsupport::frames;

// The free bomb, spawned in the middle of the block, ready to go off.
ExplosionCol& armedBomb(engine::Engine& engine) {
    engine.scenes().loadScene("Cube10");
    frames(engine, 3);
    auto* items = engine.findObjectOfType<ItemsControl>();
    engine::GameObject& bomb =
        engine.instantiate(*items->allBomb[0], Vec3(0, 2.25f, 10), engine::Quat(1, 0, 0, 0));
    // A bomb in play has had its first frame, whose start hook found the score and the
    // camera shaker, long before it goes off: one frame at time scale 0 (no physics
    // step) gives it that.
    engine.time().timeScale = 0;
    engine.step();
    engine.time().timeScale = 1;
    engine.system<engine::PhysicsWorld>().flush();
    return *bomb.getComponent<ExplosionCol>();
}

[[gnu::noinline]] void explodeBlock(ExplosionCol& bomb) {
    bomb.Explode();
}

[[gnu::noinline]] void stepAfterBlast(engine::Engine& engine) {
    engine.system<engine::PhysicsWorld>().fixedStep(engine.time().fixedDeltaTime);
}

[[gnu::noinline]] void unloadScene(engine::Engine& engine) {
    engine.scenes().loadScene("Empty");
    engine.step();
}

// What an iteration of a blast benchmark times.
enum class Timed { Explode, Step, Both };

void blast(benchmark::State& state, engine::Engine& engine, Timed timed) {
    for (auto _ : state) {
        state.PauseTiming();
        ExplosionCol& bomb = armedBomb(engine);
        if (timed != Timed::Step) state.ResumeTiming();
        explodeBlock(bomb);
        if (timed == Timed::Explode) continue;
        if (timed == Timed::Step) state.ResumeTiming();
        stepAfterBlast(engine);
    }
}

void unloadFreed(benchmark::State& state, engine::Engine& engine) {
    const int side = static_cast<int>(state.range(0));
    const std::string scene = "Cube" + std::to_string(side);
    int parts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().loadScene(scene);
        frames(engine, 3);
        parts = 0;
        for (auto* body : engine.findObjectsOfType<engine::Rigidbody>()) {
            if (body->gameObject().getComponent<ObjectHit>() == nullptr) continue;
            body->setKinematic(false);
            ++parts;
        }
        frames(engine, 90);  // fallen into a pile, many still in touch
        // Time stands still for the unloading frame, so that it runs no physics step.
        engine.time().timeScale = 0;
        state.ResumeTiming();
        unloadScene(engine);
        state.PauseTiming();
        engine.time().timeScale = 1;
        state.ResumeTiming();
    }
    state.counters["parts"] = parts;
}

}  // namespace

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.echoLog = false;
    engine::Engine engine(options);
    for (int side : {10, 17}) {
        engine.scenes().add("Cube" + std::to_string(side),
                            [side](engine::Engine& e) { buildCubeScene(e, side); });
    }
    engine.scenes().add("Empty", [](engine::Engine&) {});

    benchmark::RegisterBenchmark("BM_Explode",
                                 [&](benchmark::State& s) { blast(s, engine, Timed::Explode); })
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_StepAfterBlast",
                                 [&](benchmark::State& s) { blast(s, engine, Timed::Step); })
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BlastWithNextStep",
                                 [&](benchmark::State& s) { blast(s, engine, Timed::Both); })
        ->Iterations(20)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_UnloadFreedParts",
                                 [&](benchmark::State& s) { unloadFreed(s, engine); })
        ->Arg(10)
        ->Arg(17)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    return benchsupport::runBenchmarks(argc, argv);
}
