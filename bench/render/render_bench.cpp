// Frame time and draw calls of the OpenGL renderer: 5,000 boxes (a block 25 x 20 x 10)
// on a ground plane, lit by a sun with shadows, at 1280 x 720. Needs a display; run it
// under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/bench_render
//
// Counters per frame: draw_calls (everything), box_draw_calls (scene and shadow
// passes of the mesh renderers), instances, renderer_cpu_ms.

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "engine/backends/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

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

// One window per process: the engine is made once and shared by the benchmarks.
engine::Engine* sharedEngine() {
    static std::unique_ptr<engine::Engine> instance = [] {
        engine::EngineOptions options;
        options.width = 1280;
        options.height = 720;
        options.echoLog = false;
        engine::desktop::DesktopOptions desktop;
        desktop.vsync = false;
        desktop.capFrameRate = false;
        desktop.audio = false;
        std::unique_ptr<engine::Engine> e;
        try {
            auto backends = engine::desktop::makeDesktopBackends(options, desktop);
            e = std::make_unique<engine::Engine>(options, std::move(backends));
        } catch (const std::exception& error) {
            std::cerr << "bench_render: " << error.what() << " (run it under xvfb-run)\n";
            return e;
        }
        e->scenes().add("Block", buildBlock);
        e->scenes().loadScene("Block");
        e->step();
        return e;
    }();
    return instance.get();
}

void BM_Frame5000Boxes(benchmark::State& state) {
    engine::Engine* engine = sharedEngine();
    if (engine == nullptr) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    engine->quality().shadows = static_cast<engine::ShadowQuality>(state.range(0));
    for (int i = 0; i < 3; ++i) engine->step();  // settle after the change
    double boxCalls = 0, allCalls = 0, cpu = 0, instances = 0;
    for (auto _ : state) {
        engine->step();
        const engine::RenderStats& s = engine->system<engine::RenderWorld>().stats();
        boxCalls += s.sceneDrawCalls + s.shadowDrawCalls;
        allCalls += s.drawCalls;
        cpu += s.cpuMilliseconds;
        instances += s.instances;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["box_draw_calls"] = boxCalls / frames;
    state.counters["draw_calls"] = allCalls / frames;
    state.counters["instances"] = instances / frames;
    state.counters["renderer_cpu_ms"] = cpu / frames;
}
BENCHMARK(BM_Frame5000Boxes)
    ->ArgName("shadows")
    ->Arg(static_cast<int>(engine::ShadowQuality::All))
    ->Arg(static_cast<int>(engine::ShadowQuality::HardOnly))
    ->Arg(static_cast<int>(engine::ShadowQuality::Disable))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
