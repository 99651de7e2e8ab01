#pragma once
// The end of a benchmark main that registers its benchmarks by hand (to hand them the
// engine it made): reads Google Benchmark's options and runs what they select.
//
//   benchmark::RegisterBenchmark("BM_Frame", ...);
//   return benchsupport::runBenchmarks(argc, argv);

#include <benchmark/benchmark.h>

namespace benchsupport {

inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
