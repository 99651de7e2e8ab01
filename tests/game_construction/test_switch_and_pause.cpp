// Moving between the construction view and the walking player, and pausing the sandbox
// (with the walking player's bomb shop open as well).

#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "game/construction/free_fly_camera.h"
#include "game/construction/pause_game_construct.h"
#include "game/destruction/items_control.h"
#include "tests/game_construction/sandbox_fixture.h"

namespace construction_test {
namespace {

using engine::Vec3;

// Object names of the panels that must be hidden while a place is chosen; of these PanelMain alone
// comes back with the construction view. A panel missing from this list is not checked by the
// loops below.
const char* const kConstructionPanels[] = {"PanelMain", "PanelPlane", "PanelTree", "PanelHouse",
                                           "PanelRoad", "PanelFence", "TopUpPanel"};

// Each test begins in the construction view with a plate spawned and one second of game time gone.
// Pressing B starts the choice of a place, a click on the ground ends it with the player walking
// there, and a further B returns to construction.
class SwitchTest : public SandboxFixture {
  protected:
    void SetUp() override {
        loadSandbox();
        building().PlaneSpawn(0);
        runGameSeconds(1.0);
    }
    engine::Vec3 playerPosition() { return named("Player").transform().position(); }
};

TEST_F(SwitchTest, BChoosesAPlaceAClickPutsThePlayerThereAndBComesBackToTheMainPanel) {
    tap("HouseButton");  // a category panel open, the main one hidden
    ASSERT_TRUE(shown("PanelHouse"));
    press(engine::Key::B);
    EXPECT_TRUE(switcher().isSpawnedNow());
    EXPECT_TRUE(shown("InfoPlayer"));
    for (const char* panel : kConstructionPanels) EXPECT_FALSE(shown(panel)) << panel;
    // B again while choosing does not cancel the choice.
    press(engine::Key::B);
    EXPECT_TRUE(switcher().isSpawnedNow());

    // Away from the plate, to show that the player can be put on the bare ground too.
    const Vec3 ground(30, 0, -20);  // open ground beside the plate
    clickAt(screenOf(ground));
    EXPECT_TRUE(switcher().IsConstructNow());
    EXPECT_FALSE(switcher().isSpawnedNow());
    EXPECT_FALSE(shown("InfoPlayer"));
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("CameraConstruct"));
    EXPECT_FALSE(shown("ConstructCanvas"));
    // Only x and z are compared, since the walker may already be falling. The height has a test of
    // its own with time stopped.
    EXPECT_NEAR(playerPosition().x, 30, 0.15f);
    EXPECT_NEAR(playerPosition().z, -20, 0.15f);

