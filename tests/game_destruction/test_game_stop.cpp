// GameStop, the one owner of the stop reasons: the values every combination of two
// reasons asks for, whatever order they come and go in; the SDK's pause winning over
// the game's own writes, also across a scene change; and the shop with a rewarded
// advert on screen, closed in either order (the softlock of a locked cursor under a
// live advert).

#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "game/destruction/items_control.h"
#include "game/destruction/score_control.h"
#include "game/flow/fake_load_level.h"
#include "game/flow/game_stop.h"
#include "game/flow/pause_game.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using game_test::GameFixture;

// What one reason asks for on its own; several ask for the union.
struct Asks {
    StopReason reason;
    const char* name;
    bool stopsTime;
    bool pauseKeyOff;
    bool audioPaused;
};
constexpr std::array<Asks, kStopReasonCount> kReasons{{
    {StopReason::Pause, "Pause", true, false, false},
    {StopReason::Shop, "Shop", true, true, false},
    {StopReason::Finish, "Finish", true, false, false},
    {StopReason::Stopped, "Stopped", true, true, true},
    {StopReason::Tutorial, "Tutorial", false, false, false},
    {StopReason::TopUp, "TopUp", false, false, false},
    {StopReason::Construction, "Construction", false, false, false},
    {StopReason::Menu, "Menu", false, false, false},
    {StopReason::Leaving, "Leaving", false, false, false},
}};

class GameStopTest : public GameFixture {
  protected:
    GameStop& stop() { return GameStop::of(engine); }

    // A level's pause component and the player's look, which the owner drives.
    void levelParts() {
        playerLook();
        object("PauseGame").addComponent<PauseGame>();
        frames(1);
    }
    PauseGame& pauseKey() { return *engine.findObjectOfType<PauseGame>(true); }

    // The engine's values against what the reasons in `held` ask for together.
    void expectValuesFor(const std::vector<const Asks*>& held, bool phone,
                         const std::string& where) {
        bool stops = false, keyOff = false, audio = false;
        for (const Asks* a : held) {
            stops = stops || a->stopsTime;
            keyOff = keyOff || a->pauseKeyOff;
            audio = audio || a->audioPaused;
        }
        const bool pointer = !held.empty() || phone;
        EXPECT_EQ(engine.time().timeScale, stops ? 0.0f : 1.0f) << where;
        EXPECT_EQ(engine.cursor().visible, pointer) << where;
        EXPECT_EQ(engine.cursor().lockState,
                  pointer ? engine::CursorLockMode::None : engine::CursorLockMode::Locked)
            << where;
        EXPECT_EQ(playerLook().enabled(), !stops && (phone || held.empty())) << where;
        EXPECT_EQ(pauseKey().enabled(), !keyOff) << where;
        EXPECT_EQ(engine::audioListener(engine).pause, audio) << where;
    }

    // The SDK's pause as its policy makes it: the announcement, and the time scale the
    // default template writes (0 on the first source, its buffer of 1 on the last).
    void sdkPause(bool active) {
        engine.time().setTimeScale(active ? 0.0f : 1.0f);
        sdk().announcePause(active);
    }
};

