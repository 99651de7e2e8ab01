#pragma once
// A style for immediate-mode GUI boxes and buttons: foundation's (foundation/gui_style.h),
// shared with QuorviSDK's overlay.

#include "engine/core/math.h"
#include "foundation/gui_style.h"

namespace engine {
using foundation::GuiRect;
using foundation::GuiStyle;
using foundation::GuiStyleState;
using foundation::RectOffset;
using foundation::TextAnchor;
}  // namespace engine
