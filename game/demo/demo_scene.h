#pragma once
// The "Demo" scene: a showcase of the engine's real back-ends. A lit ground, a
// stone pillar with a long shadow, 50 boxes falling onto the ground (rigid bodies)
// with shadows, a blast effect that goes off every few seconds, a retained interface panel (the
// score text "Очков 300", a button that adds points, a slider) and an immediate-mode
// GUI box. It runs headless as well.
//
//   engine.scenes().add(std::string(demo::kSceneName), demo::buildDemoScene);

#include <string_view>

namespace engine {
class Engine;
}

namespace demo {

inline constexpr std::string_view kSceneName = "Demo";
// Objects a test or a script can look for.
inline constexpr const char* kCameraObject = "Main Camera";
inline constexpr const char* kPillarObject = "Pillar";
inline constexpr const char* kScoreTextObject = "ScoreText";
inline constexpr const char* kButtonObject = "AddPointsButton";
inline constexpr const char* kSliderObject = "VolumeSlider";
inline constexpr const char* kBoxesObject = "Boxes";
inline constexpr int kBoxCount = 50;

void buildDemoScene(engine::Engine& engine);

}  // namespace demo
