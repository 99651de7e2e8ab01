/*
 * Checks the overlay from outside, by publishing requests on the bus and reading back the drawn
 * items and the journalled events. A request is answered within the Publish call, but its effect
 * on the screen shows only after a further frame, so the tests step a frame before they look at
 * what is drawn. Apart from the test for an unknown language, they publish a language first to get
 * texts. Countdown checks compare timelines in real seconds, while pop-up button, layout and
 * shadow checks run the same steps over tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/pause_master_event.h"
#include "tests/sdk_overlay/overlay_service_fixture.h"
#include "tests/support/printed_param_name.h"

namespace overlay_test {
namespace {

using CoreInterfaces::EventSource;
using CoreModules::AdsMasterEvent;
using CoreModules::PauseMasterEvent;
using Interfaces::LanguageType;

// The length of one Frame in real seconds, about 0.0167; expected times and tolerances are counted
// in it.
constexpr double kFrame = 1.0 / 60.0;
// The countdown's place on the fixture's 1080 x 1920 screen, flush with the right edge: 1080 - 800
// = 280. On another screen size CountdownText would not find the box by it.
const foundation::GuiRect kCountdownRect{280, 1520, 800, 200};

// ---- the countdown before an interstitial

struct TextChange {
    double time;  // seconds after the request
    std::string text;
};

class CountdownTest : public OverlayServiceTest {
  protected:
    void SetUp() override {
        OverlayServiceTest::SetUp();
        Localize();
        Frame();  // lays the elements out
        // Game time stands still: the countdown must count real time.
        engine.time().setTimeScale(0);
    }

    std::string CountdownText() {
        for (const auto& item : Drawn()) {
            // The box is known by its place, not its text, so the lookup works in both phases and
            // whatever the language.
            if (item.rect == kCountdownRect) return item.text;
        }
        return "(hidden)";
    }

    // Runs frames for `seconds` of real time, noting every change of the countdown box.
    std::vector<TextChange> Watch(double start, double seconds) {
        std::vector<TextChange> changes;
        // No expected text equals this, so the first frame is noted as a change even when the box
        // is hidden.
        std::string last = "(not drawn yet)";
        while (Now() < start + seconds) {
            Frame();
            const std::string text = CountdownText();
            // The time is taken after the frame has run, which is why a timeline starts at kFrame
            // and not at 0.
            if (text != last) changes.push_back({Now() - start, text});
            last = text;
        }
        return changes;
    }

    // Journal entries from `start` on, as (seconds after start, what).
    std::vector<TextChange> EventsSince(double start) {
        std::vector<TextChange> events;
        for (const auto& entry : journal.entries) {
            if (entry.time >= start) events.push_back({entry.time - start, entry.what});
        }
        return events;
    }

    static void ExpectTimeline(const std::vector<TextChange>& actual,
                               const std::vector<TextChange>& expected) {
        // Ends the comparison on a length mismatch, before the loop could index past the shorter
        // list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].text, expected[i].text) << "at " << i;
            // A wait ends in the first frame at or after its deadline: a frame late at most.
            EXPECT_GE(actual[i].time, expected[i].time - 0.5 * kFrame) << actual[i].text;
            // Lateness adds up, since each second is a wait of its own: the allowance is 1.5
            // frames plus one per second, so an event expected at 3 s may come up to 4.5 frames
            // late, at 3.075 s.
            EXPECT_LE(actual[i].time, expected[i].time + (1.5 + expected[i].time) * kFrame)
                << actual[i].text;
        }
    }
};

TEST_F(CountdownTest, WarnsThenPausesThenAsksForTheInterstitialInRealTime) {
    const double start = Now();
    // Three seconds until the pause, then two until the advert, so the whole run ends at 5 s and
    // the 6 s watched also cover what follows.
    bus.Publish(AdsMasterEvent::InvokeCountdown(3, 2));
    ExpectTimeline(Watch(start, 6), {{kFrame, "Pause starts in 3"},
                                     {1, "Pause starts in 2"},
                                     {2, "Pause starts in 1"},
                                     {3, "Ad starts in 2"},
                                     {4, "Ad starts in 1"},
                                     {5, "(hidden)"}});
    // Watch has already run the frames, so the journal is complete here. Entries with equal times
    // are checked in publishing order: the pause is lifted before the interstitial is announced.
    ExpectTimeline(EventsSince(start), {{3, "OverlayMaster Countdown BeforePause"},
                                        {3, "Pause Countdown True"},
                                        {5, "Pause Countdown False"},
                                        {5, "OverlayMaster Interstitial Loading"},
                                        {5, "AdsPlatform Interstitial Begin"}});
    // Still the 0 from SetUp: the count ran on with game time stopped, and the False pause event
    // did not raise the scale.
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_NE(DrawnWithText("Interstitial ad"), nullptr);  // the editor's stand-in advert
}

TEST_F(CountdownTest, WithoutPauseSecondsBothPhaseEventsFollowAtOnce) {
    const double start = Now();
    // With 0 as the second number no "Ad starts in" text appears, and the pause is raised and
    // lifted at the same 2 s mark.
    bus.Publish(AdsMasterEvent::InvokeCountdown(2, 0));
    ExpectTimeline(Watch(start, 3),
                   {{kFrame, "Pause starts in 2"}, {1, "Pause starts in 1"}, {2, "(hidden)"}});
    ExpectTimeline(EventsSince(start), {{2, "OverlayMaster Countdown BeforePause"},
                                        {2, "Pause Countdown True"},
                                        {2, "Pause Countdown False"},
                                        {2, "OverlayMaster Interstitial Loading"},
                                        {2, "AdsPlatform Interstitial Begin"}});
}

TEST_F(CountdownTest, SecondRequestWhileRunningIsRefusedAndTheFirstGoesOn) {
    const double start = Now();
    bus.Publish(AdsMasterEvent::InvokeCountdown(2, 1));
    Frames(30);
    bus.Publish(AdsMasterEvent::InvokeCountdown(5, 5));
    // The warning is the only entry so far, because the first countdown publishes nothing until
    // its pause at 2 s.
    EXPECT_EQ(journal.What(), std::vector<std::string>{
                                  "Warning CountdownInterstitial: Countdown already in progress."});
    // Watching starts after 30 frames, so the first text is noted in frame 31. The later changes
    // keep the deadlines of the first request, 2 + 1 = 3 s in all.
    ExpectTimeline(Watch(start, 4), {{31 * kFrame, "Pause starts in 2"},
                                     {1, "Pause starts in 1"},
                                     {2, "Ad starts in 1"},
                                     {3, "(hidden)"}});
}

// A countdown with nothing to wait for runs through at once and leaves no countdown
// behind: it is not shown, and the next request starts a new one.
TEST_F(CountdownTest, EmptyCountdownEndsAtOnceAndDoesNotBlockTheNext) {
    // Zero and a negative number both mean no wait. The whole sequence is published inside this
    // call, with no frame run in between.
    bus.Publish(AdsMasterEvent::InvokeCountdown(0, -1));
    EXPECT_EQ(journal.What(), (std::vector<std::string>{
                                  "OverlayMaster Countdown BeforePause", "Pause Countdown True",
                                  "Pause Countdown False", "OverlayMaster Interstitial Loading",
                                  "AdsPlatform Interstitial Begin"}));
    Frame();
    EXPECT_EQ(CountdownText(), "(hidden)");

    // Had the empty countdown still counted as running, this request would be refused with a
    // warning and no text would appear.
    bus.Publish(AdsMasterEvent::InvokeCountdown(1, 0));
    Frame();
    EXPECT_EQ(CountdownText(), "Pause starts in 1");
}

TEST_F(CountdownTest, TextsFollowTheLanguage) {
    Localize(LanguageType::Russian);
    bus.Publish(AdsMasterEvent::InvokeCountdown(4, 0));
    Frame();
    EXPECT_EQ(CountdownText(), "Пауза через 4");
}

// ---- the editor's advert pop-ups

TEST_F(OverlayServiceTest, RewardedRequestAnswersLoadingAndShowsThePopup) {
    Localize();
    Frame();
    bus.Publish(AdsMasterEvent::invokeRewarded);
    EXPECT_EQ(journal.What(), (std::vector<std::string>{"OverlayMaster Rewarded Loading",
                                                        "AdsPlatform Rewarded Begin"}));
    Frame();
    // The list is compared whole, so neither the shadow nor the countdown box is drawn here.
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Rewarded ad", "Success", "Cancel"}));
}

struct PopupButtonCase {
    const char* name;
    AdsMasterEvent request;
    const char* button;
    std::vector<std::string> published;
};

// Lets GoogleTest print a case by its name in messages instead of as raw bytes.
void PrintTo(const PopupButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupButtonTest : public OverlayServiceTest,
                        public testing::WithParamInterface<PopupButtonCase> {};

TEST_P(PopupButtonTest, ButtonReportsTheOutcomeAndHidesThePopup) {
    const PopupButtonCase& c = GetParam();
    Localize();
    Frame();
    bus.Publish(c.request);
    // Click looks the button up in the last pass, so the pop-up has to be drawn first.
    Frame();
    journal.entries.clear();
    Click(c.button);
    EXPECT_EQ(journal.What(), c.published);
    // The click is handled during the release frame's pass, so the screen is checked one frame
    // later.
    Frame();
    EXPECT_TRUE(Drawn().empty());  // the pop-up is gone, nothing else is shown
}

// Success publishes its own event and then Close, while Cancel publishes Close alone, so Close by
// itself does not mean success. The lambda's results become part of the test names and must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editor, PopupButtonTest,
                         testing::Values(PopupButtonCase{"InterstitialClose",
                                                         AdsMasterEvent::invokeInterstitial,
                                                         "Close",
                                                         {"AdsPlatform Interstitial Close"}},
                                         PopupButtonCase{"RewardedSuccess",
                                                         AdsMasterEvent::invokeRewarded,
                                                         "Success",
                                                         {"AdsPlatform Rewarded Success",
                                                          "AdsPlatform Rewarded Close"}},
                                         PopupButtonCase{"RewardedCancel",
                                                         AdsMasterEvent::invokeRewarded,
                                                         "Cancel",
                                                         {"AdsPlatform Rewarded Close"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayOutsideEditorTest, RequestsOnlyAnswerLoading) {
    Localize();
    Frame();
    bus.Publish(AdsMasterEvent::invokeRewarded);
    bus.Publish(AdsMasterEvent::invokeInterstitial);
    bus.Publish(AdsMasterEvent::rewardedBegin);  // not a request: ignored
    Frame();
    EXPECT_EQ(journal.What(), (std::vector<std::string>{"OverlayMaster Rewarded Loading",
                                                        "OverlayMaster Interstitial Loading"}));
    EXPECT_TRUE(Drawn().empty());
}

// ---- drawing order and layout

// Shadow first (under everything), then the interstitial pop-up, the rewarded pop-up,
// and the countdown last, on top.
TEST_F(OverlayServiceTest, DrawsShadowThenPopupsThenCountdown) {
    Localize();
    Frame();
    bus.Publish(PauseMasterEvent(true, std::make_shared<CoreModules::PauseSources>(
                                           CoreModules::PauseSources{EventSource::Countdown})));
    bus.Publish(AdsMasterEvent::invokeInterstitial);
    bus.Publish(AdsMasterEvent::invokeRewarded);
    bus.Publish(AdsMasterEvent::InvokeCountdown(3, 0));
    Frame();
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"", "Interstitial ad", "Close", "Rewarded ad",
                                                      "Success", "Cancel", "Pause starts in 3"}));
}

// The expected numbers for one screen size. In the 1920 x 1080 case the scale is 1080 / 1920 =
// 0.5625, so the 800 x 200 button becomes 450 x 112.5 and its left edge (1920 - 450) / 2 = 735.
struct ScreenCase {
    int width, height;
    foundation::GuiRect shadow, message, first, second, countdown;
    int fontSize, headerFontSize;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class OverlayLayoutTest : public OverlayServiceTest,
                          public testing::WithParamInterface<ScreenCase> {};

// The layout follows the screen from the next frame on.
TEST_P(OverlayLayoutTest, LaysTheElementsOutForTheCurrentScreen) {
    const ScreenCase& c = GetParam();
    Localize();
    // This frame lays everything out for 1080 x 1920, so the change of screen below has an earlier
    // layout to replace.
    Frame();
    bus.Publish(PauseMasterEvent(true, std::make_shared<CoreModules::PauseSources>(
                                           CoreModules::PauseSources{EventSource::ExternalPause})));
    bus.Publish(AdsMasterEvent::invokeRewarded);
    bus.Publish(AdsMasterEvent::InvokeCountdown(3, 0));
    engine.screen().width = c.width;
    engine.screen().height = c.height;
    Frame();
    const auto& items = Drawn();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].rect, c.shadow);
    EXPECT_EQ(items[1].rect, c.message);
    // The first button starts at mid-height and the second one height and one spacing lower: on
    // 1920 x 1080 that is 540 and 540 + 112.5 + 28.125 = 680.625.
    EXPECT_EQ(items[2].rect, c.first);
    EXPECT_EQ(items[3].rect, c.second);
    EXPECT_EQ(items[4].rect, c.countdown);
    // Only the shadow takes the header size; the others use the body size.
    EXPECT_EQ(items[0].style.fontSize, c.headerFontSize);
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i].style.fontSize, c.fontSize);
    EXPECT_FLOAT_EQ(overlay->CurrentResponsiveValues().screenWidth(), static_cast<float>(c.width));
}

// Per screen: shadow, rewarded message, first and second button, countdown; body and
// header font sizes.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, OverlayLayoutTest,
    testing::Values(
        ScreenCase{1080, 1920, {0, 0, 1080, 1920}, {140, 510, 800, 400}, {140, 960, 800, 200},
                   {140, 1210, 800, 200}, {280, 1520, 800, 200}, 55, 75},
        ScreenCase{1920, 1080, {0, 0, 1920, 1080}, {735, 286.875f, 450, 225},
                   {735, 540, 450, 112.5f}, {735, 680.625f, 450, 112.5f},
                   {1470, 855, 450, 112.5f}, 31, 43},
        ScreenCase{540, 960, {0, 0, 540, 960}, {70, 255, 400, 200}, {70, 480, 400, 100},
                   {70, 605, 400, 100}, {140, 760, 400, 100}, 28, 38}),
    test_support::PrintedParamName());
// clang-format on

// ---- the dimming layer

struct ShadowCase {
    const char* name;
    std::set<EventSource> sources;
    bool pauseValue;
    // When set, an interstitial pause first brings the layer up, so that the case can show it
    // hiding or staying.
    bool shownBefore;
    bool shownAfter;
};

void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShadowTest : public OverlayServiceTest, public testing::WithParamInterface<ShadowCase> {
  protected:
    void Pause(const std::set<EventSource>& sources, bool value) {
        bus.Publish(PauseMasterEvent(
            value, std::make_shared<CoreModules::PauseSources>(sources.begin(), sources.end())));
    }
    bool ShadowShown() {
        Frame();
        for (const auto& item : Drawn()) {
            // Only the shadow covers the whole 1080 x 1920 screen, so its rectangle identifies it.
            if (item.rect == foundation::GuiRect{0, 0, 1080, 1920}) return true;
        }
        return false;
    }
};

// The layer follows pauses made inside the game; any pause that involves losing focus
// or the system suspending the application leaves it as it was.
TEST_P(ShadowTest, FollowsInGamePausesOnly) {
    const ShadowCase& c = GetParam();
    Localize();
    if (c.shownBefore) Pause({EventSource::Interstitial}, true);
    ASSERT_EQ(ShadowShown(), c.shownBefore);
    Pause(c.sources, c.pauseValue);
    EXPECT_EQ(ShadowShown(), c.shownAfter);
}

// The mixed cases matter: the countdown alone would show the layer, but together with
// ApplicationPause it stays hidden, and a False event that lists ApplicationFocus does not hide a
// shown layer.
INSTANTIATE_TEST_SUITE_P(
    Editor, ShadowTest,
    testing::Values(
        ShadowCase{"AdvertPauses", {EventSource::Interstitial}, true, false, true},
        ShadowCase{"LastSourceReleased", {}, false, true, false},
        ShadowCase{"FocusLostKeepsHidden", {EventSource::ApplicationFocus}, true, false, false},
        ShadowCase{"FocusWithOthersKeepsShown",
                   {EventSource::ApplicationFocus, EventSource::Rewarded},
                   false,
                   true,
                   true},
        ShadowCase{"SystemPauseKeepsHidden",
                   {EventSource::ApplicationPause, EventSource::Countdown},
                   true,
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayOutsideEditorTest, ShadowIsNeverShown) {
    Localize();
    bus.Publish(PauseMasterEvent(true, std::make_shared<CoreModules::PauseSources>(
                                           CoreModules::PauseSources{EventSource::Interstitial})));
    Frame();
    EXPECT_TRUE(Drawn().empty());
}

// ---- texts, styles and fonts

TEST_F(OverlayServiceTest, BeforeTheLanguageIsKnownElementsDrawEmpty) {
    Frame();
    bus.Publish(AdsMasterEvent::invokeRewarded);
    Frame();
    // The engine's empty style, with only the layout's size and padding set on it.
    foundation::GuiStyle laidOutEmpty;
    laidOutEmpty.fontSize = 55;
    laidOutEmpty.padding = {25, 25, 0, 25};
    // The message and two buttons are drawn even without a language, only with no text.
    ASSERT_EQ(Drawn().size(), 3u);
    for (const auto& item : Drawn()) {
        EXPECT_EQ(item.text, "");
        EXPECT_EQ(item.style, laidOutEmpty);
    }
}

TEST_F(OverlayServiceTest, PopupsUseTheirStylesAndTheLanguagesFont) {
    Localize(LanguageType::German);
    Frame();
    bus.Publish(AdsMasterEvent::invokeRewarded);
    Frame();
    const auto& items = Drawn();
    ASSERT_EQ(DrawnTexts(),
              (std::vector<std::string>{"Anzeige mit Belohnung", "Erfolg", "Abbrechen"}));
    const foundation::Color unstyled = foundation::GuiStyleState{}.background;
    EXPECT_NE(items[1].style.normal.background, unstyled);
    // items[1] is the success button and items[2] the cancel button; they must not look alike.
    EXPECT_NE(items[1].style.normal.background, items[2].style.normal.background);
    for (const auto& item : items) {
        EXPECT_EQ(std::filesystem::path(item.style.font).filename(), "DejaVuSans.ttf");
        EXPECT_EQ(item.style.padding, (foundation::RectOffset{25, 25, 0, 25}));
    }
}

TEST_F(OverlayServiceTest, CjkLanguagesUseTheCjkFontOrTheBaseFontWithOneWarning) {
    const std::string cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // The font depends on the machine, so the test accepts either outcome and works out which one
    // applies.
    const bool installed = std::filesystem::exists(cjk);
    std::vector<std::string> warnings;
    // The warning is given while the service is built, so SetUp has already moved it out of the
    // journal.
    for (const auto& entry : startupJournal) {
        if (entry.rfind("Warning OverlayMinimal: CJK font not installed", 0) == 0) {
            warnings.push_back(entry);
        }
    }
    EXPECT_EQ(warnings.size(), installed ? 0u : 1u);

    Localize(LanguageType::Korean);
    Frame();
    bus.Publish(AdsMasterEvent::invokeInterstitial);
    Frame();
    ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"전면 광고", "닫기"}));
    const std::string expected =
        installed ? cjk : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    EXPECT_EQ(Drawn()[0].style.font, expected);
}

}  // namespace
}  // namespace overlay_test
