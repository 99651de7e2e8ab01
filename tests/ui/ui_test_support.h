#pragma once
// A headless engine with a 1280x720 screen, a canvas with a 1280x720 reference (one
// reference pixel is one screen pixel until a test changes the screen), an event
// system, and helpers that build elements and drive the pointer through the engine's
// input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/ui.h"

namespace ui_test {

// Records what the game side of a binding receives.
class Recorder : public engine::Cloneable<Recorder> {
  public:
    std::vector<std::string> calls;
    void note(const std::string& what) { calls.push_back(what); }
    void take(int value) { calls.push_back("take " + std::to_string(value)); }
    void named(std::string tag) { calls.push_back("named " + tag); }
};

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : engine(options()) {
        canvasObject = &engine.createObject("Canvas");
        canvas = &canvasObject->addComponent<engine::Canvas>(engine::Vec2(1280, 720), 0.0f);
        eventSystemObject = &engine.createObject("EventSystem");
        eventSystem = &eventSystemObject->addComponent<engine::EventSystem>();
        recorderObject = &engine.createObject("Game");
        recorder = &recorderObject->addComponent<Recorder>();
        engine.step();
    }

    static engine::EngineOptions options() {
        engine::EngineOptions o;
        o.echoLog = false;
        o.width = 1280;
        o.height = 720;
        return o;
    }

    engine::UiSystem& ui() { return engine.system<engine::UiSystem>(); }

    // An element with a UiRect of `size` whose top-left corner is at `topLeft` of its
    // parent (reference pixels), and optionally an image.
    engine::GameObject& element(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size,
                                engine::GameObject* parent = nullptr, bool withImage = true) {
        engine::GameObject& o = engine.createObject(name, parent ? parent : canvasObject);
        o.addComponent<engine::UiRect>(engine::UiRect::at({0, 0}, topLeft, size));
        if (withImage) o.addComponent<engine::Image>();
        return o;
    }

    engine::Button& button(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size,
                           engine::GameObject* parent = nullptr) {
        return element(name, topLeft, size, parent).addComponent<engine::Button>();
    }

    // Pointer helpers: each call runs one frame.
    void moveTo(engine::Vec2 p) {
        engine.input().setMousePosition(p);
        engine.step();
    }
    void press() {
        engine.input().setMouseButton(engine::MouseButton::Left, true);
        engine.step();
    }
    void release() {
        engine.input().setMouseButton(engine::MouseButton::Left, false);
        engine.step();
    }
    void clickAt(engine::Vec2 p) {
        moveTo(p);
        press();
        release();
    }
    // Fed fingers (see Input::setFinger): down at, or moved to, a point; lifted.
    void down(int finger, engine::Vec2 p) {
        engine.input().setFinger(finger, p);
        engine.step();
    }
    void move(int finger, engine::Vec2 p) { down(finger, p); }
    void up(int finger) {
        engine.input().releaseFinger(finger);
        engine.step();
    }

    engine::Engine engine;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* eventSystemObject = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::GameObject* recorderObject = nullptr;
    Recorder* recorder = nullptr;
};

inline std::vector<std::string> names(const std::vector<engine::UiHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.object ? h.object->name() : "<gone>");
    return out;
}

}  // namespace ui_test
