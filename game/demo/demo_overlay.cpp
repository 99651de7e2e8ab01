/*
 * Redraws its box from scratch on every GUI pass, reading the screen size and frame number anew,
 * so nothing has to be updated when either changes.
 */
#include "game/demo/demo_overlay.h"

#include <string>

#include "engine/scene/engine.h"

namespace demo {

DemoOverlay::DemoOverlay() {
    style.fontSize = 22;
    style.padding = engine::RectOffset{14, 14, 10, 10};
    style.normal.textColor = engine::Color{1, 1, 1, 1};
    style.normal.background = engine::Color{0.05f, 0.07f, 0.12f, 0.78f};
    style.alignment = engine::TextAnchor::MiddleLeft;
    style.wordWrap = true;
}

engine::GuiRect DemoOverlay::rect() const {
    const engine::Screen& s = engine().screen();
    // On a screen 1920 wide, x is 1920 - 380 - 24 = 1516.
    return engine::GuiRect{static_cast<float>(s.width) - width - margin, margin, width, height};
}

void DemoOverlay::onGui() {
    std::string text = "Immediate-mode GUI\nКадр " + std::to_string(engine().time().frameCount);
    engine().gui().box(rect(), text, style);
}

}  // namespace demo
