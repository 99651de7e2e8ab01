#pragma once
// Sensetive: the look sensitivity. When the scene starts it takes the stored value
// "sensa" (2 when absent), puts it on the slider and on the camera look; moving the
// slider applies the new value to the camera look and stores it under "sensa".
//
// Setting the slider to the stored value raises the slider's value-changed event when
// that moves it, which stores the value at once.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/slider.h"
#include "kits/fps/camera_look.h"

class Sensetive : public engine::Cloneable<Sensetive> {
  public:
    engine::Ref<engine::Slider> volumeSlider;
    // May be unset (the menu has no camera look).
    engine::Ref<kits::fps::CameraLook> camera;

    void OnVolumeSliderValueChanged(float value);

    // The sensitivity in use.
    float current() const { return sensetive; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    float sensetive = 2;
};
