// Level score and completion: counting the building's parts, the shared wallet in the
// preference store, the exact-hit finish five seconds of game time later, Continue.

#include <filesystem>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "game/destruction/rigidbody_counter.h"
#include "game/destruction/score_control.h"
#include "game/flow/cursor_control.h"
#include "game/flow/pause_game.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using game_test::GameFixture;

// The body is kinematic so that a part stays where it was made while the frames run. The returned
// reference can be passed as the parent of the next call, which is how the tests nest their
// buildings.
engine::GameObject& part(engine::Engine& engine, const std::string& name,
                         engine::GameObject* parent, bool withBody = true) {
    engine::GameObject& o = engine.createObject(name, parent);
    if (withBody) o.addComponent<engine::Rigidbody>().setKinematic(true);
    return o;
}

// level() builds the scene, a test then sets scene values on the controller, and the first frame
// starts it. Changes meant to act as scene values or as a stored score must therefore come before
// that frame.
class ScoreTest : public GameFixture {
  protected:
    // A level: score controller with both displays, their animators, the finish panel,
    // the cursor controller and the player's look. Not yet started.
    ScoreControl& level() {
        auto& look = playerLook();
        display1 = &text("Score", "scene text 1");
        display2 = &text("Score2", "scene text 2");
        finishPanel = &panel("FinishPanel");
        auto& cursorObject = object("CursorControl");
        cursor = &cursorObject.addComponent<CursorControl>();
        auto& control = object("ScoreControl").addComponent<ScoreControl>();
        control.textScore = *display1;
        control.textScore2 = *display2;
        control.scoreAnim = popAnimator(*display1);
        control.scoreAnim2 = popAnimator(*display2);
        control.finish = *finishPanel;
        control.camera = look;
        control.cursorControl = *cursor;
        // The finish stores 1 under this name. It must differ from "score" and "vk", which are
        // kept in the same store.
        control.unlockKey = "Level1";
        return control;
    }

    // Three hits complete it.
    ScoreControl& threePartLevel() {
        ScoreControl& control = level();
        // Set before the first frame, like a value saved with the scene. No RigidbodyCounter is
        // present here to supply it.
        control.AllBuild = 3;
        frames(1);
        return control;
    }

    // These stay null until level() has run. The engine's scene holds the objects, and the fixture
    // only points at them.
    engine::Text* display1 = nullptr;
    engine::Text* display2 = nullptr;
    engine::GameObject* finishPanel = nullptr;
    CursorControl* cursor = nullptr;
};

// Wall, Beam and Roof carry bodies, which gives 3. Floor and Chimney have none and add nothing,
// yet Beam is still reached through Floor. Building has a body too, so a count that included the
// root would give 4.
TEST_F(ScoreTest, CountsEveryBodyBelowTheRootThroughPlainGroups) {
    ScoreControl& control = level();
    engine::GameObject& building = part(engine, "Building", nullptr);  // the root: never counted
    part(engine, "Wall", &building);
    engine::GameObject& group = part(engine, "Floor", &building, false);
    part(engine, "Beam", &group);
    engine::GameObject& roof = part(engine, "Roof", &building);
    part(engine, "Chimney", &roof, false);
    auto& counter = building.addComponent<RigidbodyCounter>();
    // The counter passes its total on to AllBuild during the frame, so the link has to exist
    // before frames(1).
    counter.score = control;
    frames(1);
    EXPECT_EQ(counter.rigidbodyCount, 3);
    EXPECT_EQ(control.AllBuild, 3);
}

// Two bodies on top of the preset 4 give 6. The counter's score reference is left unset, so the
// count must finish without anything to report to.
TEST_F(ScoreTest, CountingStartsFromTheSceneValueAndWorksWithoutController) {
    engine::GameObject& building = object("Building");
    part(engine, "A", &building);
    part(engine, "B", &building);
    auto& counter = building.addComponent<RigidbodyCounter>();
    counter.rigidbodyCount = 4;
    frames(1);
    EXPECT_EQ(counter.rigidbodyCount, 6);
}

