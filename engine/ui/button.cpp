#include "engine/ui/button.h"

#include "engine/scene/engine.h"

namespace engine {

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke(engine().log(), objectName());
}

void Button::remapRefs(const RefRemapper& remap) {
    Selectable::remapRefs(remap);
    onClick.remapRefs(remap);
}

}  // namespace engine
