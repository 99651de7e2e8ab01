#pragma once
// Graphic: the base of everything the interface draws (Image, Text).
//
// `color` is the element's colour (alpha 0: drawn as nothing). `raycastTarget` makes
// it catch the pointer: ray casts (ui_system.h) only see raycast targets, and the
// topmost one under the pointer receives the pointer, for itself or for the nearest
// Selectable (button, slider, toggle) on its object or an ancestor. A raycast target
// above a button therefore blocks it.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

}  // namespace engine
