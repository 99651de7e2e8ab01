#include "sdk/overlay/popup_three_buttons.h"

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/popup_layout.h"

namespace vendrik::QuorviGames::OverlayService {

// Message and three buttons with a spacing between each: 5H + 3S high, centred.
void PopupThreeButtons::Recalculate(ResponsiveValues rv) {
    ApplyPopupTextLayout(rv,
                         {&messageStyle, &firstButtonStyle, &secondButtonStyle, &thirdButtonStyle});
    const float left = rv.baseLeft();
    const float width = rv.baseWidth();
    const float height = rv.baseHeight();
    const float spacing = rv.baseSpacing();
    const float top = rv.screenCenterY() + (2.0f * height + 3.0f * height + 3.0f * spacing) * -0.5f;
    messageRect = {left, top, width, 2.0f * height};
    firstButtonRect = {left, top + 2.0f * height + spacing, width, height};
    secondButtonRect = {left, firstButtonRect.y + height + spacing, width, height};
    thirdButtonRect = {left, secondButtonRect.y + height + spacing, width, height};
}

// The visibility test is made once: a click that hides the pop-up still lets the
// remaining buttons be drawn in this pass.
void PopupThreeButtons::Draw(Host::IImmediateGui& gui) {
    if (!Visible()) return;
    gui.Box(messageRect, messageText, *messageStyle);
    if (gui.Button(firstButtonRect, firstButtonText, *firstButtonStyle)) OnFirstButtonClick();
    if (gui.Button(secondButtonRect, secondButtonText, *secondButtonStyle)) OnSecondButtonClick();
    if (gui.Button(thirdButtonRect, thirdButtonText, *thirdButtonStyle)) OnThirdButtonClick();
}

}  // namespace vendrik::QuorviGames::OverlayService
