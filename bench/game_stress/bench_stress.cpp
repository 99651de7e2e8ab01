// The stress level's city block at 1k, 5k, 10k and 20k parts, headless (simulation
// and game, no drawing), with the real SDK started once for the whole run:
//
//   taskset -c N build/bin/bench_game_stress
//
// BM_StressBlock/parts   per block size (the third level's hall repeated, see
//     game/destruction/stress_level.h; the `parts` counter is the real count):
//     first_frame_ms   loading the scene and its first frame (the engine.step()
//                      that ends with the scene change, and the next one);
//     rest_median_ms   a frame with nothing moving (median of 120, after 60 to settle);
//     blast_median_ms, blast_p99_ms   the frames of a chain of six biggest bombs
//                      going off 1.5 s apart along the first hall, as the level
//                      benchmark's chain, each frame engine.step() (goal at 20k:
//                      p99 under 16.7 ms; at 10k under 8 ms);
//     peak_rss_mb      the process's peak resident memory after this size (sizes
//                      run from small to large, so it is this size's peak).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/blast_chain.h"
#include "bench/support/percentile.h"
#include "bench/support/run_benchmarks.h"
#include "bench/support/sdk_engine.h"
#include "engine/scene/engine.h"
#include "game/destruction/score_control.h"
#include "game/destruction/stress_level.h"

namespace {

using benchsupport::BlastChain;
using benchsupport::percentile;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void stressBlock(benchmark::State& state, engine::Engine& engine) {
    const int parts = static_cast<int>(state.range(0));
    const std::string scene = "Stress" + std::to_string(parts);
    engine.scenes().add(scene, [parts](engine::Engine& e) { buildStressScene(e, parts); });
    std::vector<double> first, rest, blast;
    int builtParts = 0;
    for (auto _ : state) {
        engine.scenes().loadScene("Empty");
        engine.step();
        engine.scenes().loadScene(scene);
        auto t = Clock::now();
        engine.step();  // builds the scene at its end
        engine.step();  // the scene's first frame
        first.push_back(msSince(t));
        for (int i = 0; i < 60; ++i) engine.step();
        builtParts = engine.findObjectOfType<ScoreControl>()->AllBuild;
        for (int i = 0; i < 120; ++i) {
            t = Clock::now();
            engine.step();
            rest.push_back(msSince(t));
        }
        for (int frame = 0; frame < BlastChain::frames; ++frame) {
            t = Clock::now();
            BlastChain::play(engine, frame);
            engine.step();
            blast.push_back(msSince(t));
        }
    }
    state.counters["parts"] = builtParts;
    state.counters["first_frame_ms"] = percentile(first, 0.5);
    state.counters["rest_median_ms"] = percentile(rest, 0.5);
    state.counters["blast_median_ms"] = percentile(blast, 0.5);
    state.counters["blast_p99_ms"] = percentile(blast, 0.99);
    state.counters["peak_rss_mb"] = peakRssMb();
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<engine::Engine> made = benchsupport::engineWithSdk();
    engine::Engine& engine = *made;
    engine.scenes().add("Empty", [](engine::Engine&) {});
    benchmark::RegisterBenchmark("BM_StressBlock",
                                 [&](benchmark::State& s) { stressBlock(s, engine); })
        ->Arg(1000)
        ->Arg(5000)
        ->Arg(10000)
        ->Arg(20000)
        ->ArgName("parts")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return benchsupport::runBenchmarks(argc, argv);
}
