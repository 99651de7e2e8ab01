/*
 * Draws the countdown, the pop-ups with one to three buttons and the shadow into a recorder, then
 * compares the recorded items with expected rectangles, styles and texts. Small concrete
 * subclasses supply the texts through Localize and forward their button hooks to a ClickLog, which
 * ties a click to the point in the pass where it ran. Make turns an Element value into such a
 * subclass, so one table or loop covers several kinds. The full order is Localize, Recalculate,
 * SetVisible, Draw; a test that omits a step either does not need its result or checks what
 * happens without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/overlay/countdown_notification.h"
#include "sdk/overlay/popup_one_button.h"
#include "sdk/overlay/popup_three_buttons.h"
#include "sdk/overlay/popup_two_buttons.h"
#include "sdk/overlay/shadow_message.h"
#include "tests/sdk_overlay/recording_gui.h"

namespace {

using namespace vendrik::QuorviGames::OverlayService;
using overlay_test::DrawnItem;
using overlay_test::RecordingGui;
using vendrik::QuorviGames::Interfaces::LanguageType;
using Rect = foundation::GuiRect;

// Concrete elements with fixed texts; every click is noted (with the number of items
// drawn so far, to show when it ran) and may hide the element.
struct ClickLog {
    // Grows in step with drawnBefore, so one index in both vectors describes the same click.
    std::vector<std::string> clicks;
    std::vector<std::size_t> drawnBefore;
    // Not owned. While it is null, Note records 0 as the item count, so a test that checks
    // drawnBefore has to set it before drawing.
    RecordingGui* gui = nullptr;
    bool hideOnClick = false;
    // Called from the button hooks, so it runs while the element's Draw is still in progress;
    // hiding the element here therefore changes its visibility in the middle of a pass.
    void Note(OverlayModule& element, const std::string& which) {
        clicks.push_back(which);
        drawnBefore.push_back(gui != nullptr ? gui->items.size() : 0);
        if (hideOnClick) element.SetVisible(false);
    }
};

class TestCountdown final : public CountdownNotification {
  public:
    // The language is ignored: one fixed text is enough here, because choosing a translation is
    // tested with the localization table.
    void Localize(LanguageType) override { notificationText = "countdown"; }
};

class TestShadow final : public ShadowMessage {
  public:
    void Localize(LanguageType) override { shadowText = "shadow"; }
};

class TestOneButton final : public PopupOneButton {
  public:
    // Keeps a reference to the log, so the log must outlive the pop-up; the tests declare it
    // first.
    explicit TestOneButton(ClickLog& log) : log_(log) {}
    void Localize(LanguageType) override {
        messageText = "message";
        buttonText = "first";
    }

  protected:
    // Passes the element itself along because Note may have to hide it.
    void OnButtonClick() override { log_.Note(*this, "first"); }

  private:
    ClickLog& log_;
};

class TestTwoButtons final : public PopupTwoButtons {
  public:
    explicit TestTwoButtons(ClickLog& log) : log_(log) {}
    // The button texts double as click names: a test puts "second" in the recorder's clickTexts
    // and expects the hook to note "second".
    void Localize(LanguageType) override {
        messageText = "message";
        firstButtonText = "first";
        secondButtonText = "second";
    }

  protected:
    void OnFirstButtonClick() override { log_.Note(*this, "first"); }
    void OnSecondButtonClick() override { log_.Note(*this, "second"); }

  private:
    ClickLog& log_;
};

class TestThreeButtons final : public PopupThreeButtons {
  public:
    explicit TestThreeButtons(ClickLog& log) : log_(log) {}
    void Localize(LanguageType) override {
        messageText = "message";
        firstButtonText = "first";
        secondButtonText = "second";
        thirdButtonText = "third";
    }

  protected:
    // Each hook notes a different word, so a button wired to the wrong hook shows up in the log.
    void OnFirstButtonClick() override { log_.Note(*this, "first"); }
    void OnSecondButtonClick() override { log_.Note(*this, "second"); }
    void OnThirdButtonClick() override { log_.Note(*this, "third"); }

  private:
    ClickLog& log_;
};

enum class Element { Countdown, OneButton, TwoButtons, ThreeButtons, Shadow };

// Builds the test subclass for a kind of element. Countdown and shadow have no buttons, so they do
// not take the log.
std::unique_ptr<OverlayModule> Make(Element element, ClickLog& log) {
    switch (element) {
        case Element::Countdown:
            return std::make_unique<TestCountdown>();
        case Element::OneButton:
            return std::make_unique<TestOneButton>(log);
        case Element::TwoButtons:
            return std::make_unique<TestTwoButtons>(log);
        case Element::ThreeButtons:
            return std::make_unique<TestThreeButtons>(log);
        case Element::Shadow:
            return std::make_unique<TestShadow>();
    }
    // Reached only for a value without a case above. The tests dereference the result unchecked,
    // so a new enumerator needs its own case.
    return nullptr;
}

// One screen size and one element with everything its drawing pass should record. The entries of
// kinds and rects describe the same items by index, so both lists must have the same length.
struct LayoutCase {
    const char* name;
    Element element;
    float screenWidth, screenHeight;
    // Every box and button in drawing order.
    std::vector<DrawnItem::Kind> kinds;
    // Pop-up rectangles are stacked around the centre line. With one button on 1080 x 1920 the
    // stack is 400 + 50 + 200 = 650 high, so the box starts at 960 - 325 = 635 and the button at
    // 635 + 400 + 50 = 1085. The countdown sits against the right edge instead: 1080 - 800 = 280,
    // with its top two heights above the bottom, 1920 - 400 = 1520.
    std::vector<Rect> rects;
    // Scaled from 55, or from 75 for the shadow, with fractions going up: 75 x 0.5625 = 42.1875 is
    // expected as 43, and 55 x 0.5 = 27.5 as 28.
    int fontSize;
    // Padding the element sets on its styles; nullopt: it leaves the padding alone.
    std::optional<foundation::RectOffset> padding;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto Box = DrawnItem::Kind::Box;
constexpr auto Button = DrawnItem::Kind::Button;

const foundation::RectOffset kPad25{25, 25, 0, 25};
const foundation::RectOffset kPad14{14, 14, 0, 14};
const foundation::RectOffset kPad12{12, 12, 0, 12};

// clang-format off
const std::vector<LayoutCase> kLayouts = {
    // The 1080 x 1920 design: W 800, H 200, S 50, L 140, centre y 960.
    {"countdown_1080x1920", Element::Countdown, 1080, 1920, {Box},
     {{280, 1520, 800, 200}}, 55, std::nullopt},
    {"one_1080x1920", Element::OneButton, 1080, 1920, {Box, Button},
     {{140, 635, 800, 400}, {140, 1085, 800, 200}}, 55, kPad25},
    {"two_1080x1920", Element::TwoButtons, 1080, 1920, {Box, Button, Button},
     {{140, 510, 800, 400}, {140, 960, 800, 200}, {140, 1210, 800, 200}}, 55, kPad25},
    {"three_1080x1920", Element::ThreeButtons, 1080, 1920, {Box, Button, Button, Button},
     {{140, 385, 800, 400}, {140, 835, 800, 200}, {140, 1085, 800, 200}, {140, 1335, 800, 200}},
     55, kPad25},
    {"shadow_1080x1920", Element::Shadow, 1080, 1920, {Box},
     {{0, 0, 1080, 1920}}, 75, std::nullopt},
    // Landscape 1920 x 1080: scale 0.5625, W 450, H 112.5, S 28.125, L 735, centre y 540.
    {"countdown_1920x1080", Element::Countdown, 1920, 1080, {Box},
     {{1470, 855, 450, 112.5f}}, 31, std::nullopt},
    {"one_1920x1080", Element::OneButton, 1920, 1080, {Box, Button},
     {{735, 357.1875f, 450, 225}, {735, 610.3125f, 450, 112.5f}}, 31, kPad14},
    {"two_1920x1080", Element::TwoButtons, 1920, 1080, {Box, Button, Button},
     {{735, 286.875f, 450, 225}, {735, 540, 450, 112.5f}, {735, 680.625f, 450, 112.5f}},
     31, kPad14},
    {"three_1920x1080", Element::ThreeButtons, 1920, 1080, {Box, Button, Button, Button},
     {{735, 216.5625f, 450, 225}, {735, 469.6875f, 450, 112.5f}, {735, 610.3125f, 450, 112.5f},
      {735, 750.9375f, 450, 112.5f}},
     31, kPad14},
    {"shadow_1920x1080", Element::Shadow, 1920, 1080, {Box},
     {{0, 0, 1920, 1080}}, 43, std::nullopt},
    // Half size 540 x 960: scale 0.5, W 400, H 100, S 25, L 70, centre y 480.
    {"countdown_540x960", Element::Countdown, 540, 960, {Box},
     {{140, 760, 400, 100}}, 28, std::nullopt},
    {"one_540x960", Element::OneButton, 540, 960, {Box, Button},
     {{70, 317.5f, 400, 200}, {70, 542.5f, 400, 100}}, 28, kPad12},
    {"two_540x960", Element::TwoButtons, 540, 960, {Box, Button, Button},
     {{70, 255, 400, 200}, {70, 480, 400, 100}, {70, 605, 400, 100}}, 28, kPad12},
    {"three_540x960", Element::ThreeButtons, 540, 960, {Box, Button, Button, Button},
     {{70, 192.5f, 400, 200}, {70, 417.5f, 400, 100}, {70, 542.5f, 400, 100},
      {70, 667.5f, 400, 100}},
     28, kPad12},
    {"shadow_540x960", Element::Shadow, 540, 960, {Box},
     {{0, 0, 540, 960}}, 38, std::nullopt},
};
// clang-format on

class ElementLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Runs the full sequence for one table row and compares the items in drawing order, so a swapped
// box and button fails even when both rectangles are right.
TEST_P(ElementLayoutTest, DrawsItsRectanglesWithItsFontSizeAndPadding) {
    const LayoutCase& c = GetParam();
    ClickLog log;
    auto element = Make(c.element, log);
    element->Localize(LanguageType::English);
    element->Recalculate(ResponsiveValues(c.screenWidth, c.screenHeight));
    // Needed because elements start hidden, and a hidden element records nothing.
    element->SetVisible(true);
    RecordingGui gui;
    element->Draw(gui);

    // Must be an ASSERT: the loop indexes gui.items by the expected count and would read past the
    // end if fewer items were drawn.
    ASSERT_EQ(gui.items.size(), c.rects.size());
    for (std::size_t i = 0; i < c.rects.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawnItem& item = gui.items[i];
        EXPECT_EQ(item.kind, c.kinds[i]);
        // Compared with a tolerance of a few units in the last place, since scaled coordinates are
        // float products and need not match bit for bit.
        EXPECT_FLOAT_EQ(item.rect.x, c.rects[i].x);
        EXPECT_FLOAT_EQ(item.rect.y, c.rects[i].y);
        EXPECT_FLOAT_EQ(item.rect.width, c.rects[i].width);
        EXPECT_FLOAT_EQ(item.rect.height, c.rects[i].height);
        EXPECT_EQ(item.style.fontSize, c.fontSize);
        // A row with nullopt expects the default padding, which shows that the element did not
        // write to it.
        EXPECT_EQ(item.style.padding, c.padding.value_or(foundation::RectOffset{}));
    }
}

// The case name becomes part of the test name, so names in the table must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ElementLayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts in drawing order: the message box first, then the buttons in their order.
TEST(ElementDrawing, PopupsDrawTheMessageThenEveryButtonInOrder) {
    // One log can serve all three pop-ups because the recorder has no clickTexts and so presses
    // nothing.
    ClickLog log;
    for (Element element : {Element::OneButton, Element::TwoButtons, Element::ThreeButtons}) {
        auto popup = Make(element, log);
        popup->Localize(LanguageType::English);
        popup->SetVisible(true);
        RecordingGui gui;
        popup->Draw(gui);
        const std::vector<std::string> all = {"message", "first", "second", "third"};
        // The expected list is the prefix of all that is as long as the recording: two items for
        // one button give "message", "first". This relies on no pop-up drawing more than four
        // items.
        EXPECT_EQ(gui.Texts(),
                  std::vector<std::string>(all.begin(), all.begin() + gui.items.size()));
    }
}

// The elements are localized and laid out on purpose, so that visibility is the only thing that
// keeps them from drawing.
TEST(ElementDrawing, HiddenElementsDrawNothingAndReportNoClicks) {
    for (Element element : {Element::Countdown, Element::OneButton, Element::TwoButtons,
                            Element::ThreeButtons, Element::Shadow}) {
        ClickLog log;
        auto hidden = Make(element, log);
        hidden->Localize(LanguageType::English);
        hidden->Recalculate(ResponsiveValues(1080, 1920));
        EXPECT_FALSE(hidden->Visible());
        RecordingGui gui;
        // Asks the recorder to press all the buttons, so a button that was drawn in spite of being
        // hidden would also leave an entry in the log.
        gui.clickTexts = {"first", "second", "third"};
        hidden->Draw(gui);
        EXPECT_TRUE(gui.items.empty());
        EXPECT_TRUE(log.clicks.empty());
    }
}

// Presses one button per round with a fresh log and pop-up. Comparing the whole click list catches
// both a wrong hook and an additional one.
TEST(ElementDrawing, EachButtonCallsItsOwnOperation) {
    for (const char* button : {"first", "second", "third"}) {
        ClickLog log;
        TestThreeButtons popup(log);
        popup.Localize(LanguageType::English);
        popup.SetVisible(true);
        RecordingGui gui;
        // The recorder picks the pressed button by its text, not by position, so the test can do
        // without Recalculate.
        gui.clickTexts = {button};
        popup.Draw(gui);
        EXPECT_EQ(log.clicks, std::vector<std::string>{button});
    }
}

// A click runs inside the pass, before the later buttons are drawn; hiding the pop-up
// from it does not stop this pass's remaining buttons (visibility is tested once).
TEST(ElementDrawing, ClickRunsBeforeLaterButtonsAndHidingKeepsThePass) {
    ClickLog log;
    log.hideOnClick = true;
    TestThreeButtons popup(log);
    popup.Localize(LanguageType::English);
    popup.SetVisible(true);
    RecordingGui gui;
    // Set before Draw so that Note can read how many items exist at the time of the click.
    log.gui = &gui;
    gui.clickTexts = {"first", "third"};
    popup.Draw(gui);

    EXPECT_EQ(gui.Texts(), (std::vector<std::string>{"message", "first", "second", "third"}));
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"first", "third"}));
    // The count includes the pressed button itself: message and "first" make 2, and by the click
    // on "third" all 4 items are recorded.
    EXPECT_EQ(log.drawnBefore, (std::vector<std::size_t>{2, 4}));
    EXPECT_FALSE(popup.Visible());

    // A new recorder starts empty, so any item in it must come from the second pass.
    RecordingGui next;
    popup.Draw(next);
    EXPECT_TRUE(next.items.empty());
}

// Hidden elements are laid out too, so one shown later has this frame's layout at once.
TEST(ElementDrawing, LayoutMadeWhileHiddenIsUsedWhenShown) {
    ClickLog log;
    TestOneButton popup(log);
    popup.Localize(LanguageType::English);
    // Half the design size, so the rectangles are those of the one_540x960 row: the stack is 200 +
    // 25 + 100 = 325 high and starts at 480 - 162.5 = 317.5.
    popup.Recalculate(ResponsiveValues(540, 960));
    popup.SetVisible(true);
    RecordingGui gui;
    popup.Draw(gui);
    ASSERT_EQ(gui.items.size(), 2u);
    EXPECT_EQ(gui.items[0].rect, (Rect{70, 317.5f, 400, 200}));
    EXPECT_EQ(gui.items[1].rect, (Rect{70, 542.5f, 400, 100}));
}

// Before Localize and Recalculate an element draws empty texts with the empty style at
// the zero rectangle.
TEST(ElementDrawing, UnlocalizedElementDrawsEmptyTextsAndTheEmptyStyle) {
    ClickLog log;
    for (Element element : {Element::Countdown, Element::OneButton, Element::Shadow}) {
        auto fresh = Make(element, log);
        fresh->SetVisible(true);
        RecordingGui gui;
        fresh->Draw(gui);
        // Without this the loop below would pass for an element that draws nothing at all.
        ASSERT_FALSE(gui.items.empty());
        for (const auto& item : gui.items) {
            EXPECT_EQ(item.text, "");
            EXPECT_EQ(item.style, foundation::GuiStyle{});
            EXPECT_EQ(item.rect, Rect{});
        }
    }
}

}  // namespace
