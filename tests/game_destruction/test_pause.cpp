// Pause and cursor: the pause toggle with the interstitial gate, leaving a paused
// level, CursorControl with the inventory open and after the finish, the tutorial
// panel, and buttons hidden for a second of real time.

#include <ostream>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/ui/button.h"
#include "game/destruction/items_control.h"
#include "game/flow/cursor_control.h"
#include "game/flow/panel_tutorial.h"
#include "game/flow/pause_game.h"
#include "game/flow/toggle_buttons.h"
#include "tests/game_destruction/game_fixture.h"
#include "tests/support/printed_param_name.h"

namespace {

using game_test::GameFixture;
using game_test::PlatformType;

// Checks how pausing, the shop panel, the tutorial and hidden buttons change the cursor, the time
// scale and the mouse look. pauseGame() wires a PauseGame to a panel and the player's look and
// runs a frame; tests then toggle it by call or by Escape. The gate and cursor suites build on
// this fixture, while the tutorial and button suites start from the plain game fixture. Delayed
// effects are checked shortly before and after one second, in game time or real time as the code
// under test counts it.
class PauseTest : public GameFixture {
  protected:
    PauseGame& pauseGame() {
        pausePanel = &panel("PausePanel");
        auto& pause = object("PauseGame").addComponent<PauseGame>();
        // The panel and the look are assigned before the frame below, so the component's first
        // update already has them.
        pause.panelPause = *pausePanel;
        pause.cameraLook = playerLook();
        frames(1);
        return pause;
    }

    // Runs one frame with the key down and one with it up, so two calls in a row count as two
    // separate presses.
    void pressEscape() {
        engine.input().setKey(engine::Key::Escape, true);
        frames(1);
        engine.input().setKey(engine::Key::Escape, false);
        frames(1);
    }

