#pragma once
// A centred message of two unit heights with one button under it.

#include <string>

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/overlay_module.h"

namespace vendrik::QuorviGames::OverlayService {

class PopupOneButton : public OverlayModule {
  public:
    void Recalculate(ResponsiveValues responsiveValues) override;
    void Draw(Host::IImmediateGui& gui) override;

  protected:
    PopupOneButton() = default;

    // Runs inside the GUI pass in which the button was clicked.
    virtual void OnButtonClick() = 0;

    std::string messageText;
    SharedStyle messageStyle = EmptyStyle();
    std::string buttonText;
    SharedStyle buttonStyle = EmptyStyle();

  private:
    foundation::GuiRect messageRect;
    foundation::GuiRect buttonRect;
};

}  // namespace vendrik::QuorviGames::OverlayService
