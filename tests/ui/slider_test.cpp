// Sliders: value-changed from code and from the pointer, clamping, whole numbers,
// silent setting, and the fill and handle that show the value.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using engine::Slider;
using engine::UiRect;
using engine::Vec2;
using ui_test::UiFixture;

// Checks a slider's value, its change notifications and the rectangles that show it, against a 200
// pixel wide slider with the range 0 to 10. SetUp wires the fill and handle rectangles by hand and
// adds a listener that appends each notified value to `changes`. Tests then set the value from
// code or move the pointer, and compare both the value and that list. One unit of value is 20
// pixels, which is where the pointer positions come from.
class SliderTest : public UiFixture {
  protected:
    void SetUp() override {
        // A slider at (100,100) 200x20 with a background, a fill area and a handle area
        // that cover it exactly.
        auto& object = element("Sensitivity", {100, 100}, {200, 20}, nullptr, false);
        // Minimum 0, maximum 10, starting at 2; the last test relies on that 2 being untouched.
        slider = &object.addComponent<Slider>(0.0f, 10.0f, 2.0f);
        auto& background = engine.createObject("Background", &object);
        background.addComponent<UiRect>(UiRect::fill());
        background.addComponent<engine::Image>();
        auto& fillArea = engine.createObject("Fill Area", &object);
        fillArea.addComponent<UiRect>(UiRect::fill());
        auto& fill = engine.createObject("Fill", &fillArea);
        slider->fillRect = &fill.addComponent<UiRect>(UiRect::fill());
        fill.addComponent<engine::Image>();
        auto& handleArea = engine.createObject("Handle Slide Area", &object);
        handleArea.addComponent<UiRect>(UiRect::fill());
        auto& handle = engine.createObject("Handle", &handleArea);
        UiRect handleRect;
        // Makes the handle 10 pixels wider than its anchors. The slider moves the anchors, so the
        // handle's centre marks the value.
        handleRect.sizeDelta = {10, 0};
        slider->handleRect = &handle.addComponent<UiRect>(handleRect);
        handle.addComponent<engine::Image>();
        // Added after the slider is built, so `changes` starts empty in each test.
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, SettingANewValueFromCodeRaisesValueChangedAndTheSameValueDoesNot) {
    // The rows run in order on one slider, and each depends on the value left by the one before:
    // 12 raises nothing only because 15 was already clamped to 10.
    struct Step {
        float set;
        float expectedValue;
        bool raises;
    };
    const std::vector<Step> steps = {
        {5, 5, true},     // a new value
        {5, 5, false},    // the same value again
        {15, 10, true},   // clamped to the maximum
        {12, 10, false},  // clamps to the value it already has
        {-3, 0, true},    // clamped to the minimum
        {0, 0, false},      {std::numeric_limits<float>::quiet_NaN(), 0, false},  // ignored
        {2.5f, 2.5f, true},
    };
    for (const Step& s : steps) {
        // Cleared for each row so that the comparison below also catches a value notified twice.
        changes.clear();
        slider->setValue(s.set);
        EXPECT_EQ(slider->value(), s.expectedValue) << "set " << s.set;
        if (s.raises) {
            EXPECT_EQ(changes, std::vector<float>{s.expectedValue}) << "set " << s.set;
        } else {
            EXPECT_TRUE(changes.empty()) << "set " << s.set;
        }
    }
}

TEST_F(SliderTest, SilentSettingAndRangeChanges) {
    slider->setValueWithoutNotify(7);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_TRUE(changes.empty());

    // The value was 7, above the new maximum of 5.
    slider->setMaxValue(5);  // re-clamps, and that is a change
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(changes, std::vector<float>{5});

    // 2.6 lies within the new range and is set silently, so the entry expected below comes from
    // the rounding to 3 alone.
    slider->setValueWithoutNotify(2.6f);
    changes.clear();
    slider->setWholeNumbers(true);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(changes, std::vector<float>{3});
    // 3.4 rounds to 3, the current value. The list was not cleared, so it must still hold the
    // single earlier entry.
    slider->setValue(3.4f);  // rounds to the value it has
    EXPECT_EQ(changes, std::vector<float>{3});
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider->setValue(2.5f);
    // (2.5 - 0) / 10 = 0.25 of the range, so the fill runs from anchor 0 to 0.25 and the handle
    // sits at 0.25.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
    auto fill = ui().screenRect(slider->fillRect->gameObject());
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->x, 100);
    // A quarter of the 200 pixel fill area is 50, starting at the slider's left edge at 100; the
    // handle's centre is therefore at 150.
    EXPECT_FLOAT_EQ(fill->width, 50);
    auto handle = ui().screenRect(slider->handleRect->gameObject());
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(handle->x + handle->width / 2, 150);

    slider->direction = engine::SliderDirection::RightToLeft;
    slider->setValue(7.5f);
    // From right to left, 7.5 is 0.75 of the range measured from the right edge, so the fill spans
    // 1 - 0.75 = 0.25 to 1 and the handle moves to 0.25.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.25f);
}

TEST_F(SliderTest, PressingAndDraggingMoveTheValueThroughTheEventSystem) {
    // The slider covers 100 to 300 across, so 150 is 50 / 200 = 0.25, a value of 2.5, and 250
    // gives 7.5. The press alone already sets the value.
    moveTo({150, 110});
    press();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    moveTo({250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Past the right end the value clamps to the maximum of 10, and the pointer being far below
    // the slider makes no difference.
    moveTo({900, 400});  // dragging keeps following outside the slider
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    release();
    moveTo({150, 110});  // released: moving no longer drags
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // One entry per real change: neither the release nor the move after it adds one.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

TEST_F(SliderTest, NoPointerInputWhileTheEventSystemIsDisabledOrTheSliderNotInteractable) {
    eventSystem->setEnabled(false);
    clickAt({250, 110});
    // Each click meets just one obstacle: first the disabled event system, then the flag with the
    // system enabled again. Either click would otherwise have set 7.5.
    slider->interactable = false;
    eventSystem->setEnabled(true);
    clickAt({250, 110});
    EXPECT_EQ(slider->value(), 2);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
