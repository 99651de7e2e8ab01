#include "sdk/overlay/popup_two_buttons.h"

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/popup_layout.h"

namespace vendrik::QuorviGames::OverlayService {

// Message, spacing, first button, spacing, second button: 4H + 2S high, centred.
void PopupTwoButtons::Recalculate(ResponsiveValues rv) {
    ApplyPopupTextLayout(rv, {&messageStyle, &firstButtonStyle, &secondButtonStyle});
    const float left = rv.baseLeft();
    const float width = rv.baseWidth();
    const float height = rv.baseHeight();
    const float spacing = rv.baseSpacing();
    const float centerY = rv.screenCenterY();
    messageRect = {left, centerY - 2.0f * height - spacing, width, 2.0f * height};
    firstButtonRect = {left, centerY, width, height};
    secondButtonRect = {left, centerY + height + spacing, width, height};
}

// The visibility test is made once: a click that hides the pop-up still lets the
// remaining button be drawn in this pass.
void PopupTwoButtons::Draw(Host::IImmediateGui& gui) {
    if (!Visible()) return;
    gui.Box(messageRect, messageText, *messageStyle);
    if (gui.Button(firstButtonRect, firstButtonText, *firstButtonStyle)) OnFirstButtonClick();
    if (gui.Button(secondButtonRect, secondButtonText, *secondButtonStyle)) OnSecondButtonClick();
}

}  // namespace vendrik::QuorviGames::OverlayService
