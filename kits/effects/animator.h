#pragma once
// Animator: plays an AnimatorController on its object's transform (for interface
// objects the transform's scale scales the element, see engine/ui/ui_rect.h).
//
//   auto& anim = score.addComponent<kits::effects::Animator>(AnimatorController::scorePop());
//   anim.unscaledTime = true;   // pops also while the game is stopped
//   anim.play("add");           // starts the state from its beginning
//   hand->setBool("start", true);
//
// Playing an unknown state or setting an unknown parameter logs a warning once per
// name and changes nothing (an unknown parameter is still remembered, so getBool
// returns what was set).

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kits/effects/animator_controller.h"

namespace kits::effects {

class Animator : public engine::Cloneable<Animator> {
  public:
    AnimatorController controller;
    float speed = 1.0f;
    // Real time instead of game time (interface animations during a pause).
    bool unscaledTime = false;

    Animator() = default;
    explicit Animator(AnimatorController data) : controller(std::move(data)) {}
    Animator(const Animator& other);

    void play(std::string_view state);
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;

    // The state playing now (empty before the first one) and its time in seconds.
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    // How often `state` was started (tests and scripts read it).
    int playCount(std::string_view state) const;

  protected:
    void awake() override;
    void update() override;

  private:
    void enter(const std::string& state);
    void apply();
    void warnOnce(const std::string& what);

    std::string state_;
    float time_ = 0;
    bool restTaken_ = false;
    engine::Vec3 restScale_{1};
    engine::Vec3 restPosition_{0};
    engine::Quat restRotation_{1, 0, 0, 0};
    std::vector<AnimatorParameter> values_;
    std::vector<std::pair<std::string, int>> plays_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace kits::effects
