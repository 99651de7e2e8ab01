/*
 * Derives a selectable's visual state from its own flags and the UiSystem's pointer tracking each
 * time it is asked, so no state is stored that could go stale, and turns that state into a tint.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

const char* toString(SelectionState state) {
    switch (state) {
        case SelectionState::Normal:
            return "Normal";
        case SelectionState::Highlighted:
            return "Highlighted";
        case SelectionState::Pressed:
            return "Pressed";
        case SelectionState::Disabled:
            return "Disabled";
    }
    return "Normal";
}

Color ColorBlock::tint(SelectionState state) const {
    Color c = normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = highlightedColor;
            break;
        case SelectionState::Pressed:
            c = pressedColor;
            break;
        case SelectionState::Disabled:
            c = disabledColor;
            break;
    }
    // Clamped after multiplying: 0.78 with a multiplier of 2 gives 1, not 1.56.
    auto scaled = [this](float v) { return std::clamp(v * colorMultiplier, 0.0f, 1.0f); };
    return {scaled(c.r), scaled(c.g), scaled(c.b), scaled(c.a)};
}

SelectionState Selectable::currentState() const {
    // The order of the tests sets the priority: disabled wins over a pointer that is still over
    // the element, and pressed over hovered, since a pressed element counts as hovered too.
    if (!isInteractable()) return SelectionState::Disabled;
    const UiSystem* ui = engine().findSystem<UiSystem>();
    if (ui == nullptr) return SelectionState::Normal;
    if (ui->isPressedAndHovered(*this)) return SelectionState::Pressed;
    if (ui->isHovered(*this)) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::resolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

// Slider and Toggle override this and call it first; an override that skips it loses the UiSystem
// request.
void Selectable::awake() {
    engine().system<UiSystem>();
}

}  // namespace engine
