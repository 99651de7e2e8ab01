/*
 * Raises a button's click handlers, with the object's name labelling their errors.
 */
#include "engine/ui/button.h"

#include "engine/scene/engine.h"

namespace engine {

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke(engine().log(), objectName());
}

}  // namespace engine