// The stored 1200 replaces the scene's 7 when the controller starts. The second display is not
// touched by starting and keeps its text until points change.
TEST_F(ScoreTest, StoredScoreShowsInTheFirstDisplayOnly) {
    engine.prefs().setInt("score", 1200);
    ScoreControl& control = level();
    control.scoreInt = 7;
    frames(1);
    EXPECT_EQ(control.scoreInt, 1200);
    EXPECT_EQ(display1->text, "1200");
    EXPECT_EQ(display2->text, "scene text 2");
}

// Starting only reads. Were the 7 written back at this point, a level that was merely opened would
// create a wallet entry.
TEST_F(ScoreTest, WithoutStoredScoreTheSceneValueStaysAndNothingIsStored) {
    ScoreControl& control = level();
    control.scoreInt = 7;
    frames(1);
    EXPECT_EQ(control.scoreInt, 7);
    EXPECT_EQ(display1->text, "scene text 1");
    EXPECT_FALSE(engine.prefs().hasKey("score"));
}

// One call is one hit, whatever the points: 50 points move CurrentBuild() from 0 to 1, not to 50.
TEST_F(ScoreTest, AddScoreStoresShowsAndPopsBothDisplays) {
    ScoreControl& control = threePartLevel();
    control.AddScore(50);
    EXPECT_EQ(control.scoreInt, 50);
    EXPECT_EQ(control.CurrentBuild(), 1);
    EXPECT_EQ(engine.prefs().getInt("score"), 50);
    EXPECT_EQ(display1->text, "50");
    EXPECT_EQ(display2->text, "50");
    EXPECT_EQ(control.scoreAnim->playCount("add"), 1);
    EXPECT_EQ(control.scoreAnim2->playCount("add"), 1);
}

// 100 - 250 = -150, and the debt is kept instead of being cut off at zero. Losing points pops the
// display just as gaining them does, but CurrentBuild() stays at 0, so a penalty cannot bring the
// finish closer.
TEST_F(ScoreTest, MinusScoreBelowZeroIsStoredAndShownWithoutCountingAHit) {
    ScoreControl& control = threePartLevel();
    // Assigning the field directly stores nothing, so the -150 read from the preferences below can
    // only come from MinusScore.
    control.scoreInt = 100;
    control.MinusScore(250);
    EXPECT_EQ(control.scoreInt, -150);
    EXPECT_EQ(engine.prefs().getInt("score"), -150);
    EXPECT_EQ(display1->text, "-150");
    EXPECT_EQ(display2->text, "-150");
    EXPECT_EQ(control.CurrentBuild(), 0);
    EXPECT_EQ(control.scoreAnim->playCount("add"), 1);
}

// 2147483600 + 100 would be 53 above the largest int, so the score stops at 2147483647. On the
// other side, -2147483600 - 100 would be 52 below the smallest int and stops there.
TEST_F(ScoreTest, PointsHoldAtTheEndsOfTheRangeInsteadOfWrapping) {
    ScoreControl& control = threePartLevel();
    control.scoreInt = 2147483600;
    control.AddScore(100);
    EXPECT_EQ(control.scoreInt, 2147483647);
    control.scoreInt = -2147483600;
    control.MinusScore(100);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negated
    // literal would have a wider type.
    EXPECT_EQ(control.scoreInt, -2147483647 - 1);
}

