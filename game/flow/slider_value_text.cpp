/*
 * Formats the slider's value at the start and on every update, so the text follows without
 * listening for slider events.
 */
#include "game/flow/slider_value_text.h"

#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"

void SliderValueText::show() {
    engine::Text* target = text ? text.get() : gameObject().getComponent<engine::Text>();
    if (!slider || target == nullptr) return;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(slider->value()));
    // Assigns only on a change; an unmoved slider leaves the text untouched.
    if (target->text != shown) target->text = shown;
}

void SliderValueText::remapRefs(const engine::RefRemapper& remap) {
    remap(slider);
    remap(text);
}
