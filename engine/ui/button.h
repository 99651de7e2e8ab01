#pragma once
// Button: a selectable that raises `onClick` when the pointer is pressed and released
// over it (see ui_event.h for bound actions with fixed arguments and listeners).
//
//   auto& b = object.addComponent<Button>();
//   b.onClick.bind(items, &ItemsControl::SelectBomb, 2);
//   b.interactable = false;   // greyed out, ignores the pointer

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Cloneable<Button, Selectable> {
  public:
    UiEvent onClick = refField(onClick);

    // What a click does: raises onClick when the button is interactable, enabled and
    // active; otherwise nothing. Code may call it to click without a pointer.
    void press();

    void pointerClick() override { press(); }
};

}  // namespace engine
