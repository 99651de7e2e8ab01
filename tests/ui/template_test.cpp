// Spawned copies of interface templates: bound actions and references inside the
// template point into each copy; listeners stay with the original.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using engine::Button;
using engine::UiRect;
using engine::Vec2;
using ui_test::Recorder;
using ui_test::UiFixture;

// Builds a popup template with a button and a slider, spawns copies under the canvas and checks
// which objects their bindings reach. The template has its own Recorder, while the fixture's
// Recorder lies outside it, so the entries in each show whether a target was redirected to the
// copy or left as it was. spawn() places a copy and runs a frame, after which the tests click at
// screen positions worked out from the copy's offset.
class TemplateTest : public UiFixture {
  protected:
    void SetUp() override {
        popup = &engine.createTemplate("Popup");
        popup->addComponent<UiRect>(UiRect::at({0, 0}, {0, 0}, {300, 200}));
        popup->addComponent<engine::Image>();
        inner = &popup->addComponent<Recorder>();
        auto& ok = engine.createObject("Ok", popup);
        ok.addComponent<UiRect>(UiRect::at({0, 0}, {10, 10}, {100, 40}));
        ok.addComponent<engine::Image>();
        auto& b = ok.addComponent<Button>();
        // The three bindings cover three kinds of target: a component inside the template, which
        // must become the copy's own; a component outside it, which must stay shared; and the
        // template's root object, which must become the copy's root.
        b.onClick.bind(inner, &Recorder::named, "inside");
        b.onClick.bind(recorder, &Recorder::named, "outside");
        b.onClick.bind(*popup, &engine::GameObject::setActive, false);
        b.onClick.addListener([this] { ++templateListenerCalls; });

        auto& s = engine.createObject("Volume", popup);
        s.addComponent<UiRect>(UiRect::at({0, 0}, {10, 100}, {200, 20}));
        s.addComponent<engine::Image>();  // the background catches the pointer
        auto& slider = s.addComponent<engine::Slider>(0.0f, 1.0f, 0.0f);
        auto& fill = engine.createObject("Fill", &s);
        slider.fillRect = &fill.addComponent<UiRect>(UiRect::fill());
        fill.addComponent<engine::Image>();
        // The lambda gets its target as an argument and does not capture `inner`, so the call can
        // be redirected to the copy's Recorder.
        slider.onValueChanged.bind<Recorder>(
            inner, [](Recorder& r, float v) { r.note("volume " + std::to_string(v)); });
    }

    // Parents the copy to the canvas, where it can be laid out and clicked, and moves its top-left
    // corner to `at`. The frame at the end lets the layout take up the new position before a test
    // clicks.
    engine::GameObject& spawn(Vec2 at) {
        engine::GameObject& copy = engine.instantiate(*popup, canvasObject);
        copy.getComponent<UiRect>()->anchoredPosition = at;
        engine.step();
        return copy;
    }

    engine::GameObject* popup = nullptr;
    // The template's own Recorder. It must stay empty: an entry here would mean that a copy still
    // calls into the template.
    Recorder* inner = nullptr;
    int templateListenerCalls = 0;
};

TEST_F(TemplateTest, AButtonInACopyCallsTheCopysComponents) {
    engine::GameObject& first = spawn({0, 0});
    engine::GameObject& second = spawn({400, 0});
    ASSERT_NE(first.getComponent<Recorder>(), inner);

    // Ok starts 10 pixels inside the popup and is 100x40, so in the copy at 400 it covers 410 to
    // 510 across and 10 to 50 down, with its centre at (460, 30).
    clickAt({460, 30});  // the second copy's Ok button
    EXPECT_EQ(second.getComponent<Recorder>()->calls, std::vector<std::string>{"named inside"});
    EXPECT_TRUE(first.getComponent<Recorder>()->calls.empty());
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"named outside"});
    EXPECT_FALSE(second.activeSelf()) << "the object binding points at the copy's root";
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(templateListenerCalls, 0) << "listeners are not copied";

    // Templates are never laid out or clicked.
    EXPECT_FALSE(ui().screenRect(*popup));
    // The same spot in the first copy, 400 pixels to the left. Clicking the second copy has not
    // used up or redirected the first one's bindings.
    clickAt({60, 30});
    EXPECT_EQ(first.getComponent<Recorder>()->calls, std::vector<std::string>{"named inside"});
}

TEST_F(TemplateTest, ASliderInACopyMovesTheCopysFillAndNotifiesTheCopy) {
    engine::GameObject& copy = spawn({0, 0});
    auto* slider = copy.transform().find("Volume")->gameObject().getComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    // Compares addresses, since a fill that still belonged to the template would have the same
    // name.
    EXPECT_EQ(&slider->fillRect->gameObject(),
              &copy.transform().find("Volume")->find("Fill")->gameObject());

    // The slider starts at 10 and is 200 wide, so 60 is (60 - 10) / 200 = 0.25; 110 is the middle
    // of its 100 to 120 height.
    clickAt({60, 110});  // a quarter along the copy's slider
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    auto* templateSlider =
        popup->transform().find("Volume")->gameObject().getComponent<engine::Slider>();
    // The template's slider must keep its starting value and its own fill, so that later copies do
    // not inherit this click.
    EXPECT_EQ(templateSlider->value(), 0.0f);
    EXPECT_NE(&templateSlider->fillRect->gameObject(), &slider->fillRect->gameObject());
    // The expected text goes through std::to_string just as the binding does, so both sides have
    // the same number of decimals.
    EXPECT_EQ(copy.getComponent<Recorder>()->calls,
              std::vector<std::string>{"volume " + std::to_string(0.25f)});
    EXPECT_TRUE(inner->calls.empty());
}

}  // namespace