    press(engine::Key::B);
    EXPECT_FALSE(switcher().IsConstructNow());
    EXPECT_TRUE(shown("CameraConstruct"));
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(shown("PanelMain"));
    for (const char* panel : kConstructionPanels) {
        // The house panel was open when the choice began, but it is not restored: the return leads
        // to the main panel whatever was open before.
        if (std::string(panel) != "PanelMain") {
            EXPECT_FALSE(shown(panel)) << panel;
        }
    }
}

TEST_F(SwitchTest, ThePlayerIsPutOneUnitAboveThePointHit) {
    press(engine::Key::B);
    // Stop the walker's fall for the measurement: time stands still.
    engine.time().setTimeScale(0);
    clickAt(screenOf(Vec3(4, 0, 3)));
    // The click aims at height 0 but meets the plate's top at 0.03 first, so the player is
    // expected at 1.03.
    EXPECT_NEAR(playerPosition().y, 0.03f + 1.0f, 0.02f);
}

TEST_F(SwitchTest, AClickOnAButtonWhileChoosingDoesNotPlaceThePlayer) {
    press(engine::Key::B);
    // The button lies over the view of the ground, so the click belongs to the interface and the
    // choice of a place must stay open.
    clickAt(screenOf("PlayerSpawnButton"));
    EXPECT_TRUE(switcher().isSpawnedNow());
    EXPECT_FALSE(switcher().IsConstructNow());
    EXPECT_FALSE(shown("Player"));
    // A click into the empty sky hits nothing: nothing changes, the next click works.
    engine::Transform& camera = named("CameraConstruct").transform();
    const engine::Quat view = camera.rotation();
    camera.setRotation(engine::angleAxisDegrees(-80, engine::kRight));
    clickAt(engine::Vec2(640, 300));
    EXPECT_TRUE(switcher().isSpawnedNow());
    // The old view has to be back before the next point is turned into a pixel, or the click would
    // go to the sky again.
    camera.setRotation(view);
    clickAt(screenOf(Vec3(0, 0, 0)));
    EXPECT_TRUE(switcher().IsConstructNow());
}

TEST_F(SwitchTest, OnDesktopTheCursorIsLockedWhileWalkingAndFreeInConstruction) {
    frames(2);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    press(engine::Key::B);
    clickAt(screenOf(Vec3(0, 0, 0)));
    frames(2);
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    press(engine::Key::B);
    frames(2);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(SwitchTest, WalkingInCancelsThePreview) {
    // This leaves a preview waiting to be placed. The click that walks the player in must drop it,
    // or it would linger with no construction view to place it from.
    building().HouseSpawn(0);
    press(engine::Key::B);
    clickAt(screenOf(Vec3(20, 0, 0)));
    EXPECT_EQ(building().previewObject(), nullptr);
}

TEST_F(SwitchTest, ASecondSwitcherRemovesItselfAndTheFirstStaysTheInstance) {
    SwitchPlayerToConstruct* first = SwitchPlayerToConstruct::Instance(engine);
    ASSERT_NE(first, nullptr);
    engine::GameObject& extra = engine.createObject("ExtraSwitcher");
    extra.addComponent<SwitchPlayerToConstruct>();
    frames(1);
    // The whole extra object goes, not just its component, and the instance must still be the one
    // from the scene.
    EXPECT_EQ(engine.find("ExtraSwitcher"), nullptr);
    EXPECT_EQ(SwitchPlayerToConstruct::Instance(engine), first);
}

class PhoneSwitchTest : public SandboxFixture {
  protected:
    void SetUp() override {
        // Set before the scene is loaded, because the joystick, the key hints and the shadow
        // quality checked below depend on the device kind.
        sdk().device.mobile = true;
        loadSandbox();
        building().PlaneSpawn(0);
    }
    // A finger down and up at the pixel, a frame each.
    void touchAt(engine::Vec2 pixel) {
        // The step between down and up gives the game a frame in which the finger is seen on the
        // screen.
        engine.input().setFinger(1, pixel);
        engine.step();
        engine.input().releaseFinger(1);
        engine.step();
    }
};

TEST_F(PhoneSwitchTest, OnPhonesTheCursorStaysShownAndATouchOnTheLookPadPlacesThePlayer) {
    EXPECT_EQ(engine.quality().shadows, engine::ShadowQuality::Disable);
    EXPECT_TRUE(shown("FlyJoystick"));
    EXPECT_FALSE(shown("KeysHint"));
    press(engine::Key::B);
    touchAt(screenOf(Vec3(5, 0, 5)));
    EXPECT_TRUE(switcher().IsConstructNow());
    // On a desktop the same step hides and locks the cursor; a phone has no mouse look to lock it
    // for.
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    press(engine::Key::B);
    EXPECT_TRUE(engine.cursor().visible);
}

// The walking player with the bomb shop open.
class ShopInSandboxTest : public SwitchTest {
  protected:
    // The order matters: the base places the plate, then the player walks in, and only then is the
    // shop opened with I. Each step is asserted, so a failure here is not mistaken for one in the
    // test itself.
    void SetUp() override {
        SwitchTest::SetUp();
        press(engine::Key::B);
        clickAt(screenOf(Vec3(30, 0, -20)));
        ASSERT_TRUE(switcher().IsConstructNow());
        press(engine::Key::I);
        ASSERT_TRUE(shown("InventoryPanel"));
        // The open shop holds game time still, so the tests built on this advance by frames and
        // key presses instead of waiting for game seconds.
        ASSERT_EQ(engine.time().timeScale, 0.0f);
    }
    // The result is used without a null check, so the scene must hold an ItemsControl that can be
    // found, also after the player view has been left.
    ItemsControl& shop() { return *engine.findObjectOfType<ItemsControl>(); }
};

TEST_F(ShopInSandboxTest, EscapeDoesNothingWhileTheShopIsOpenAndPausesOnceItIsClosed) {
    press(engine::Key::Escape);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_FALSE(engine.findObjectOfType<PauseGameConstruct>(true)->IsPaused());
    EXPECT_TRUE(shown("InventoryPanel"));
    // The time scale is 0 in the shop and in the pause alike, so it cannot tell them apart. The
    // panel, IsPaused and the count of adverts do.
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_EQ(sdk().ads.interstitials, 0);

    press(engine::Key::I);
    ASSERT_FALSE(shown("InventoryPanel"));
    press(engine::Key::Escape);
    EXPECT_TRUE(shown("PausePanel"));
    // Exactly one: the Escape swallowed by the shop did not ask for an advert.
    EXPECT_EQ(sdk().ads.interstitials, 1);
}

TEST_F(ShopInSandboxTest, SpawningFromTheShopGivesEscapeBackToThePause) {
    tap("Bomb1");
    tap("SpawnButton");
    ASSERT_FALSE(shown("InventoryPanel"));
    press(engine::Key::Escape);
    EXPECT_TRUE(shown("PausePanel"));
}

TEST_F(ShopInSandboxTest, LeavingThePlayerViewClosesTheShopSoConstructionRunsAndPauses) {
    auto& fly = *named("CameraConstruct").getComponent<FreeFlyCamera>();
    // B leaves the player view with the shop still open. If the shop did not close with it, the
    // time scale would stay 0 and the construction view would stand still.
    press(engine::Key::B);
    ASSERT_FALSE(switcher().IsConstructNow());
    EXPECT_FALSE(shop().IsOpen());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(fly.enabled());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    press(engine::Key::Escape);
    EXPECT_TRUE(shown("PausePanel"));

    // Walking in again finds the shop closed.
    press(engine::Key::Escape);
    press(engine::Key::B);
    clickAt(screenOf(Vec3(30, 0, -20)));
    EXPECT_FALSE(shown("InventoryPanel"));
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

// The texts a phone player sees at each step from building to walking with the shop
// open: none names a key or a mouse click, which a phone has not got.
TEST_F(PhoneSwitchTest, NoShownTextNamesAKeyOrAClick) {
    // Matches a single capital in brackets such as "(B)", the whole words Esc, Shift, WASD and
    // key, and click or mouse even inside a longer word. "Clicked" is caught, while "keys" is not.
    const std::regex keyName(R"(\([A-Z]\)|\bEsc\b|\bShift\b|\bWASD\b|[Cc]lick|[Mm]ouse|\bkey\b)");
    auto check = [&](const char* step) {
        int shownTexts = 0;
        for (const engine::Text* t : engine.findObjectsOfType<engine::Text>()) {
            // Hidden texts may name keys, because the player does not see them.
            if (!t->gameObject().activeInHierarchy()) continue;
            ++shownTexts;
            EXPECT_FALSE(std::regex_search(t->text, keyName))
                << step << ": " << t->gameObject().name() << " shows \"" << t->text << "\"";
        }
        // Guards against an empty pass: with no text showing, the loop above would find nothing
        // wrong.
        EXPECT_GT(shownTexts, 3) << step;
    };
    runGameSeconds(1.0);
    check("building");
    // The walk goes by buttons and touches alone, the way a phone player has to take it.
    tap("PlayerSpawnButton");
    check("choosing where to walk in");
    touchAt(screenOf(Vec3(5, 0, 5)));
    ASSERT_TRUE(switcher().IsConstructNow());
    check("walking");
    tap("InventoryButton");
    check("in the shop");
}

class PauseTest : public SandboxFixture {
  protected:
    // No plate is spawned, since pausing does not depend on one.
    void SetUp() override { loadSandbox(); }
};

TEST_F(PauseTest, EscapeTwiceAsksForTwoInterstitialsAndLeavesTimeRunning) {
    auto& fly = *named("CameraConstruct").getComponent<FreeFlyCamera>();
    press(engine::Key::Escape);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_FALSE(fly.enabled());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_EQ(sdk().ads.interstitials, 1);

    press(engine::Key::Escape);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(fly.enabled());
    // The resume asks for an advert just as the pause did, which makes two for the pair.
    EXPECT_EQ(sdk().ads.interstitials, 2);
}

TEST_F(PauseTest, OnVKontakteTheGateAsksOnlyOnceVkIsStored) {
    sdk().platform.current = game_test::PlatformType::Web_VKontakte;
    press(engine::Key::Escape);
    press(engine::Key::Escape);
    // A pause and a resume on this platform ask for nothing, where the same pair asks twice in the
    // test above.
    EXPECT_EQ(sdk().ads.interstitials, 0);
    // The same key and value that the score controller stores at 6000 points. The next Escape
    // pauses again and is the first to get through.
    engine.prefs().setInt("vk", 2);
    press(engine::Key::Escape);
    EXPECT_EQ(sdk().ads.interstitials, 1);
}

TEST_F(PauseTest, ResumingInTheConstructionViewKeepsTheCursorFreeForItsPanels) {
    auto& pause = *engine.findObjectOfType<PauseGameConstruct>();
    // PauseControl toggles, so each pair of calls is one pause and one resume.
    pause.PauseControl();
    pause.PauseControl();
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    // The device kind changes while the scene runs, so the second pair covers the phone without
    // loading anew.
    sdk().device.mobile = true;
    pause.PauseControl();
    pause.PauseControl();
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

}  // namespace
}  // namespace construction_test
