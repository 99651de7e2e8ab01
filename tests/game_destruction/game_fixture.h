#pragma once
// A headless engine for the game's components, the fake SDK reset to a desktop on
// Android_Generic, the log lines captured, and helpers for the objects most tests
// need (a player camera with its look, texts, animators, a canvas).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "kits/effects/animator.h"
#include "kits/fps/camera_look.h"
#include "tests/game_destruction/fake_sdk.h"

namespace game_test {

inline engine::EngineOptions quietOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

class GameFixture : public ::testing::Test {
  protected:
    explicit GameFixture(engine::EngineOptions options = quietOptions())
        : engine(std::move(options)) {
        ResetFakeSdk();
        engine.log().addSink([this](const engine::LogLine& line) { lines.push_back(line.text); });
    }

    FakeSdkFactory& sdk() { return FakeSdk(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    // Steps until `seconds` of game time have passed, or as long in real time when the
    // game stops meanwhile.
    void runGameSeconds(double seconds) {
        const double end = engine.time().time + seconds - 1e-6;
        const double realEnd = engine.time().unscaledTime + seconds + 1;
        while (engine.time().time < end && engine.time().unscaledTime < realEnd) engine.step();
    }
    // Steps until `seconds` of real time have passed.
    void runRealSeconds(double seconds) {
        const double end = engine.time().unscaledTime + seconds - 1e-6;
        while (engine.time().unscaledTime < end) engine.step();
    }

    bool logged(std::string_view text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine.createObject(name, parent);
    }

    // The player and its camera: "Player" with "Main Camera" below, tagged as the main
    // camera and carrying the camera look.
    kits::fps::CameraLook& playerLook() {
        if (look_ == nullptr) {
            engine::GameObject& player = object("Player");
            engine::GameObject& eye = object("Main Camera", &player);
            eye.setTag(std::string(engine::Camera::kMainCameraTag));
            eye.addComponent<engine::Camera>();
            look_ = &eye.addComponent<kits::fps::CameraLook>();
        }
        return *look_;
    }

    engine::GameObject& canvas() {
        if (canvas_ == nullptr) {
            canvas_ = &object("Canvas");
            canvas_->addComponent<engine::Canvas>(engine::Vec2(1280, 720), 0.0f);
            object("EventSystem").addComponent<engine::EventSystem>();
        }
        return *canvas_;
    }

    engine::Text& text(const std::string& name, const std::string& shown = {}) {
        engine::GameObject& o = object(name, &canvas());
        o.addComponent<engine::UiRect>(engine::UiRect::at({0, 0}, {0, 0}, {200, 50}));
        return o.addComponent<engine::Text>(shown);
    }

    kits::effects::Animator& popAnimator(engine::Text& display) {
        return display.gameObject().addComponent<kits::effects::Animator>(
            kits::effects::AnimatorController::scorePop());
    }

    // A hidden panel.
    engine::GameObject& panel(const std::string& name) {
        engine::GameObject& o = object(name, &canvas());
        o.setActive(false);
        return o;
    }

    engine::Engine engine;
    std::vector<std::string> lines;

  private:
    kits::fps::CameraLook* look_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace game_test
