#pragma once
// An immediate-mode GUI box in the top-right corner: a title and the frame count,
// drawn every GUI pass.

#include "engine/gui/gui_style.h"
#include "engine/scene/component.h"

namespace demo {

class DemoOverlay : public engine::Cloneable<DemoOverlay> {
  public:
    engine::GuiStyle style;
    float width = 380;
    float height = 96;
    float margin = 24;

    DemoOverlay();
    // The box's rectangle on the current screen.
    engine::GuiRect rect() const;

  protected:
    void onGui() override;
};

}  // namespace demo
