#pragma once
// SliderValueText: shows a slider's value next to it, with one decimal ("2.0", "4.5"),
// or as a whole percentage ("85%") when `percent` is set (a value of 0.85).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class SliderValueText : public engine::Cloneable<SliderValueText> {
  public:
    engine::Ref<engine::Slider> slider;
    // Unset: the Text on this object.
    engine::Ref<engine::Text> text;
    bool percent = false;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override { show(); }
    void update() override { show(); }

  private:
    void show();
};
