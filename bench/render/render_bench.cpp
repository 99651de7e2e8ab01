// Frame time and draw calls of the OpenGL renderer at 1280 x 720. Needs a display;
// run it under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/bench_render
//
// BM_Frame5000Boxes: 5,000 plain boxes (a block 25 x 20 x 10) on a ground plane, lit
// by a sun, by shadow quality, anti-aliasing samples and surface patterns on or off
// (the boxes are plain, but the patterned shader still does the work of deciding):
// what the instanced passes, the shadow map and multisampling cost.
// BM_FrameDemoStreet: the Demo scene seen from the street (a brick, timber and glass
// house, a concrete and glass office block, asphalt, grass, charred rubble, the
// falling crates) while its blasts go off, by anti-aliasing samples and with the
// surface patterns on or off: what the procedural surfaces, the particle sprites and
// the flashes cost on top.
// Each row is the whole engine frame (simulation, renderer, interface, swap), with the
// renderer's own share as renderer_cpu_ms. On a software renderer (llvmpipe) the
// frame's wall time depends on how busy the machine's other cores are;
// process_cpu_ms, the CPU time of all the process's threads (the rasteriser's
// included) per frame, is the steadier measure of the work. Counters per frame: draw_calls
// (everything), box_draw_calls (scene and shadow passes of the mesh renderers),
// instances, particles, samples (the multisampling in use).

#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>

#include "bench/render/window_engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "game/demo/demo_scene.h"

namespace {

constexpr int kWidth = 25, kDepth = 20, kHeight = 10;  // 5,000 boxes

void buildBlock(engine::Engine& engine) {
    auto& camera = engine.createObject("Main Camera");
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    camera.transform().setPosition(engine::Vec3(0, 18, -38));
    camera.transform().lookAt(engine::Vec3(0, 4, 0));
    camera.addComponent<engine::Camera>();
    auto& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles(engine::Vec3(50, 70, 0));
    sun.addComponent<engine::Light>();
    auto& ground = engine.createObject("Ground");
    ground.transform().setLocalScale(engine::Vec3(20, 1, 20));
    ground.addComponent<engine::MeshRenderer>(engine::MeshKind::Plane).castShadows = false;
    for (int y = 0; y < kHeight; ++y) {
        for (int z = 0; z < kDepth; ++z) {
            for (int x = 0; x < kWidth; ++x) {
                auto& box = engine.createObject("Box");
                box.transform().setPosition(
                    engine::Vec3(static_cast<float>(x - kWidth / 2) * 1.02f,
                                 0.5f + static_cast<float>(y) * 1.01f,
                                 static_cast<float>(z - kDepth / 2) * 1.02f));
                engine::Color c{0.5f + 0.02f * static_cast<float>(x % 10), 0.45f,
                                0.4f + 0.05f * static_cast<float>(z % 6), 1};
                box.addComponent<engine::MeshRenderer>(engine::MeshKind::Box,
                                                       engine::Material::colored("Brick", c));
            }
        }
    }
}

// One window per process: the engine is made once and shared by the benchmarks,
// each loading its scene when another is showing.
engine::Engine* sharedEngine(const std::string& scene) {
    static std::unique_ptr<engine::Engine> instance = [] {
        auto e = render_bench::makeWindowEngine("bench_render");
        if (e != nullptr) {
            e->scenes().add("Block", buildBlock);
            e->scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
        }
        return e;
    }();
    static std::string loaded;
    if (instance != nullptr && loaded != scene) {
        instance->scenes().loadScene(scene);
        instance->step();
        loaded = scene;
    }
    return instance.get();
}

double processCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void runFrames(benchmark::State& state, engine::Engine& engine) {
    double boxCalls = 0, allCalls = 0, cpu = 0, instances = 0, particles = 0, samples = 0;
    const double processStart = processCpuMilliseconds();
    for (auto _ : state) {
        engine.step();
        const engine::RenderStats& s = engine.system<engine::RenderWorld>().stats();
        boxCalls += s.sceneDrawCalls + s.shadowDrawCalls;
        allCalls += s.drawCalls;
        cpu += s.cpuMilliseconds;
        instances += s.instances;
        particles += s.particles;
        samples += s.multisamples;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["process_cpu_ms"] = (processCpuMilliseconds() - processStart) / frames;
    state.counters["box_draw_calls"] = boxCalls / frames;
    state.counters["draw_calls"] = allCalls / frames;
    state.counters["instances"] = instances / frames;
    state.counters["particles"] = particles / frames;
    state.counters["samples"] = samples / frames;
    state.counters["renderer_cpu_ms"] = cpu / frames;
}

void BM_Frame5000Boxes(benchmark::State& state) {
    engine::Engine* engine = sharedEngine("Block");
    if (engine == nullptr) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    engine->quality().shadows = static_cast<engine::ShadowQuality>(state.range(0));
    auto& settings = engine->system<engine::RenderWorld>().settings();
    settings.antiAliasing = static_cast<int>(state.range(1));
    settings.surfacePatterns = state.range(2) != 0;
    for (int i = 0; i < 3; ++i) engine->step();  // settle after the change
    runFrames(state, *engine);
}
BENCHMARK(BM_Frame5000Boxes)
    ->ArgNames({"shadows", "samples", "patterns"})
    ->Args({static_cast<int>(engine::ShadowQuality::All), 4, 1})
    ->Args({static_cast<int>(engine::ShadowQuality::All), 1, 1})
    ->Args({static_cast<int>(engine::ShadowQuality::All), 1, 0})
    ->Args({static_cast<int>(engine::ShadowQuality::HardOnly), 4, 1})
    ->Args({static_cast<int>(engine::ShadowQuality::Disable), 4, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

void BM_FrameDemoStreet(benchmark::State& state) {
    engine::Engine* engine = sharedEngine(std::string(demo::kSceneName));
    if (engine == nullptr) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    engine->quality().shadows = engine::ShadowQuality::All;
    auto& settings = engine->system<engine::RenderWorld>().settings();
    settings.antiAliasing = static_cast<int>(state.range(0));
    settings.surfacePatterns = state.range(1) != 0;
    if (engine::Camera* camera = engine::Camera::main(*engine)) {
        camera->transform().setPosition(engine::Vec3(2, 1.8f, 4));
        camera->transform().lookAt(engine::Vec3(2, 3, 22));
    }
    for (int i = 0; i < 3; ++i) engine->step();
    runFrames(state, *engine);
}
BENCHMARK(BM_FrameDemoStreet)
    ->ArgNames({"samples", "patterns"})
    ->Args({4, 1})
    ->Args({1, 1})
    ->Args({4, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
