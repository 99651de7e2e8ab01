#pragma once
// Slider: a value between a minimum and a maximum, dragged with the pointer.
//
// setValue() clamps to [minValue, maxValue] (and rounds to a whole number with
// wholeNumbers); when the stored value changes it raises onValueChanged with the new
// value, also when code set it; setting the same value raises nothing.
// setValueWithoutNotify() changes it silently. Changing the range or wholeNumbers
// re-clamps the value the same way (raising the event when that changes it).
//
// Pressing the slider moves the value to the pointer; dragging keeps following it
// (also outside the slider) until release. The pointer maps onto the drag area: the
// parent of `handleRect`, else the parent of `fillRect`, else the slider's own
// rectangle, along `direction`.
//
// Visuals: the slider moves the anchors of `fillRect` (from the start edge up to the
// value) and of `handleRect` (pinned at the value) whenever the value changes, so the
// renderer draws them as ordinary images.

#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable> {
  public:
    UiEvent1<float> onValueChanged = refField(onValueChanged);
    Ref<UiRect> fillRect = refField(fillRect);
    Ref<UiRect> handleRect = refField(handleRect);
    SliderDirection direction = SliderDirection::LeftToRight;

    Slider() = default;
    Slider(float minValue, float maxValue, float value, bool wholeNumbers = false);

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    // The value as a fraction 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float fraction) { setValue(min_ + (max_ - min_) * fraction); }

    void pointerDown(Vec2 screenPoint) override { followPointer(screenPoint); }
    void pointerDrag(Vec2 screenPoint) override { followPointer(screenPoint); }

  protected:
    void awake() override;
    void start() override { updateVisuals(); }

  private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void followPointer(Vec2 screenPoint);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
