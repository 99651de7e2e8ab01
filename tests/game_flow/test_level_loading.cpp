// The loading panels and the ways out of a level: what is waited for, in which clock,
// and where each one ends up.

#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "game/flow/fake_level_loader.h"
#include "game/flow/fake_load_level.h"
#include "game/flow/load_level.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

using LevelLoading = FlowTest;

TEST_F(LevelLoading, StartLoadOffersTheChosenLevelAfterFiveSecondsOfGameTimeStretchedByAPause) {
    // The unlock key that a finished level stores, set before the menu is built.
    engine().prefs().setInt("Level1", 1);
    world.open("Menu");
    tap("LevelButton2");  // build index 3
    // find() and object() see active objects only, so a hidden one needs this lookup.
    EXPECT_FALSE(engine().findIncludingInactive("MenuUI")->activeSelf());
    EXPECT_TRUE(object("LoadPanel").activeSelf());
    EXPECT_TRUE(object("LoadText").activeSelf());
    EXPECT_FALSE(engine().findIncludingInactive("NextButton")->activeSelf());

    const double gameStart = world.gameTime();
    const double realStart = world.realTime();
    // An advert holds the game for three seconds of real time.
    world.stepUntil([] { return false; }, 1);
    // One second has been played by now. The three stopped seconds add nothing to the wait, so
    // four more must follow: 5 seconds of game time, but at least 1 + 3 + 4 = 8 of real time.
    engine().time().setTimeScale(0);
    world.stepUntil([] { return false; }, 3);
    EXPECT_FALSE(engine().findIncludingInactive("NextButton")->activeSelf());
    engine().time().setTimeScale(1);

    // The button is found only once it is active, so a result other than null means it is on
    // offer.
    ASSERT_TRUE(world.stepUntil([&] { return engine().find("NextButton") != nullptr; }, 10));
    EXPECT_GE(world.gameTime() - gameStart, 5.0);
    EXPECT_LT(world.gameTime() - gameStart, 5.1);
    EXPECT_GE(world.realTime() - realStart, 8.0);
    EXPECT_FALSE(engine().findIncludingInactive("LoadText")->activeSelf());
    auto* bar = engine().find("LoadProgress")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    tap("NextButton");
    // The scene change takes effect in the next frame, not inside the tap.
    world.frames(1);
    EXPECT_EQ(engine().scenes().activeSceneIndex(), 3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Level2");
}

TEST_F(LevelLoading, TheLoadingBarFillsWithTheWait) {
    world.open("Menu");
    tap("LevelButton1");
    auto* bar = engine().find("LoadProgress")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // 2.5 of the 5 seconds is half the bar. The tolerance of 0.02 stands for a tenth of a second
    // of waiting.
    world.stepUntil([] { return false; }, 2.5);
    EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
    // The bar follows game time, so a stopped second must leave it where it is.
    engine().time().setTimeScale(0);
    world.stepUntil([] { return false; }, 1);
    EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
}

TEST_F(LevelLoading, TheSandboxLoadIsHeldAtNineTenthsUntilTheNextButton) {
    world.open("Menu");
    tap("SandboxButton");
    auto* loader = engine().findObjectOfType<FakeLevelLoader>();
    ASSERT_NE(loader, nullptr);
    // The shared pointer keeps the operation readable after the menu, and the loader in it, have
    // been replaced by the new scene.
    const std::shared_ptr<engine::AsyncOperation> load = loader->operation();
    ASSERT_TRUE(load);
    EXPECT_TRUE(object("SandboxLoadPanel").activeSelf());

    world.stepUntil([] { return false; }, 5);
    // At 0.9 the scene is loaded but not yet activated, so isDone stays false and the menu remains
    // the active scene.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
    EXPECT_TRUE(object("SandboxNextButton").activeSelf());
    EXPECT_FALSE(engine().findIncludingInactive("SandboxLoadText")->activeSelf());

    tap("SandboxNextButton");
    world.frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Game");
}

// The loader stands alone here with no panel set. The load must still start and be held at 0.9,
// which leaves the test's own scene active.
TEST_F(LevelLoading, WithoutAPanelTheSandboxLoaderAsksForNoAdvertButStillLoads) {
    world.openTestScene(
        [](engine::Engine& e) { e.createObject("Loader").addComponent<FakeLevelLoader>(); });
    auto* loader = engine().findObjectOfType<FakeLevelLoader>();
    loader->StartFakeLoading();
    EXPECT_EQ(world.ads.interstitials, 0);
    ASSERT_TRUE(loader->operation());
    world.stepUntil([] { return false; }, 1);
    EXPECT_FLOAT_EQ(loader->operation()->progress, 0.9f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "FlowTestScene");
}

// The direct way in: no panel, no wait and no advert, just a scene change in the next frame.
TEST_F(LevelLoading, LoadLevelChangesToItsSceneAtOnce) {
    world.open("Menu");
    engine().findObjectOfType<FakeLevelLoader>()->LoadLevel();
    world.frames(1);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Game");
    EXPECT_EQ(world.ads.interstitials, 0);
}

// A level of the test's own: a marker object that tells one load of it from the next.
struct Marker : engine::Cloneable<Marker> {};

LoadLevel& openLevel(FlowWorld& world) {
    world.openTestScene([](engine::Engine& e) {
        e.createObject("Marker").addComponent<Marker>();
        e.createObject("PausePanel").addComponent<LoadLevel>();
    });
    return *world.engine().findObjectOfType<LoadLevel>();
}

// An advert as the SDK's pause policy plays it: when it begins it notes the time scale
// and stops the game; when it closes it puts the noted time scale back.
struct Advert {
    engine::Engine& engine;
    // Not a time scale the game uses, so a check for 1 also fails when the advert never began.
    float noted = -1;
    void begin() {
        noted = engine.time().timeScale;
        engine.time().setTimeScale(0);
    }
    void close() { engine.time().setTimeScale(noted); }
};

TEST_F(LevelLoading, RestartWaitsHalfASecondOfGameTimeThenReloadsTheSceneAtFullVolume) {
    LoadLevel& loader = openLevel(world);
    // The scene has the same name before and after the reload, so the reload shows only in this
    // reference turning false when the first marker is destroyed.
    engine::Ref<Marker> first(engine().findObjectOfType<Marker>());
    // Muted first, so that the full volume at the end must come from the restart.
    engine::audioListener(engine()).volume = 0;
    Advert advert{engine()};
    world.ads.onInterstitial = [&] { advert.begin(); };
    loader.Restart();
    world.stepUntil([] { return false; }, 3);
    EXPECT_TRUE(first) << "the advert's three seconds of real time are no game time";

    advert.close();
    // The advert stopped the game inside Restart(), so none of the half second had passed yet. It
    // runs in full from here, and the upper bound of 0.55 leaves room for a few frames.
    const double start = world.gameTime();
    ASSERT_TRUE(world.stepUntil([&] { return !first; }, 2));
    EXPECT_GE(world.gameTime() - start, 0.5);
    EXPECT_LT(world.gameTime() - start, 0.55);
    EXPECT_EQ(engine().scenes().activeSceneName(), "FlowTestScene");
    EXPECT_NE(engine().findObjectOfType<Marker>(), nullptr);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
}

// The advert is never closed in this test. A wait in game time would hang here for good, so
// reaching the menu proves that the real clock is used.
TEST_F(LevelLoading, ExitGameReachesTheMenuAfterHalfASecondOfRealTimeWhileAnAdvertHoldsTheGame) {
    LoadLevel& loader = openLevel(world);
    engine::audioListener(engine()).volume = 0;
    Advert advert{engine()};
    world.ads.onInterstitial = [&] { advert.begin(); };
    const double start = world.realTime();
    loader.ExitGame();
    EXPECT_FLOAT_EQ(engine().time().timeScale, 0.0f);
    world.stepUntil([] { return false; }, 0.4);
    EXPECT_EQ(engine().scenes().activeSceneName(), "FlowTestScene");
    ASSERT_TRUE(world.stepUntil([&] { return engine().scenes().activeSceneName() == "Menu"; }, 2));
    EXPECT_GE(world.realTime() - start, 0.5);
    EXPECT_LT(world.realTime() - start, 0.55);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
}

// The pause and finish panels stop the game (time scale 0) and offer both buttons.
TEST_F(LevelLoading, FromAStoppedLevelBothWaysOutLeaveTheNextSceneRunningAfterTheAdvert) {
    struct Case {
        const char* name;
        void (LoadLevel::*operation)();
        const char* next;
    };
    for (const Case& c : {Case{"Restart", &LoadLevel::Restart, "FlowTestScene"},
                          Case{"ExitGame", &LoadLevel::ExitGame, "Menu"}}) {
        // SetUp() runs once per test, not once per loop pass, so the second case needs its own
        // reset.
        world.reset();
        LoadLevel& loader = openLevel(world);
        engine::Ref<Marker> first(engine().findObjectOfType<Marker>());
        Advert advert{engine()};
        world.ads.onInterstitial = [&] { advert.begin(); };
        engine().time().setTimeScale(0);  // the panel stopped the game
        (loader.*c.operation)();
        // The operation must set the time scale back to 1 before it requests the advert. Otherwise
        // the advert would note 0 and put 0 back on closing, and the next scene would stand still.
        EXPECT_FLOAT_EQ(advert.noted, 1.0f) << c.name << ": the advert found the game running";
        // After these two seconds ExitGame() is already in the menu with the advert still open,
        // while Restart() is still waiting for game time. The closing advert thus acts on the new
        // scene in one case and on the old one in the other.
        world.stepUntil([] { return false; }, 2);
        advert.close();
        ASSERT_TRUE(world.stepUntil([&] { return !first; }, 2)) << c.name;
        world.frames(2);
        EXPECT_EQ(engine().scenes().activeSceneName(), c.next) << c.name;
        EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f) << c.name;
    }
}

TEST_F(LevelLoading, TheMenuFreesTheCursorAndRestartsTime) {
    // Everything is set to the opposite of what the menu should leave behind, as reset() alone
    // would already give some of the expected values.
    engine().cursor().visible = false;
    engine().cursor().lockState = engine::CursorLockMode::Locked;
    engine().time().setTimeScale(0);
    world.open("Menu");
    EXPECT_TRUE(engine().cursor().visible);
    EXPECT_EQ(engine().cursor().lockState, engine::CursorLockMode::None);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
}

// The count starts at 0 after the reset. Each visit to the menu adds one although open() runs two
// frames, so the signal comes once per load and not once per frame; the empty scene has no loader
// and adds none.
TEST_F(LevelLoading, EveryLoadOfASceneWithTheSandboxLoaderSignalsGameReady) {
    world.open("Menu");
    EXPECT_EQ(world.analytics.gameReady, 1);
    world.open("FlowEmpty");
    world.open("Menu");
    EXPECT_EQ(world.analytics.gameReady, 2);
}

}  // namespace
}  // namespace flow_test
