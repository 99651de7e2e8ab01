/*
 * Places the box for the current screen size and draws it with the text and style that a derived
 * class fills in.
 */
#include "sdk/overlay/countdown_notification.h"

#include "sdk/host/immediate_gui.h"

namespace vendrik::QuorviGames::OverlayService {

void CountdownNotification::Recalculate(ResponsiveValues rv) {
    notificationStyle->fontSize = rv.defaultFontSize();
    const float width = rv.baseWidth();
    const float height = rv.baseHeight();
    // On a 1920 by 1080 screen with a 400 by 50 unit, the box starts at x 1520, y 980 and ends at
    // y 1030.
    notificationRect = {rv.screenWidth() - width, rv.screenHeight() - 2.0f * height, width, height};
}

void CountdownNotification::Draw(Host::IImmediateGui& gui) {
    if (!Visible()) return;
    gui.Box(notificationRect, notificationText, *notificationStyle);
}

}  // namespace vendrik::QuorviGames::OverlayService
