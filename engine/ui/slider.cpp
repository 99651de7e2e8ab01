/*
 * Keeps a slider's value, its event and its fill and handle anchors in step. Code and pointer
 * input both end in set(), which clamps, compares, stores, redraws and then notifies. Pointer
 * positions become a fraction of the drag area first, and updateVisuals() does the reverse,
 * turning the value back into a fraction for the anchors.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
bool horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
// Whether the value grows against the screen axis (leftward or upward, y being down).
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::BottomToTop;
}
}  // namespace

Slider::Slider(float minValue, float maxValue, float value, bool wholeNumbers)
    : min_(minValue), max_(maxValue), wholeNumbers_(wholeNumbers) {
    // Done in the body because clampValue() reads the range and the rounding flag; no event is
    // raised.
    value_ = clampValue(value);
}

float Slider::clampValue(float value) const {
    // The bounds are sorted because std::clamp needs low before high, and a slider may have its
    // minimum above its maximum.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float value, bool notify) {
    if (std::isnan(value)) return;  // a NaN would stick: every later comparison fails
    const float v = clampValue(value);
    // Compared after clamping, so pushing past the end is silent: at 1 with a maximum of 1,
    // setting 5 changes nothing.
    if (v == value_) return;
    value_ = v;
    // Runs before the handlers, so they find the value and the anchors already up to date.
    updateVisuals();
    if (notify) onValueChanged.invoke(engine().log(), objectName(), value_);
}

void Slider::setMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    set(value_, true);
    // Needed even when the value stays, as set() then returns early but the fraction moves: 5 in
    // 0..10 is 0.5, in 0..20 it is 0.25.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. A reversed range works, as both differences are negative: 7.5 in
    // 10..0 gives 0.25.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool across = horizontal(direction);
    // Position from the left or top edge. RightToLeft at 0.25 puts the handle at 0.75 and the fill
    // from 0.75 to 1.
    const float at = reversed(direction) ? 1 - n : n;
    if (UiRect* fill = fillRect.get()) {
        // The fill runs from the start edge to the value.
        const float from = reversed(direction) ? at : 0.0f;
        const float to = reversed(direction) ? 1.0f : at;
        fill->anchorMin = across ? Vec2(from, 0) : Vec2(0, from);
        fill->anchorMax = across ? Vec2(to, 1) : Vec2(1, to);
    }
    if (UiRect* handle = handleRect.get()) {
        handle->anchorMin = across ? Vec2(at, 0) : Vec2(0, at);
        handle->anchorMax = across ? Vec2(at, 1) : Vec2(1, at);
    }
}

void Slider::followPointer(Vec2 screenPoint) {
    if (!isInteractable()) return;
    const GameObject* area = &gameObject();
    // The parent is measured because the handle and fill themselves move with the value.
    for (const UiRect* part : {handleRect.get(), fillRect.get()}) {
        if (part != nullptr && part->transform().parent() != nullptr) {
            area = &part->transform().parent()->gameObject();
            break;
        }
    }
    const std::optional<GuiRect> rect = engine().system<UiSystem>().screenRect(*area);
    if (!rect) return;
    const bool across = horizontal(direction);
    const float length = across ? rect->width : rect->height;
    if (length <= 0) return;
    // With the area at x 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 when reversed.
    float f = across ? (screenPoint.x - rect->x) / length : (screenPoint.y - rect->y) / length;
    f = std::clamp(f, 0.0f, 1.0f);
    setNormalizedValue(reversed(direction) ? 1 - f : f);
}

void Slider::awake() {
    Selectable::awake();
    updateVisuals();
}

}  // namespace engine
