#pragma once
// ScoreControlOther: the sandbox's points. It shares the wallet with the levels (the
// preference "score"), starts a new player with 300 points, offers 500 points for a
// rewarded advert on its top-up panel (T, or the panel's button) and stores "vk" = 2
// once the points reach 6000.
//
// One per scene: a second one destroys its own object when it is created.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

class PlacementPreview;
namespace kits::effects {
class Animator;
}

class ScoreControlOther : public engine::Cloneable<ScoreControlOther> {
  public:
    static constexpr int kStartScore = 300;
    static constexpr int kRewardScore = 500;
    static constexpr int kVkScore = 6000;

    // The live instance of the engine's scene, or nullptr.
    static ScoreControlOther* Instance(engine::Engine& engine);

    int scoreInt = 0;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textScore2;
    engine::Ref<kits::effects::Animator> scoreAnim;
    engine::Ref<kits::effects::Animator> scoreAnim2;
    engine::ObjectRef panelAddScore;
    engine::Ref<PlacementPreview> BuildingSystems;
    engine::ObjectRef canvasConstruct;

    void AddScore(int amount);
    void MinusScore(int amount);
    void OpenClosePanel();
    void ShowReward(std::string rewardTag);
    void OnRewarded();
    void OnNotReady();

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void showScore();
    void storeScore();

    std::string currentRewardTag;
};
