// SDK start-up time with the shipped assets.
//
// BM_BootstrapInitialize: the real entry point, from the call to the moment the facade
// logs "Broadcasting constructor success." (right before it publishes
// RootMasterEvent.constructorSuccess). The facade exists once per process, so this runs
// one iteration. BM_StartupWork repeats the same work without the static facade:
// settings loads, overrides, the factory and every operation in the facade's order
// (the start-up sequence itself, without the facade's log lines and registry).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/bootstrap_factory.h"
#include "sdk/bootstrap/bootstrap_order.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/runtime_settings.h"

namespace {

using namespace vendrik::QuorviGames;
using Clock = std::chrono::steady_clock;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.echoLog = false;
    options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
    return options;
}

void BM_BootstrapInitialize(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine(Options());
        std::optional<Clock::time_point> success;
        engine.log().addSink([&success](const engine::LogLine& line) {
            if (line.text == "QuorviSDK: Broadcasting constructor success.") success = Clock::now();
        });
        const Clock::time_point start = Clock::now();
        FactoryModules::Bootstrap::Initialize(quorvi_host::hostOf(engine), [&] {
            return adnetwork::DesktopNetwork::fromResources(engine);
        });
        if (!success) {
            state.SkipWithError("no constructor success");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*success - start).count());
    }
}
// The facade starts once per process: one iteration and one repetition, whatever
// --benchmark_repetitions asks (BM_StartupWork repeats the same work).
BENCHMARK(BM_BootstrapInitialize)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_StartupWork(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options());
        state.ResumeTiming();
        CoreModules::BootstrapSettings settings =
            CoreModules::BootstrapSettings::Load(quorvi_host::hostOf(*engine).Resources());
        CoreModules::RuntimeSettings runtimeSettings =
            CoreModules::RuntimeSettings::Load(quorvi_host::hostOf(*engine).Resources());
        CoreInterfaces::IPlatformMapping& mapping =
            settings.GetPlatformMapping(Interfaces::PlatformType::Android_Generic);
        FactoryModules::Bootstrap::ApplyAndroidOverrides(settings, mapping);
        auto owned = std::make_unique<FactoryModules::BootstrapFactory>(
            quorvi_host::hostOf(*engine), mapping, settings.RuntimeAssets(),
            std::move(runtimeSettings),
            [&] { return adnetwork::DesktopNetwork::fromResources(*engine); });
        Interfaces::IgnoreBootstrapSteps hooks;
        Interfaces::BuildInBootstrapOrder(*owned, hooks);
        // Tearing down is not part of start-up.
        state.PauseTiming();
        owned.reset();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
