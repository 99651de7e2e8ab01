/*
 * Stretches one box over the whole screen and draws it while visible, with its text at the header
 * font size set by each layout.
 */
#include "sdk/overlay/shadow_message.h"

#include "sdk/host/immediate_gui.h"

namespace vendrik::QuorviGames::OverlayService {

void ShadowMessage::Recalculate(ResponsiveValues rv) {
    shadowRect = {0.0f, 0.0f, rv.screenWidth(), rv.screenHeight()};
    shadowStyle->fontSize = rv.headerFontSize();
}

void ShadowMessage::Draw(Host::IImmediateGui& gui) {
    if (!Visible()) return;
    gui.Box(shadowRect, shadowText, *shadowStyle);
}

}  // namespace vendrik::QuorviGames::OverlayService
