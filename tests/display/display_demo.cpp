// Runs the demo scene with the real desktop back-ends (window, OpenGL, Dear ImGui,
// OpenAL) for the display test: a number of frames, a screenshot, then a click
// injected on the demo's button and a second screenshot, and a JSON report of where
// things are on the screen. The clock is simulated (1/60 s a frame) so that every run
// shows the same picture.
//
//   display_demo --frames 120 --out DIR [--shadows off|hard|all] [--width W --height H]
//                [--fullscreen 1] [--gles 1]
//
// Writes DIR/before.png (after the frames), DIR/after.png (a few frames after the
// click) and DIR/report.json; with --fullscreen, then switches to full screen the way
// game code does (Screen::fullScreen) and writes DIR/fullscreen.png. Exit code 0, or
// 3 when no window can be opened. --gles runs on an OpenGL ES 3.0 context.

#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backends/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/demo/demo_overlay.h"
#include "game/demo/demo_scene.h"
#include "game/demo/demo_score_button.h"

namespace {

using nlohmann::json;

struct Arguments {
    int frames = 120;
    std::filesystem::path out = ".";
    engine::ShadowQuality shadows = engine::ShadowQuality::All;
    int width = 1280, height = 720;
    bool fullScreen = false;
    bool openGlEs = false;
};

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--frames") a.frames = std::stoi(value);
        if (key == "--out") a.out = value;
        if (key == "--width") a.width = std::stoi(value);
        if (key == "--height") a.height = std::stoi(value);
        if (key == "--fullscreen") a.fullScreen = value == "1";
        if (key == "--gles") a.openGlEs = value == "1";
        if (key == "--shadows") {
            if (value == "off") a.shadows = engine::ShadowQuality::Disable;
            if (value == "hard") a.shadows = engine::ShadowQuality::HardOnly;
        }
    }
    return a;
}

json rectJson(const engine::GuiRect& r) {
    return json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

json pointJson(engine::Vec3 p) {
    return json{{"x", p.x}, {"y", p.y}, {"depth", p.z}};
}

json colorJson(engine::Color c) {
    return json::array({c.r, c.g, c.b, c.a});
}

// Ground points beside the pillar: one in its shadow, one in full sun.
json groundSamples(engine::Engine& engine) {
    engine::Camera* camera = engine::Camera::main(engine);
    engine::Light* light = engine::Light::main(engine);
    engine::GameObject* pillar = engine.find(demo::kPillarObject);
    if (camera == nullptr || light == nullptr || pillar == nullptr) return json::object();
    engine::Vec3 base = pillar->transform().position();
    base.y = 0;
    engine::Vec3 d = light->direction();
    engine::Vec3 along = glm::normalize(engine::Vec3(d.x, 0, d.z));
    engine::Vec3 shadow = base + along * 2.0f;
    engine::Vec3 lit = base - along * 2.5f;
    return json{{"shadow", pointJson(camera->worldToScreenPoint(shadow))},
                {"lit", pointJson(camera->worldToScreenPoint(lit))}};
}

// A picture file for an interface image: red and yellow halves, left and right.
std::filesystem::path writePicture(const std::filesystem::path& dir) {
    const int w = 16, h = 8;
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool left = x < w / 2;
            rgba.insert(rgba.end(), {230, static_cast<unsigned char>(left ? 30 : 210), 30, 255});
        }
    }
    std::filesystem::path file = dir / "picture.png";
    stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4);
    return file;
}

void addPicture(engine::Engine& engine, const std::filesystem::path& file) {
    engine::GameObject* canvas = engine.find("Canvas");
    if (canvas == nullptr) return;
    auto& picture = engine.createObject("Picture", canvas);
    picture.addComponent<engine::UiRect>(
        engine::UiRect::at({1, 1}, {-40, -40}, {320, 160}, {1, 1}));
    picture.addComponent<engine::Image>(engine::Color{1, 1, 1, 1}, file.string());
}

