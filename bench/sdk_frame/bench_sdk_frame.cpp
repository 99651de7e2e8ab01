// The SDK's per-frame path, one headless engine frame per iteration:
//
//   BM_FrameDispatcher/N  the frame-event dispatcher with N handlers on each of
//                         LateTick and GuiPass (each adds to a counter)
//   BM_FrameOverlay       the whole SDK started from the shipped settings: the
//                         overlay lays itself out after every frame and draws its
//                         stack in the GUI pass
//   BM_FrameBare          the same engine frame without the SDK, for reference
//
// The source builds both with the SDK on its host interfaces (kits/quorvi_host) and
// with the SDK of before the host, which took the engine itself: compare.sh runs two
// such builds one after the other and prints each figure's ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/core/event_dispatcher.h"

#if __has_include("kits/quorvi_host/engine_host.h")
#include "kits/quorvi_host/engine_host.h"
#define SDK_ON_HOST 1
#else
#define SDK_ON_HOST 0
#endif

namespace {

using vendrik::QuorviGames::CoreModules::EventDispatcher;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.echoLog = false;
    options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
    return options;
}

std::unique_ptr<EventDispatcher> MakeDispatcher(engine::Engine& engine) {
#if SDK_ON_HOST
    return std::make_unique<EventDispatcher>(quorvi_host::hostOf(engine).FrameEvents());
#else
    return std::make_unique<EventDispatcher>(engine);
#endif
}

void BM_FrameBare(benchmark::State& state) {
    engine::Engine engine(Options());
    engine.step();
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_FrameBare);

void BM_FrameDispatcher(benchmark::State& state) {
    engine::Engine engine(Options());
    std::unique_ptr<EventDispatcher> dispatcher = MakeDispatcher(engine);
    std::int64_t calls = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        dispatcher->AddLateTick([&calls] { ++calls; });
        dispatcher->AddGuiPass([&calls] { ++calls; });
    }
    engine.step();
    for (auto _ : state) engine.step();
    benchmark::DoNotOptimize(calls);
    state.counters["handler_calls_per_frame"] = benchmark::Counter(
        static_cast<double>(calls) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_FrameDispatcher)->Arg(1)->Arg(8);

// The SDK can start once per process (the facade is never destroyed): one engine for
// every run of this benchmark.
engine::Engine& SdkEngine() {
    static engine::Engine* engine = [] {
        auto* made = new engine::Engine(Options());
#if SDK_ON_HOST
        vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
            quorvi_host::hostOf(*made),
            [made] { return adnetwork::DesktopNetwork::fromResources(*made); });
#else
        vendrik::QuorviGames::FactoryModules::Bootstrap::Initialize(
            *made, adnetwork::DesktopNetwork::fromResources);
#endif
        made->step();
        return made;
    }();
    return *engine;
}

void BM_FrameOverlay(benchmark::State& state) {
    engine::Engine& engine = SdkEngine();
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_FrameOverlay);

}  // namespace

BENCHMARK_MAIN();
