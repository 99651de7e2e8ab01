/*
 * Stores the on/off state and mirrors it onto the graphic before handlers run; setting the current
 * state again does nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/engine.h"

namespace engine {

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    updateGraphic();
    if (notify) onValueChanged.invoke(engine().log(), objectName(), isOn_);
}

void Toggle::updateGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::awake() {
    Selectable::awake();
    // Shows the initial state without raising the event.
    updateGraphic();
}

}  // namespace engine
