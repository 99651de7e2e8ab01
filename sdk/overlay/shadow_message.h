#pragma once
// A box over the whole screen, with an optional header-sized text.

#include <string>

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/overlay_module.h"

namespace vendrik::QuorviGames::OverlayService {

class ShadowMessage : public OverlayModule {
  public:
    void Recalculate(ResponsiveValues responsiveValues) override;
    void Draw(Host::IImmediateGui& gui) override;

  protected:
    ShadowMessage() = default;

    std::string shadowText;
    SharedStyle shadowStyle = EmptyStyle();

  private:
    foundation::GuiRect shadowRect;
};

}  // namespace vendrik::QuorviGames::OverlayService
