#pragma once
// A centred message of two unit heights with three buttons under it.

#include <string>

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/overlay_module.h"

namespace vendrik::QuorviGames::OverlayService {

class PopupThreeButtons : public OverlayModule {
  public:
    void Recalculate(ResponsiveValues responsiveValues) override;
    void Draw(Host::IImmediateGui& gui) override;

  protected:
    PopupThreeButtons() = default;

    // Each runs inside the GUI pass in which its button was clicked.
    virtual void OnFirstButtonClick() = 0;
    virtual void OnSecondButtonClick() = 0;
    virtual void OnThirdButtonClick() = 0;

    std::string messageText;
    std::string firstButtonText;
    std::string secondButtonText;
    std::string thirdButtonText;
    SharedStyle messageStyle = EmptyStyle();
    SharedStyle firstButtonStyle = EmptyStyle();
    SharedStyle secondButtonStyle = EmptyStyle();
    SharedStyle thirdButtonStyle = EmptyStyle();

  private:
    foundation::GuiRect messageRect;
    foundation::GuiRect firstButtonRect;
    foundation::GuiRect secondButtonRect;
    foundation::GuiRect thirdButtonRect;
};

}  // namespace vendrik::QuorviGames::OverlayService
