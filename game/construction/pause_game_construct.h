#pragma once
// PauseGameConstruct: Escape (or the pause button) pauses or resumes the sandbox. A
// pause shows the pause panel, frees and shows the cursor, switches the free-fly
// camera off and stops time; resuming reverses it (on desktop the cursor is hidden
// and locked again). Both ask for an interstitial advert through the gate.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class FreeFlyCamera;

class PauseGameConstruct : public engine::Cloneable<PauseGameConstruct> {
  public:
    engine::ObjectRef panelPause;
    engine::Ref<FreeFlyCamera> cameraLook;

    void PauseControl();
    bool IsPaused() const { return isPause; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    bool isPause = false;
};
