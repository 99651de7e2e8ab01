/*
 * Formats the slider's current value into the label at start and on each update, so the label
 * follows the slider without a change callback.
 */
#include "game/flow/slider_value_text.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"

void SliderValueText::show() {
    engine::Text* target = text ? text.get() : gameObject().getComponent<engine::Text>();
    if (!slider || target == nullptr) return;
    char shown[32];
    if (percent) {
        // Rounding matters here: 0.846 shows as 85%, where a plain cast would give 84%.
        std::snprintf(shown, sizeof shown, "%d%%",
                      static_cast<int>(std::lround(slider->value() * 100.0f)));
    } else {
        std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(slider->value()));
    }
    if (target->text != shown) target->text = shown;
}

void SliderValueText::remapRefs(const engine::RefRemapper& remap) {
    remap(slider);
    remap(text);
}
