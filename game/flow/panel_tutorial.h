#pragma once
// PanelTutorial: toggles the tutorial panel. The panel counts as shown when the scene
// starts, so the first call hides it. Showing it frees the cursor; hiding it locks and
// hides the cursor on desktop and leaves it alone on a phone.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class PanelTutorial : public engine::Cloneable<PanelTutorial> {
  public:
    engine::ObjectRef panelTutorial;

    // Bound to the tutorial's buttons.
    void TutorialControl();

    bool IsTutorial() const { return isTutorial; }
    void remapRefs(const engine::RefRemapper& remap) override;

  private:
    bool isTutorial = true;
};