    engine::GameObject* pausePanel = nullptr;
};

TEST_F(PauseTest, PausingStopsTheGameAndResumingOnDesktopLocksTheCursorAgain) {
    PauseGame& pause = pauseGame();
    // Starts from the cursor state of normal play. A fresh scene may already have a free cursor,
    // and the checks after pausing would then prove nothing.
    engine.cursor().visible = false;
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    pause.PauseControl();
    EXPECT_TRUE(pause.IsPause());
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_FALSE(playerLook().enabled());
    EXPECT_EQ(engine.time().timeScale, 0.0f);

    // The second call undoes the first: the panel, mouse look, time and, on a desktop, the hidden
    // and locked cursor.
    pause.PauseControl();
    EXPECT_FALSE(pause.IsPause());
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_TRUE(playerLook().enabled());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
}

TEST_F(PauseTest, ResumingOnAPhoneLeavesTheCursorFreeAndVisible) {
    sdk().device.mobile = true;
    PauseGame& pause = pauseGame();
    pause.PauseControl();
    // The first call pauses and the second resumes. On a phone resuming leaves the cursor as the
    // pause set it.
    pause.PauseControl();
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(PauseTest, EscapeTogglesOnlyWhileTheComponentIsEnabled) {
    PauseGame& pause = pauseGame();
    pressEscape();
    EXPECT_TRUE(pause.IsPause());
    pressEscape();
    EXPECT_FALSE(pause.IsPause());
    // The game is running at this point, so if a disabled component still reacted to Escape, it
    // would start a pause.
    pause.setEnabled(false);
    pressEscape();
    EXPECT_FALSE(pause.IsPause());
}

struct Gate {
    PlatformType platform;
    // Whether the preference "vk" is set to 1 before the pause component is created.
    bool vkStored;
    // Expected number of interstitial requests for one toggle: 1 with an open gate, 0 with a
    // closed one.
    int requestsPerToggle;
};

// Mentions the stored key because two rows share a platform and would otherwise print the same
// text.
void PrintTo(const Gate& c, std::ostream* os) {
    *os << ToString(c.platform) << (c.vkStored ? " with \"vk\" stored" : "");
}

class PauseGateTest : public PauseTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(PauseGateTest, EveryToggleRequestsAnInterstitialWhenTheGateIsOpen) {
    const Gate c = GetParam();
    // The platform and the preference are set before pauseGame(), so they are in place from the
    // component's first frame.
    sdk().platform.current = c.platform;
    if (c.vkStored) engine.prefs().setInt("vk", 1);
    PauseGame& pause = pauseGame();
    pause.PauseControl();
    EXPECT_EQ(sdk().ads.interstitials, c.requestsPerToggle);
    pause.PauseControl();
    // The counter adds up over both calls, so resuming requests an advert just as pausing does: 1
    // becomes 2 on an open gate, and 0 stays 0 on a closed one.
    EXPECT_EQ(sdk().ads.interstitials, 2 * c.requestsPerToggle);
}

// The first two platforms open the gate without the key. VKontakte needs it, so its two rows
// differ in nothing but the stored preference.
INSTANTIATE_TEST_SUITE_P(Platforms, PauseGateTest,
                         ::testing::Values(Gate{PlatformType::Android_Generic, false, 1},
                                           Gate{PlatformType::Web_YandexGames, false, 1},
                                           Gate{PlatformType::Web_VKontakte, false, 0},
                                           Gate{PlatformType::Web_VKontakte, true, 1}),
                         test_support::PrintedParamName());

TEST_F(PauseTest, LeavingAPausedLevelSetsTimeRunningBeforeTheNextSceneLoads) {
    bool loaded = false;
    // The code under test sets time scales of 0 and 1, so -1 shows that the loader has not run.
    float scaleAtLoad = -1;
    // The loader captures the locals by reference and runs within the frame below, while they are
    // still alive. It records the time scale as the new scene sees it.
    engine.scenes().add("Menu", [&](engine::Engine& e) {
        loaded = true;
        scaleAtLoad = e.time().timeScale;
    });
    PauseGame& pause = pauseGame();
    pause.PauseControl();
    // Pausing made the cursor visible. Hiding it again means that the check below depends on
    // LoadLevel showing it.
    engine.cursor().visible = false;
    pause.LoadLevel("Menu");
    // Checked before the next frame: time already runs when LoadLevel returns. A scene loaded with
    // the scale still at 0 would start frozen.
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(scaleAtLoad, 1.0f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Menu");
}

class CursorControlTest : public PauseTest {
  protected:
    // Builds the pause component first, since CursorControl refers to it, then gives the control a
    // frame of its own once its fields are set.
    CursorControl& control() {
        PauseGame& pause = pauseGame();
        inventory = &panel("InventoryPanel");
        auto& c = object("CursorControl").addComponent<CursorControl>();
        c.cameraLook = playerLook();
        c.pauseGame = pause;
        c.uiItems = *inventory;
        frames(1);
        return c;
    }
    // Finds the component in the scene on each call instead of keeping a pointer. control() must
    // have run before, because the result is dereferenced directly.
    PauseGame& pause() { return *engine.findObjectOfType<PauseGame>(true); }

    engine::GameObject* inventory = nullptr;
};

TEST_F(CursorControlTest, StopAndPlay) {
    CursorControl& c = control();
    c.StopGame();
    EXPECT_FALSE(pause().enabled());
    EXPECT_TRUE(engine::audioListener(engine).pause);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_FALSE(playerLook().enabled());

    // PlayGame reverses each part of StopGame: audio, time, mouse look, the pause component and
    // the cursor.
    c.PlayGame();
    EXPECT_FALSE(engine::audioListener(engine).pause);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(playerLook().enabled());
    EXPECT_TRUE(pause().enabled());
    EXPECT_FALSE(engine.cursor().visible) << "desktop: play resumes with mouse look";
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
}

TEST_F(CursorControlTest, WithTheInventoryOpenPlayGameOnlyUnpausesTheAudio) {
    CursorControl& c = control();
    auto& shop = object("Shop").addComponent<ItemsControl>();
    // The shop and the CursorControl share one panel, so opening it through the shop is what
    // PlayGame detects. No other shop field is set.
    shop.InventoryUI = *inventory;
    c.StopGame();
    shop.InventoryControl();
    c.PlayGame();
    EXPECT_FALSE(engine::audioListener(engine).pause);
    // The open inventory is still a reason to stand still, so time, mouse look and the pause
    // component stay stopped while the sound comes back.
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_FALSE(playerLook().enabled());
    EXPECT_FALSE(pause().enabled());
    EXPECT_TRUE(engine.cursor().visible);
}

TEST_F(CursorControlTest, TheCursorCheckAppliesTheReasonsAgainOneSecondLater) {
    CursorControl& c = control();
    c.StopGame();
    c.PlayGame();
    engine.cursor().visible = true;  // something showed the cursor within the second
    engine.cursor().lockState = engine::CursorLockMode::None;
    // At 0.9 seconds the delayed check has not run yet, so the cursor is still as the test left
    // it. The next 0.2 bring the total to 1.1, past the one-second mark, and the cursor is hidden
    // and locked again.
    runGameSeconds(0.9);
    EXPECT_TRUE(engine.cursor().visible);
    runGameSeconds(0.2);
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
}

TEST_F(CursorControlTest, TheCursorCheckLeavesAPhoneAlone) {
    sdk().device.mobile = true;
    CursorControl& c = control();
    c.StopGame();
    c.PlayGame();
    pause().setEnabled(false);
    // Runs well past the second after PlayGame, so a delayed check that touched the cursor on a
    // phone would show up here.
    runGameSeconds(1.5);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(CursorControlTest, AfterTheFinishPlayGameKeepsThePauseKeyOffAndTheCursorFree) {
    CursorControl& c = control();
    // Set before PlayGame, which then restarts time but leaves the pause component disabled.
    c.isFinishGame = true;
    c.StopGame();
    c.PlayGame();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(pause().enabled());
    // Passes the moment of the delayed cursor check, to show that it does not enable the pause
    // component either. Escape therefore has no effect afterwards.
    runGameSeconds(1.5);
    EXPECT_FALSE(pause().enabled());
    pressEscape();
    EXPECT_FALSE(pause().IsPause());
}

class TutorialTest : public GameFixture {
  protected:
    // Returns without running a frame, so a test can call TutorialControl before the component's
    // first update or run that frame itself.
    PanelTutorial& tutorial() {
        tutorialPanel = &object("TutorialPanel");
        auto& t = object("Tutorial").addComponent<PanelTutorial>();
        t.panelTutorial = *tutorialPanel;
        return t;
    }
    engine::GameObject* tutorialPanel = nullptr;
};

TEST_F(TutorialTest, TheFirstCallHidesThePanelAndLocksTheCursorOnDesktop) {
    PanelTutorial& t = tutorial();
    // The panel starts out shown, so the first toggle hides it and hands the cursor to mouse look.
    // The second one shows it and frees the cursor.
    t.TutorialControl();
    EXPECT_FALSE(tutorialPanel->activeSelf());
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    t.TutorialControl();
    EXPECT_TRUE(tutorialPanel->activeSelf());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(TutorialTest, HidingOnAPhoneLeavesTheCursorFreeAndVisible) {
    sdk().device.mobile = true;
    PanelTutorial& t = tutorial();
    t.TutorialControl();
    EXPECT_FALSE(tutorialPanel->activeSelf());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(TutorialTest, ADesktopSceneStartsWithTheCursorFreeUnderTheShownPanel) {
    tutorial();
    // No toggle is called here: the cursor state comes from the start of the scene and the
    // component's first frame.
    frames(1);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

class ToggleButtonsTest : public GameFixture {};

TEST_F(ToggleButtonsTest, ButtonsBelowAreHiddenForOneSecondOfRealTimeEvenWithTimeStopped) {
    engine::GameObject& group = object("Buttons", &canvas());
    engine::GameObject& play = object("Play", &group);
    play.addComponent<engine::Button>();
    // A row without a button of its own. It must stay active while the button nested inside it is
    // hidden, which shows that the search goes deeper than direct children.
    engine::GameObject& row = object("Row", &group);
    engine::GameObject& nested = object("Nested", &row);
    nested.addComponent<engine::Button>();
    engine::GameObject& hidden = object("Hidden", &group);
    hidden.addComponent<engine::Button>();
    // Already inactive before the component runs. The end of the second shows it as well, so
    // earlier states are not restored.
    hidden.setActive(false);
    engine::GameObject& label = object("Label", &group);
    group.addComponent<ToggleButtons>();
    // With the scale at 0 game time stands still, so a timer counting game seconds would never
    // bring the buttons back.
    engine.time().setTimeScale(0);
    frames(1);
    EXPECT_FALSE(play.activeSelf());
    EXPECT_FALSE(nested.activeSelf());
    EXPECT_TRUE(row.activeSelf()) << "only the buttons' own objects";
    EXPECT_TRUE(label.activeSelf());
    runRealSeconds(0.9);
    EXPECT_FALSE(play.activeSelf());
    // Brings the real time to 1.1 seconds, past the end of the hiding period.
    runRealSeconds(0.2);
    EXPECT_TRUE(play.activeSelf());
    EXPECT_TRUE(nested.activeSelf());
    EXPECT_TRUE(hidden.activeSelf()) << "hidden ones are shown again too";
}

TEST_F(ToggleButtonsTest, ButtonsAddedDuringTheSecondAreShownAtItsEnd) {
    engine::GameObject& group = object("Buttons", &canvas());
    group.addComponent<ToggleButtons>();
    frames(1);
    engine::GameObject& late = object("Late", &group);
    late.addComponent<engine::Button>();
    // Added after the frame that hid the buttons and deactivated by the test itself. It is shown
    // because the buttons are looked up again at the end, not taken from a list made at the start.
    late.setActive(false);
    runRealSeconds(1.1);
    EXPECT_TRUE(late.activeSelf());
}

TEST_F(ToggleButtonsTest, ItsOwnButtonStaysShownSoTheOthersComeBack) {
    engine::GameObject& group = object("Buttons", &canvas());
    // This button sits on the same object as ToggleButtons. Hiding it would deactivate the
    // component together with the timer that brings the other buttons back, so it is left out.
    group.addComponent<engine::Button>();
    engine::GameObject& child = object("Child", &group);
    child.addComponent<engine::Button>();
    group.addComponent<ToggleButtons>();
    frames(1);
    EXPECT_TRUE(group.activeSelf());
    EXPECT_FALSE(child.activeSelf());
    runRealSeconds(1.1);
    EXPECT_TRUE(child.activeSelf());
}

}  // namespace
