#pragma once
// AudioControl: the sound setting. When the scene starts it applies the stored
// setting "sound" (1 on, 0 off; on when absent); the sound button flips it. Applying a
// setting shows `audioOn` or `audioOff` on the button's image, sets the audio
// listener's volume to 1 or 0 and stores 1 or 0 under "sound".

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

class AudioControl : public engine::Cloneable<AudioControl> {
  public:
    // Pictures (resource paths) of the button while sound is on and off.
    std::string audioOn;
    std::string audioOff;
    engine::Ref<engine::Button> audioButton;

    void ToggleSound();
    void OpenURL(std::string a);

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    void SetAudio(bool isOn);
};
