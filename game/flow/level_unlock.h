#pragma once
// LevelUnlock: unlocks the menu's level buttons from the stored flags "Level0",
// "Level1", ... (1 = unlocked) when the menu starts. The first level is always
// unlocked: its flag is stored as 1 and its button left as the scene made it; every
// other button is clickable exactly when its flag holds 1.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

class LevelUnlock : public engine::Cloneable<LevelUnlock> {
  public:
    std::vector<engine::Ref<engine::Button>> allLevel;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override { LoadLevelStatus(); }

  private:
    void LoadLevelStatus();
};
