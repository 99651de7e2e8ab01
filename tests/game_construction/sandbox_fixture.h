#pragma once
// The sandbox scene "Game" in a headless engine with the fake SDK, working in a fresh
// folder (the layout file is opened by its bare name), with helpers to point, click
// and read the scene's objects.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"
#include "game/construction/building_systems.h"
#include "game/construction/sandbox_scene.h"
#include "game/construction/switch_player_to_construct.h"
#include "tests/game_construction/temp_folder.h"
#include "tests/game_destruction/game_fixture.h"

namespace construction_test {

class SandboxFixture : public game_test::GameFixture {
  protected:
    SandboxFixture() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder.path());
        engine.scenes().add("Game", buildSandboxScene);
    }
    ~SandboxFixture() override { std::filesystem::current_path(previous_); }

    // Loads (or reloads) the scene (at the end of a frame) and runs its first frame.
    void loadSandbox() {
        engine.scenes().loadScene("Game");
        engine.step();
        engine.step();
    }

    BuildingSystems& building() { return *engine.findObjectOfType<BuildingSystems>(); }
    SwitchPlayerToConstruct& switcher() {
        return *engine.findObjectOfType<SwitchPlayerToConstruct>();
    }
    engine::GameObject& named(const std::string& name) {
        engine::GameObject* found = engine.findIncludingInactive(name);
        if (found == nullptr) throw std::runtime_error("no object named " + name);
        return *found;
    }
    bool shown(const std::string& name) {
        engine::GameObject* found = engine.find(name);
        return found != nullptr && found->activeInHierarchy();
    }

    // The pixel where the main camera sees a world point.
    engine::Vec2 screenOf(engine::Vec3 world) {
        engine::Vec3 p = engine::Camera::main(engine)->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The centre of an interface element.
    engine::Vec2 screenOf(const std::string& element) {
        auto rect = engine.system<engine::UiSystem>().screenRect(named(element));
        if (!rect) throw std::runtime_error(element + " is not on a canvas");
        return {rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f};
    }
    void pointAt(engine::Vec2 pixel, int settleFrames = 2) {
        engine.input().setMousePosition(pixel);
        frames(settleFrames);
    }
    // A press and release of the left button at the pixel, a frame each.
    void clickAt(engine::Vec2 pixel) {
        engine.input().setMousePosition(pixel);
        engine.input().setMouseButton(engine::MouseButton::Left, true);
        engine.step();
        engine.input().setMouseButton(engine::MouseButton::Left, false);
        engine.step();
    }
    void press(engine::Key key) {
        engine.input().setKey(key, true);
        engine.step();
        engine.input().setKey(key, false);
        engine.step();
    }
    void tap(const std::string& name) {
        auto refused = engine.system<engine::UiSystem>().tap(name);
        if (refused) throw std::runtime_error("tap " + name + ": " + *refused);
        engine.step();
    }

    TempFolder folder{"sandbox-scene"};

  private:
    std::filesystem::path previous_;
};

}  // namespace construction_test
