#pragma once
// A centred message of two unit heights with two buttons under it.

#include <string>

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/overlay_module.h"

namespace vendrik::QuorviGames::OverlayService {

class PopupTwoButtons : public OverlayModule {
  public:
    void Recalculate(ResponsiveValues responsiveValues) override;
    void Draw(Host::IImmediateGui& gui) override;

  protected:
    PopupTwoButtons() = default;

    // Each runs inside the GUI pass in which its button was clicked.
    virtual void OnFirstButtonClick() = 0;
    virtual void OnSecondButtonClick() = 0;

    std::string messageText;
    std::string firstButtonText;
    std::string secondButtonText;
    SharedStyle messageStyle = EmptyStyle();
    SharedStyle firstButtonStyle = EmptyStyle();
    SharedStyle secondButtonStyle = EmptyStyle();

  private:
    foundation::GuiRect messageRect;
    foundation::GuiRect firstButtonRect;
    foundation::GuiRect secondButtonRect;
};

}  // namespace vendrik::QuorviGames::OverlayService