TEST_F(ScoreTest, TheExactHitFinishesFiveGameSecondsLater) {
    ScoreControl& control = threePartLevel();
    // The cursor starts hidden and locked, as in play, so the checks after the finish see a real
    // change.
    engine.cursor().visible = false;
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    control.AddScore(50);
    control.AddScore(50);
    // Six seconds is longer than the five-second wait, so a wait wrongly begun by the first or
    // second hit would have opened the panel by now.
    runGameSeconds(6);
    EXPECT_FALSE(finishPanel->activeSelf()) << "two of three hits do not finish";

    control.AddScore(50);
    runGameSeconds(4.9);
    EXPECT_FALSE(finishPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    control.AddScore(50);  // play goes on during the wait; a later hit only scores
    EXPECT_EQ(control.scoreInt, 200);
    // 4.9 + 0.2 = 5.1 seconds since the third hit, but only 0.2 since the fourth. The panel opens,
    // so the later hit neither restarted nor cancelled the wait.
    runGameSeconds(0.2);
    EXPECT_TRUE(finishPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_TRUE(engine.cursor().visible) << "the finish panel's buttons must be clickable";
    EXPECT_FALSE(playerLook().enabled());
    EXPECT_TRUE(cursor->isFinishGame);
    EXPECT_EQ(engine.prefs().getInt("vk", 0), 1);
    EXPECT_EQ(engine.prefs().getInt("Level1", 0), 1) << "the level's unlock key";
}

// The key is cleared after the controller has started and still has its effect, so it is read at
// the finish and not at the start. An empty key must not create an entry of its own.
TEST_F(ScoreTest, ALevelWithoutUnlockKeyStoresOnlyVk) {
    ScoreControl& control = threePartLevel();
    control.unlockKey.clear();
    for (int i = 0; i < 3; ++i) control.AddScore(50);
    runGameSeconds(5.1);
    EXPECT_TRUE(engine.prefs().hasKey("vk"));
    EXPECT_EQ(engine.prefs().entries().size(), 2u) << "score and vk only";
}

// Two seconds before the pause and 2.9 after it make 4.9, still short of five; the last 0.2 brings
// 5.1. The ten real seconds in between count for nothing.
TEST_F(ScoreTest, APauseDuringTheWaitStretchesIt) {
    ScoreControl& control = threePartLevel();
    auto& pause = object("Pause").addComponent<PauseGame>();
    for (int i = 0; i < 3; ++i) control.AddScore(50);
    runGameSeconds(2);
    // PauseControl() is a toggle: this call pauses, and the second one below resumes.
    pause.PauseControl();
    runRealSeconds(10);
    EXPECT_FALSE(finishPanel->activeSelf()) << "no game time passes while paused";
    pause.PauseControl();
    runGameSeconds(2.9);
    EXPECT_FALSE(finishPanel->activeSelf());
    runGameSeconds(0.2);
    EXPECT_TRUE(finishPanel->activeSelf());
}

// The hit count runs from 1 to 5 and never equals 0, so the finish condition is not met. Points
// are stored as usual: 5 * 50 = 250.
TEST_F(ScoreTest, AllBuildZeroNeverFinishes) {
    ScoreControl& control = level();
    frames(1);
    for (int i = 0; i < 5; ++i) control.AddScore(50);
    runGameSeconds(6);
    EXPECT_FALSE(finishPanel->activeSelf());
    EXPECT_EQ(engine.prefs().getInt("score"), 250);
}

// The parameter is true for a phone and false for a desktop.
class ContinueTest : public ScoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinueTest, ResumesPlayAndTheLevelCannotFinishAgain) {
    const bool phone = GetParam();
    sdk().device.mobile = phone;
    ScoreControl& control = threePartLevel();
    for (int i = 0; i < 3; ++i) control.AddScore(50);
    runGameSeconds(5.1);
    ASSERT_TRUE(finishPanel->activeSelf());
    EXPECT_TRUE(engine.cursor().visible);

    // The level is finished here: panel open, time scale 0, cursor free, look disabled. Continue()
    // undoes these, but isFinishGame stays true.
    control.Continue();
    EXPECT_EQ(engine.cursor().lockState,
              phone ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    EXPECT_EQ(engine.cursor().visible, phone) << "desktop: mouse look, hidden and locked";
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(finishPanel->activeSelf());
    EXPECT_TRUE(playerLook().enabled());
    EXPECT_TRUE(cursor->isFinishGame);

    // The fourth hit takes the count to 4, past the target of 3, so equality cannot occur again.
    // The points still arrive: 4 * 50 = 200.
    control.AddScore(50);
    runGameSeconds(6);
    EXPECT_FALSE(finishPanel->activeSelf());
    EXPECT_EQ(control.scoreInt, 200);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ContinueTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

// The wallet lives in the preference file, written atomically at the end of the frame
// in which it changed: another run (or the sandbox) finds it.
class StoredScoreTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes that run side by side out of each other's
    // preference file.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("boomtown-score-" + std::to_string(::getpid()));
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// Two engines run one after the other on the same folder, standing for two runs of the game. The
// inner block destroys the first before the second is made.
TEST_F(StoredScoreTest, PointsReachTheFileInTheFrameTheyAreScored) {
    game_test::ResetFakeSdk();
    std::filesystem::path file;
    {
        engine::EngineOptions options = game_test::quietOptions();
        options.dataDirectory = folder;
        engine::Engine engine(options);
        auto& control = engine.createObject("ScoreControl").addComponent<ScoreControl>();
        engine.step();
        control.AddScore(50);
        control.AddScore(50);
        engine.step();
        file = engine.prefs().file();
        // A second store reads the file while the first engine is still alive, so neither that
        // engine's memory nor its shutdown can supply the 100.
        engine::PreferenceStore reread(engine.log(), file);
        EXPECT_EQ(reread.getInt("score"), 100) << "on disk before the run ends";
    }
    engine::EngineOptions options = game_test::quietOptions();
    options.dataDirectory = folder;
    engine::Engine next(options);
    auto& control = next.createObject("ScoreControl").addComponent<ScoreControl>();
    next.step();
    EXPECT_EQ(control.scoreInt, 100);
}

}  // namespace

// Points and hits count at once, while storing, showing and popping wait for the outermost end.
// With two batches open, the first endBatch() leaves one open and the second releases a single
// update for all 3 * 10 = 30 points.
TEST_F(ScoreTest, ABatchStoresShowsAndPopsOnceAtItsOutermostEndAndStillFinishesOnTheExactHit) {
    ScoreControl& control = threePartLevel();
    control.beginBatch();
    control.beginBatch();
    for (int i = 0; i < 3; ++i) control.AddScore(10);
    EXPECT_EQ(control.scoreInt, 30);
    EXPECT_EQ(control.CurrentBuild(), 3);
    EXPECT_FALSE(engine.prefs().hasKey("score"));
    EXPECT_EQ(display1->text, "scene text 1");
    control.endBatch();
    EXPECT_FALSE(engine.prefs().hasKey("score")) << "the outer batch is still open";
    control.endBatch();
    EXPECT_EQ(engine.prefs().getInt("score"), 30);
    EXPECT_EQ(display1->text, "30");
    EXPECT_EQ(display2->text, "30");
    EXPECT_EQ(control.scoreAnim->playCount("add"), 1);
    EXPECT_EQ(control.scoreAnim2->playCount("add"), 1);

    control.endBatch();  // one end too many changes nothing
    control.beginBatch();
    control.endBatch();  // a batch without points neither stores nor pops
    EXPECT_EQ(control.scoreAnim->playCount("add"), 1);
    control.AddScore(5);  // out of a batch again: at once
    EXPECT_EQ(engine.prefs().getInt("score"), 35);

    // No frame ran between the third hit and this line, so the 5.1 seconds cover the whole wait.
    // The extra AddScore(5) was a fourth hit and did not disturb it.
    runGameSeconds(5.1);
    EXPECT_TRUE(finishPanel->activeSelf()) << "the third hit, inside the batch, finished it";
}
