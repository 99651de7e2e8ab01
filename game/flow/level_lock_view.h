#pragma once
// LevelLockView: how a menu level button shows its state. While the button is not
// clickable the lock picture is shown and the caption dimmed; once unlocked the lock
// is hidden. It follows the button every frame, so it shows whatever LevelUnlock (or
// anything else) decided.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class LevelLockView : public engine::Cloneable<LevelLockView> {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::Text> caption;
    engine::Color unlockedCaption{1, 1, 1, 1};
    engine::Color lockedCaption{1, 1, 1, 0.45f};

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override { apply(); }
    void update() override { apply(); }

  private:
    void apply();
};
