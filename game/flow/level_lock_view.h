#pragma once
// LevelLockView: how a button that can be locked shows its state: a menu level button,
// and the shop's spawn button and the sandbox's priced houses while they cannot be
// paid for. While the button is not clickable the lock picture (if any) is shown and
// the captions dimmed; once unlocked the lock is hidden. It follows the button every
// frame, so it shows whatever LevelUnlock, the shop or the price list decided.
// Captions keep their own colour, dimmed while locked.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class LevelLockView : public engine::Cloneable<LevelLockView> {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lockIcon;
    std::vector<engine::Ref<engine::Text>> captions;
    // The captions' alpha while locked.
    float lockedAlpha = 0.45f;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override { apply(); }

  private:
    void apply();
    std::vector<float> alphas_;  // the captions' own alpha, taken at start
};
