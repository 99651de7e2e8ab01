#pragma once
// What every pop-up does to its styles when it lays itself out: body text size and
// the default padding (none on top).

#include <initializer_list>

#include "sdk/overlay/overlay_module.h"
#include "sdk/overlay/responsive_values.h"

namespace vendrik::QuorviGames::OverlayService {

inline void ApplyPopupTextLayout(const ResponsiveValues& responsiveValues,
                                 std::initializer_list<const SharedStyle*> styles) {
    for (const SharedStyle* style : styles) {
        (*style)->fontSize = responsiveValues.defaultFontSize();
        (*style)->padding = responsiveValues.defaultPaddingRect();
    }
}

}  // namespace vendrik::QuorviGames::OverlayService