class GameStopPairs : public GameStopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameStopPairs, EveryPairOpenedAndClosedInBothOrdersLeavesWhatTheRestAskFor) {
    const bool phone = GetParam();
    sdk().device.mobile = phone;
    levelParts();
    for (const Asks& a : kReasons) {
        for (const Asks& b : kReasons) {
            if (&a == &b) continue;
            for (const bool closeFirstOpened : {true, false}) {
                const std::string where = std::string(a.name) + " then " + b.name + ", closing " +
                                          (closeFirstOpened ? a.name : b.name) + " first";
                stop().open(a.reason);
                expectValuesFor({&a}, phone, where + " (one open)");
                stop().open(b.reason);
                expectValuesFor({&a, &b}, phone, where + " (both open)");
                const Asks& first = closeFirstOpened ? a : b;
                const Asks& second = closeFirstOpened ? b : a;
                stop().close(first.reason);
                expectValuesFor({&second}, phone, where + " (one closed)");
                stop().close(second.reason);
                expectValuesFor({}, phone, where + " (both closed)");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, GameStopPairs, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

TEST_F(GameStopTest, AReasonHoldsOnceAndClosingOneNotHeldChangesNothing) {
    levelParts();
    stop().open(StopReason::Shop);
    stop().open(StopReason::Shop);
    stop().close(StopReason::Pause);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    stop().close(StopReason::Shop);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(stop().any());
}

TEST_F(GameStopTest, WhileTheSdkPausesTheOwnerWritesNeitherTimeNorAudioButFreesTheCursor) {
    levelParts();
    sdkPause(true);
    frames(1);
    EXPECT_TRUE(engine.cursor().visible) << "an advert must be closed with the pointer";
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);

    engine::audioListener(engine).pause = true;  // the policy's silence
    stop().open(StopReason::Tutorial);
    stop().close(StopReason::Tutorial);
    EXPECT_EQ(engine.time().timeScale, 0.0f) << "no reason may start time under the SDK's pause";
    EXPECT_TRUE(engine::audioListener(engine).pause);

    stop().open(StopReason::Pause);
    sdkPause(false);
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 0.0f) << "the pause panel still holds once the SDK lets go";
    EXPECT_TRUE(engine.cursor().visible);
    stop().close(StopReason::Pause);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(engine.cursor().visible);
}

TEST_F(GameStopTest, AnSdkPauseInForceAcrossASceneChangeKeepsTimeStopped) {
    engine.scenes().add(
        "Menu", [](engine::Engine& e) { e.createObject("Loader").addComponent<FakeLoadLevel>(); });
    levelParts();
    sdkPause(true);  // for instance the hosting page paused the tab
    engine.scenes().loadScene("Menu");
    frames(3);
    ASSERT_NE(engine.findObjectOfType<FakeLoadLevel>(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(engine.cursor().visible);
    sdkPause(false);
    frames(1);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(engine.cursor().visible) << "the menu needs the pointer";
}

// The shop with a rewarded advert: the reward arrives while the advert is on screen;
// then the advert and the shop close in either order. The cursor is free while either
// is on screen, and play resumes (time 1, look on, mouse look) once both are gone.
class ShopAdvertTest : public GameStopTest, public ::testing::WithParamInterface<bool> {
  protected:
    ItemsControl& shop() {
        auto& score = object("ScoreControl").addComponent<ScoreControl>();
        auto& items = object("Shop").addComponent<ItemsControl>();
        inventory = &panel("InventoryPanel");
        inventory->setActive(false);
        items.InventoryUI = *inventory;
        items.scoreControl = score;
        engine::GameObject& bomb = object("Bomb");
        bomb.setActive(false);
        items.allBomb = {bomb, bomb};
        items.bombCosts = {0, 100};
        frames(1);
        return items;
    }
    engine::GameObject* inventory = nullptr;
};

TEST_P(ShopAdvertTest, PlayResumesWhicheverClosesFirst) {
    const bool advertClosesFirst = GetParam();
    levelParts();
    ItemsControl& items = shop();
    items.InventoryControl();
    items.SelectBomb(1);
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_1");
    sdkPause(true);  // the advert begins
    frames(1);
    sdk().ads.onSuccess();  // the reward, with the advert still on screen
    frames(1);
    EXPECT_TRUE(engine.cursor().visible) << "the advert's Close button must be reachable";
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);

    if (advertClosesFirst) {
        sdkPause(false);
        frames(1);
        EXPECT_EQ(engine.time().timeScale, 0.0f) << "the shop is still open";
        EXPECT_TRUE(engine.cursor().visible) << "and must be clickable";
        items.InventoryControl();
    } else {
        items.InventoryControl();  // the overlay's input is not blocked: close the shop
        EXPECT_TRUE(engine.cursor().visible) << "the advert is still on screen";
        EXPECT_EQ(engine.time().timeScale, 0.0f) << "the advert's time is the SDK's";
        sdkPause(false);
        frames(1);
    }
    EXPECT_FALSE(inventory->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(playerLook().enabled());
    EXPECT_TRUE(pauseKey().enabled());
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    EXPECT_FALSE(stop().any());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ShopAdvertTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AdvertFirst" : "ShopFirst"; });

}  // namespace
