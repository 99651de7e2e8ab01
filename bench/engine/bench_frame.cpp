// Frame dispatch and spawning costs of the engine core.
//
//   build/bin/bench_engine
//
// BM_FrameDispatch reports ns per component per frame for objects with one updating
// component each, and the heap allocations per frame in steady state (goal: none).
// BM_SpawnAndDestroy reports the cost per copy of spawning and destroying copies of
// a ten-object template.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/scene/engine.h"

namespace {
std::atomic<long long> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Spinner : public engine::Cloneable<Spinner> {
  public:
    float angle = 0;

  protected:
    void update() override { angle += 1.0f; }
};

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

void BM_FrameDispatch(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine(quiet());
    for (int i = 0; i < count; ++i) engine.createObject("Spinner").addComponent<Spinner>();
    for (int i = 0; i < 3; ++i) engine.step();  // starts done, vectors at their size
    long long before = gAllocations.load();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) engine.step();
    double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    long long allocations = gAllocations.load() - before;
    state.counters["ns_per_component"] =
        ns / (static_cast<double>(count) * static_cast<double>(state.iterations()));
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SpawnAndDestroy(benchmark::State& state) {
    engine::Engine engine(quiet());
    engine::GameObject& templ = engine.createTemplate("House");
    for (int i = 0; i < 9; ++i) {
        engine.createObject("Part", &templ).addComponent<Spinner>();
    }
    templ.addComponent<Spinner>();
    const int copies = 1000;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < copies; ++i) engine.destroy(engine.instantiate(templ));
        engine.step();
    }
    double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["us_per_copy"] = us / (copies * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
