/*
 * Places a message above one button and, in the pass that draws them, passes a click on to the
 * subclass, which also supplies texts and styles.
 */
#include "sdk/overlay/popup_one_button.h"

#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/popup_layout.h"

namespace vendrik::QuorviGames::OverlayService {

// Message, a gap of one spacing, then the button: 3H + S high, centred on the screen.
void PopupOneButton::Recalculate(ResponsiveValues rv) {
    ApplyPopupTextLayout(rv, {&messageStyle, &buttonStyle});
    const float left = rv.baseLeft();
    const float width = rv.baseWidth();
    const float height = rv.baseHeight();
    const float spacing = rv.baseSpacing();
    const float centerY = rv.screenCenterY();
    // With height 40 and spacing 10 the message runs from 65 above the centre to 15 below, the
    // button from 25 to 65 below.
    messageRect = {left, centerY - 1.25f * height - 1.5f * spacing, width, 2.0f * height};
    buttonRect = {left, centerY + 0.25f * height + 1.5f * spacing, width, height};
}

void PopupOneButton::Draw(Host::IImmediateGui& gui) {
    if (!Visible()) return;
    gui.Box(messageRect, messageText, *messageStyle);
    if (gui.Button(buttonRect, buttonText, *buttonStyle)) OnButtonClick();
}

}  // namespace vendrik::QuorviGames::OverlayService
