/*
 * Passes overlay-wide steps on to the elements: language and layout reach every registered one,
 * stacked or not, while drawing walks only the stack.
 */
#include "sdk/overlay/overlay_container.h"

namespace vendrik::QuorviGames::OverlayService {

void OverlayContainer::LocalizeModules(Interfaces::LanguageType language) {
    for (const auto& registration : modules_) registration.base->Localize(language);
}

void OverlayContainer::RecalculateModules(const ResponsiveValues& responsiveValues) {
    for (const auto& registration : modules_) registration.base->Recalculate(responsiveValues);
}

void OverlayContainer::DrawStack(Host::IImmediateGui& gui) {
    // Draw must not push onto the stack: growing the vector would invalidate these iterators.
    for (auto element = drawStack_.rbegin(); element != drawStack_.rend(); ++element) {
        (*element)->Draw(gui);
    }
}

}  // namespace vendrik::QuorviGames::OverlayService
