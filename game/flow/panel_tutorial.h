#pragma once
// PanelTutorial: toggles the tutorial panel. The panel counts as shown when the scene
// starts, so the first call hides it. While it is shown it holds the Tutorial reason of
// the scene's GameStop: the cursor is free and visible; hiding it gives the cursor back
// to the device (locked and hidden on desktop, free on a phone).

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class PanelTutorial : public engine::Cloneable<PanelTutorial> {
  public:
    engine::ObjectRef panelTutorial;

    // Bound to the tutorial's buttons.
    void TutorialControl();

    bool IsTutorial() const { return isTutorial; }
    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    bool isTutorial = true;
};
