#pragma once
// A notification box of one unit height in the lower right corner, flush with the
// right edge and one unit height above the bottom.

#include <string>

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/overlay_module.h"

namespace vendrik::QuorviGames::OverlayService {

class CountdownNotification : public OverlayModule {
  public:
    void Recalculate(ResponsiveValues responsiveValues) override;
    void Draw(Host::IImmediateGui& gui) override;

  protected:
    CountdownNotification() = default;

    std::string notificationText;
    SharedStyle notificationStyle = EmptyStyle();

  private:
    foundation::GuiRect notificationRect;
};

}  // namespace vendrik::QuorviGames::OverlayService