json buttonState(engine::Engine& engine) {
    engine::GameObject* button = engine.find(demo::kButtonObject);
    auto* logic = engine.findObjectOfType<demo::DemoScoreButton>();
    json j;
    if (button != nullptr) {
        if (auto* b = button->getComponent<engine::Button>())
            j["state"] = toString(b->currentState());
        if (auto* image = button->getComponent<engine::Image>())
            j["color"] = colorJson(image->color);
    }
    if (logic != nullptr) {
        j["clicks"] = logic->clicks;
        j["score"] = logic->score;
    }
    if (engine::GameObject* text = engine.find(demo::kScoreTextObject)) {
        if (auto* t = text->getComponent<engine::Text>()) j["text"] = t->text;
    }
    return j;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    engine::EngineOptions options;
    options.width = args.width;
    options.height = args.height;
    engine::desktop::DesktopOptions desktop;
    desktop.vsync = false;
    desktop.capFrameRate = false;
    desktop.openGlEs = args.openGlEs;
    engine::Backends backends;
    try {
        backends = engine::desktop::makeDesktopBackends(options, desktop);
    } catch (const std::exception& e) {
        std::cerr << "display_demo: " << e.what() << "\n";
        return 3;
    }
    backends.clock = std::make_unique<engine::SimulatedClock>(1.0 / 60.0);
    engine::Engine engine(options, std::move(backends));
    engine.quality().shadows = args.shadows;
    engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);
    engine.scenes().loadScene(std::string(demo::kSceneName));
    engine.step();  // the scene is built at the end of the first frame
    std::filesystem::create_directories(args.out);
    addPicture(engine, writePicture(args.out));

    // Keep the pointer away from the interface until the click.
    engine.input().setMousePosition(engine::Vec2(static_cast<float>(args.width) * 0.5f,
                                                 static_cast<float>(args.height) * 0.75f));
    for (int f = 2; f < args.frames; ++f) engine.step();
    engine::desktop::requestScreenshot(engine, args.out / "before.png");
    engine.step();

    json report;
    report["screen"] = json{{"width", engine.screen().width}, {"height", engine.screen().height}};
    report["stats"] =
        json{{"drawCalls", engine.system<engine::RenderWorld>().stats().drawCalls},
             {"sceneDrawCalls", engine.system<engine::RenderWorld>().stats().sceneDrawCalls},
             {"shadowDrawCalls", engine.system<engine::RenderWorld>().stats().shadowDrawCalls},
             {"instances", engine.system<engine::RenderWorld>().stats().instances}};
    auto& ui = engine.system<engine::UiSystem>();
    engine::GameObject* text = engine.find(demo::kScoreTextObject);
    engine::GameObject* button = engine.find(demo::kButtonObject);
    if (text != nullptr) {
        if (auto r = ui.screenRect(*text)) report["scoreTextRect"] = rectJson(*r);
    }
    std::optional<engine::GuiRect> buttonRect;
    if (button != nullptr) buttonRect = ui.screenRect(*button);
    if (buttonRect) report["buttonRect"] = rectJson(*buttonRect);
    if (engine::GameObject* picture = engine.find("Picture")) {
        if (auto r = ui.screenRect(*picture)) report["pictureRect"] = rectJson(*r);
    }
    if (auto* overlay = engine.findObjectOfType<demo::DemoOverlay>()) {
        report["immediateRect"] = rectJson(overlay->rect());
    }
    report["ground"] = groundSamples(engine);
    report["before"] = buttonState(engine);

    // The click: press over the button in one frame, release in the next; then move
    // the pointer away so the picture shows the button's own colour.
    if (buttonRect) {
        engine::Vec2 centre(buttonRect->x + buttonRect->width * 0.5f,
                            buttonRect->y + buttonRect->height * 0.5f);
        engine.input().setMousePosition(centre);
        engine.step();
        engine.input().setMouseButton(engine::MouseButton::Left, true);
        engine.step();
        report["pressed"] = buttonState(engine);
        engine.input().setMouseButton(engine::MouseButton::Left, false);
        engine.step();
        engine.input().setMousePosition(engine::Vec2(static_cast<float>(args.width) * 0.5f,
                                                     static_cast<float>(args.height) * 0.75f));
    }
    for (int i = 0; i < 3; ++i) engine.step();
    engine::desktop::requestScreenshot(engine, args.out / "after.png");
    engine.step();
    report["after"] = buttonState(engine);
    report["frames"] = engine.time().frameCount;

    if (args.fullScreen) {
        engine.screen().fullScreen = true;
        for (int i = 0; i < 5; ++i) engine.step();
        engine::desktop::requestScreenshot(engine, args.out / "fullscreen.png");
        engine.step();
        json full;
        full["screen"] = json{{"width", engine.screen().width},
                              {"height", engine.screen().height},
                              {"fullScreen", engine.screen().fullScreen}};
        if (text != nullptr) {
            if (auto r = ui.screenRect(*text)) full["scoreTextRect"] = rectJson(*r);
        }
        report["fullscreen"] = full;
    }

    std::ofstream(args.out / "report.json") << report.dump(2) << "\n";
    return 0;
}
