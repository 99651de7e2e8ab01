// Pictures of the Demo scene from several viewpoints, for judging the look by eye:
// the street from the player's height, the house close up (brick, timber, glass,
// tiles), the charred rubble on the road and a blast in its first second (flash,
// fire, smoke, dust). Needs a display; run it under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/render_gallery OUT_DIR [--samples N]
//
// The clock is simulated (1/60 s a frame), so every run takes the same pictures.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "bench/render/window_engine.h"
#include "engine/backends/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "game/demo/demo_scene.h"

namespace {

struct View {
    const char* name;
    engine::Vec3 eye, target;
    int frames;  // frames to run before the picture
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : ".";
    int samples = 4;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--samples") samples = std::stoi(argv[i + 1]);
    }
    std::unique_ptr<engine::Engine> made = render_bench::makeWindowEngine("render_gallery");
    if (made == nullptr) return 3;
    engine::Engine& engine = *made;
    engine.system<engine::RenderWorld>().settings().antiAliasing = samples;
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().loadScene(std::string(demo::kSceneName));
    engine.step();
    std::filesystem::create_directories(out);

    // The Demo's blast goes off at 1 s and every 3 s after.
    const View views[] = {
        {"street", {2, 1.8f, 2}, {-1, 3, 22}, 100},
        {"house", {-3, 2.5f, 11}, {-2, 3.2f, 22}, 10},
        {"office", {3, 1.8f, 17.2f}, {11, 3.5f, 24}, 10},
        {"rubble", {4, 1.6f, 9}, {6, 0.3f, 13.5f}, 10},
        {"blast-flash", {2, 1.8f, 4}, {6, 1.5f, 14}, 116},     // 0.2 s after the blast at 4 s
        {"blast-smoke", {2, 1.8f, 4}, {6, 1.5f, 14}, 40},      // 0.9 s after it
        {"blast-lit-wall", {9, 1.7f, 9}, {2, 2.0f, 19}, 132},  // 0.1 s after the blast at 7 s
        {"demo-camera", {0, 9, -22}, {0, 1, 2}, 60},
    };
    engine::Camera* camera = engine::Camera::main(engine);
    if (camera == nullptr) return 4;
    int frame = 1;
    for (const View& v : views) {
        camera->transform().setPosition(v.eye);
        camera->transform().lookAt(v.target);
        for (int i = 0; i < v.frames; ++i) engine.step();
        frame += v.frames;
        std::filesystem::path file = out / (std::string(v.name) + ".png");
        engine::desktop::requestScreenshot(engine, file);
        engine.step();
        ++frame;
        std::cout << file.string() << " (frame " << frame << ", "
                  << engine.system<engine::RenderWorld>().stats().multisamples << " samples, "
                  << engine.system<engine::RenderWorld>().stats().particles << " particles)\n";
    }
    return 0;
}
