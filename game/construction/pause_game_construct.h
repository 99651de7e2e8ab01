#pragma once
// PauseGameConstruct: Escape (or the pause button) pauses or resumes the sandbox. A
// pause shows the pause panel, switches the free-fly camera off and holds the Pause
// reason of the scene's GameStop (time stopped, cursor free and shown); resuming
// reverses it (on desktop the cursor is hidden and locked again unless another reason
// needs it). Both ask for an interstitial advert through the gate. GameStop switches
// this component off while the bomb shop is open. While the settings panel opened
// from the pause panel holds the pause key, the key (and Start) is left to it.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class FreeFlyCamera;
class SettingsPanel;

class PauseGameConstruct : public engine::Cloneable<PauseGameConstruct> {
  public:
    engine::ObjectRef panelPause;
    engine::Ref<FreeFlyCamera> cameraLook;
    engine::Ref<SettingsPanel> settingsPanel;

    void PauseControl();
    bool IsPaused() const { return isPause; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;
    void update() override;

  private:
    bool isPause = false;
};
