// The destruction levels under load, headless (simulation and game, no drawing), with
// the real SDK started once for the whole run.
//
//   build/bin/bench_game_levels
//
// BM_LargestLevelFrameDuringBlasts   the long hall (Level3, over 1,000 parts): every
//     1.5 seconds of game time the biggest bomb explodes at the next point along the
//     hall, freeing and throwing the parts around it; each iteration is one whole
//     frame (engine.step()). When the last blast has settled the level is reloaded
//     (untimed) and the blasts begin again. Counters: median_ms, p99_ms (goal: p99
//     under 8 ms), max_ms.
// BM_BlastOver1000FrozenParts   one blast of the free bomb over a block of 1,000
//     frozen parts built from level data, all inside the blast: the bomb's Explode
//     (overlap sphere, freeing, blackening, scoring, pushing) and the next physics
//     step, in which the freed parts meet their new neighbours (the new pairs).
//     Counters: blast_us (Explode alone), step_us (the step with the new pairs),
//     total_us (goal: under 1,000 µs), freed.
// BM_BlastInLargestLevel/kind   the same in the long hall itself, low in its middle,
//     with the free bomb (kind 0, radius 5) and the biggest (kind 4, radius 11): the
//     realistic blast, parts resting on each other. us_per_freed: total_us per freed
//     part, the next step's new pairs included (goal for kind 4: under 2 µs).
// BM_BuildLargestLevel   building the long hall from its file over an empty scene
//     (the building half of a restart).
// BM_RestartFreedLargestLevel   restarting the long hall after every part was freed
//     and has fallen: the frame that unloads the scene and builds it again from its
//     file, at time scale 0 so that it steps no physics of the old pile (the
//     restart's own work; goal: under 10 ms). Counter: parts.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/blast_chain.h"
#include "bench/support/frozen_cube_scene.h"
#include "bench/support/percentile.h"
#include "bench/support/run_benchmarks.h"
#include "bench/support/scene_steps.h"
#include "bench/support/sdk_engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_scene.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/rigidbody_counter.h"
#include "game/destruction/score_control.h"

namespace {

using benchsupport::BlastChain;
using benchsupport::frames;
using benchsupport::load;
using benchsupport::percentile;
using engine::Vec3;
using Clock = std::chrono::steady_clock;

double elapsedMs(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void largestLevelFrameDuringBlasts(benchmark::State& state, engine::Engine& engine) {
    load(engine, "Level3");
    std::vector<double> times;
    int frame = 0;
    for (auto _ : state) {
        if (frame == BlastChain::frames) {
            state.PauseTiming();
            load(engine, "Level3");
            frame = 0;
            state.ResumeTiming();
        }
        auto start = Clock::now();
        BlastChain::play(engine, frame);
        engine.step();
        times.push_back(elapsedMs(start, Clock::now()));
        ++frame;
    }
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
}

// A 10 x 10 x 10 block of frozen parts, all within the free bomb's blast.
void buildBlockScene(engine::Engine& engine) {
    benchsupport::buildCubeScene(engine, 10);
}

// One blast of bomb kind `kind` at `where` in `scene`, timed per iteration: Explode,
// then the next physics step, in which the freed parts meet their new neighbours.
void timeBlast(benchmark::State& state, engine::Engine& engine, const char* scene, int kind,
               Vec3 where) {
    double blastUs = 0, stepUs = 0;
    int freed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load(engine, scene);
        auto* items = engine.findObjectOfType<ItemsControl>();
        engine::GameObject& bomb = engine.instantiate(
            *items->allBomb[static_cast<std::size_t>(kind)], where, engine::Quat(1, 0, 0, 0));
        auto* blast = bomb.getComponent<ExplosionCol>();
        // One frame for the bomb's start (it finds the shaker and the score controller
        // then, as a bought bomb does long before it explodes).
        engine.step();
        auto& physics = engine.system<engine::PhysicsWorld>();
        physics.flush();
        state.ResumeTiming();

        auto t0 = Clock::now();
        blast->Explode();
        auto t1 = Clock::now();
        physics.fixedStep(engine.time().fixedDeltaTime);
        auto t2 = Clock::now();

        state.PauseTiming();
        blastUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        stepUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
        freed = engine.findObjectOfType<ScoreControl>()->CurrentBuild();
        state.ResumeTiming();
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["blast_us"] = blastUs / n;
    state.counters["step_us"] = stepUs / n;
    state.counters["total_us"] = (blastUs + stepUs) / n;
    state.counters["freed"] = freed;
    if (freed > 0) state.counters["us_per_freed"] = (blastUs + stepUs) / n / freed;
}

void restartFreedLargestLevel(benchmark::State& state, engine::Engine& engine) {
    int parts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load(engine, "Level3");
        parts = 0;
        for (auto* body : engine.findObjectsOfType<engine::Rigidbody>()) {
            if (body->gameObject().getComponent<ObjectHit>() == nullptr) continue;
            body->setKinematic(false);
            ++parts;
        }
        // Let everything fall and pile up, as after the last blast.
        frames(engine, 120);
        engine.scenes().loadScene("Level3");
        // The restart's own work only: time stands still for the timed frame, so that
        // it runs no physics step of the old pile.
        engine.time().timeScale = 0;
        state.ResumeTiming();
        engine.step();  // unloads the freed level and builds it again
        state.PauseTiming();
        engine.time().timeScale = 1;
        state.ResumeTiming();
    }
    state.counters["parts"] = parts;
}

// The share of a restart that building takes: loading the long hall over an empty
// scene.
void buildLargestLevel(benchmark::State& state, engine::Engine& engine) {
    for (auto _ : state) {
        state.PauseTiming();
        load(engine, "Empty");
        engine.scenes().loadScene("Level3");
        state.ResumeTiming();
        engine.step();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<engine::Engine> made = benchsupport::engineWithSdk();
    engine::Engine& engine = *made;
    engine.scenes().add("Level3", [](engine::Engine& e) { buildLevelScene(e, 3); });
    engine.scenes().add("Block", buildBlockScene);
    engine.scenes().add("Empty", [](engine::Engine&) {});

    benchmark::RegisterBenchmark(
        "BM_LargestLevelFrameDuringBlasts",
        [&](benchmark::State& s) { largestLevelFrameDuringBlasts(s, engine); })
        ->Iterations(1260)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "BM_BlastOver1000FrozenParts",
        [&](benchmark::State& s) { timeBlast(s, engine, "Block", 0, Vec3(0, 2.25f, 10)); })
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BlastInLargestLevel",
                                 [&](benchmark::State& s) {
                                     timeBlast(s, engine, "Level3", static_cast<int>(s.range(0)),
                                               Vec3(0, 1.5f, 20));
                                 })
        ->Arg(0)
        ->Arg(4)
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RestartFreedLargestLevel",
                                 [&](benchmark::State& s) { restartFreedLargestLevel(s, engine); })
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BuildLargestLevel",
                                 [&](benchmark::State& s) { buildLargestLevel(s, engine); })
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    return benchsupport::runBenchmarks(argc, argv);
}
