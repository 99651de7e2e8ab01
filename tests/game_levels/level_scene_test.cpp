// The level scenes as built from their data files: the objects scripts and players
// act on, the part count the level completes at, the bomb a player buys (in view and
// within arming reach), both device adaptations, and what a faulty file leaves.

#include "game/destruction/level_scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/ray_cast_active.h"
#include "game/destruction/raycast_controller.h"
#include "game/destruction/score_control.h"
#include "kits/localization/localization.h"
#include "tests/game_destruction/fake_sdk.h"

namespace {

namespace fs = std::filesystem;

// Shared fixture for the scene tests. A test first sets what the scene is built from (the screen
// size, the fake device, its own resource files) and then calls start(); until then there is no
// engine and the other helpers must not be used.
class LevelScene : public ::testing::Test {
  protected:
    // A headless engine over the shipped resources, with `override` (if set) searched
    // first.
    void start(int level, const fs::path& override = {}) {
        engine::EngineOptions options;
        options.echoLog = false;
        // The order of the roots decides: a file in the override hides the shipped one of the same
        // name, and everything else is still found in the shipped resources.
        if (!override.empty()) options.resourceRoots.push_back(override);
        options.resourceRoots.push_back(BOOMTOWN_TEST_RESOURCES);
        // A second start() in the same test replaces the engine, so pointers taken from the
        // earlier one are dead. The collected log lines are kept.
        engine_ = std::make_unique<engine::Engine>(options);
        // Set before the scene is loaded, so that its first frames already see the screen under
        // test.
        engine_->screen().width = screen_.x;
        engine_->screen().height = screen_.y;
        // Attached before the load, because the faults of a level file are logged while the scene
        // is being built.
        engine_->log().addSink(
            [this](const engine::LogLine& line) { lines_.push_back(line.text); });
        // The levels of the game's scene list, so that "unlocks" names a level of it.
        for (int n = 1; n <= kLevelCount; ++n) {
            engine_->scenes().add("Level" + std::to_string(n),
                                  [n](engine::Engine& e) { buildLevelScene(e, n); });
        }
        // Lets a test ask for a level outside the game's list, such as one that has no file.
        if (level > kLevelCount)
            engine_->scenes().add("Level" + std::to_string(level),
                                  [level](engine::Engine& e) { buildLevelScene(e, level); });
        ASSERT_TRUE(engine_->scenes().loadScene("Level" + std::to_string(level)));
        // Gives the new scene a few frames to come up before a test looks at it.
        frames(3);
    }

    // Advances the engine by whole steps; nothing in a scene moves on between two calls.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step();
    }

    engine::Engine& engine() { return *engine_; }
    // Inactive objects are searched too, since closed panels and the controls of the other device
    // exist but are switched off. Null when there is no such name.
    engine::GameObject* find(const std::string& name) {
        return engine_->findIncludingInactive(name);
    }
    // Looks for the text inside each line logged since start(), so callers can give just the part
    // that matters.
    bool loggedContaining(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // The fake SDK is shared by the tests, so a phone set up in one must not carry over into the
    // next.
    void SetUp() override { game_test::ResetFakeSdk(); }

    // Desktop size unless a test changes it, which has an effect only before start().
    engine::Vec2 screen_{1280, 720};
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> lines_;
};

// Adds the level number as a parameter to the common fixture, so each test below runs once for
// every shipped level.
class EachLevel : public LevelScene, public testing::WithParamInterface<int> {};

TEST_P(EachLevel, HasTheNamedObjectsAndCompletesAtItsPartCount) {
    start(GetParam());
    for (const char* name :
         {"InventoryButton", "InventoryPanel", "Bomb1",       "Bomb2",         "Bomb3",
          "Bomb4",           "Bomb5",          "Price1",      "Price2",        "Price3",
          "Price4",          "Price5",         "BombInfo",    "SpawnButton",   "RewardButton",
          "Score",           "Score2",         "PauseButton", "PausePanel",    "ContinueButton",
          "FinishPanel",     "RestartButton",  "MenuButton",  "TutorialPanel", "TutorialButton",
          "ArmHint",         "UseButton",      "Hand",        kLevelPlayer,    kLevelCamera,
          kLevelSpawnPoint,  kLevelGround,     kLevelSun}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    // Only the tutorial is open when the level starts.
    EXPECT_TRUE(find("TutorialPanel")->activeInHierarchy());
    // Asks the panels themselves, not the hierarchy: each has to be closed on its own account, not
    // merely hidden by a parent.
    for (const char* closed : {"InventoryPanel", "PausePanel", "FinishPanel", "ArmHint", "Hand"})
        EXPECT_FALSE(find(closed)->activeSelf()) << closed;

    // Reads the level file a second time, apart from the scene, to have something independent to
    // compare the built scene with.
    LevelLoad load = loadLevelFile(engine(), GetParam());
    ASSERT_TRUE(load.errors.empty());
    auto* score = engine().findObjectOfType<ScoreControl>();
    ASSERT_NE(score, nullptr);
    // The level is complete when the hits reach AllBuild. A value above the real number of parts
    // could never be reached, and a smaller one would end the level early.
    EXPECT_EQ(score->AllBuild, countParts(load.level.building));
    EXPECT_EQ(score->unlockKey, load.level.settings.unlocks);
    int frozen = 0;
    for (auto* body : engine().findObjectsOfType<engine::Rigidbody>()) {
        // Bodies without an ObjectHit are not parts of the building, so they neither need to be
        // frozen nor count.
        if (body->gameObject().getComponent<ObjectHit>() == nullptr) continue;
        EXPECT_TRUE(body->isKinematic()) << body->gameObject().name();
        ++frozen;
    }
    // Ties the two counts together: as many frozen parts stand in the scene as the score waits
    // for.
    EXPECT_EQ(frozen, score->AllBuild);
}

TEST_P(EachLevel, SellsFiveBombKindsAtTheirPrices) {
    start(GetParam());
    auto* items = engine().findObjectOfType<ItemsControl>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->bombCosts, (std::vector<std::int32_t>{0, 100, 250, 500, 1000}));
    // The loop below indexes five kinds, so the test stops here if there are fewer.
    ASSERT_EQ(items->allBomb.size(), 5u);
    // The word after the price is looked up in the language the engine is using, so the expected
    // labels hold for whichever translation is active.
    std::string word = kits::localization::Localization::of(engine()).translation("Очков");
    const char* prices[] = {"0", "100", "250", "500", "1000"};
    for (int i = 0; i < 5; ++i) {
        auto* label = find("Price" + std::to_string(i + 1))->getComponent<engine::Text>();
        EXPECT_EQ(label->text, std::string(prices[i]) + " " + word);
        engine::GameObject& bomb = *items->allBomb[static_cast<std::size_t>(i)];
        // What the shop holds are templates to be copied, not bombs lying in the scene.
        EXPECT_TRUE(bomb.isTemplate());
        // The tag, the layer and the body have to be on the template, because a bought bomb is a
        // copy of it.
        EXPECT_EQ(bomb.tag(), "Interact");
        EXPECT_EQ(bomb.layer(), engine::layers::fromName("Bomb"));
        ASSERT_NE(bomb.getComponent<engine::Rigidbody>(), nullptr);
        auto* blast = bomb.getComponent<ExplosionCol>();
        ASSERT_NE(blast, nullptr);
        // A kind must not be armed in the shop, or its copies would start out armed.
        EXPECT_FALSE(blast->isActivate);
        EXPECT_TRUE(blast->explosionFX);
        // From the second kind on, each is held against the one before it, so radius and force
        // must both rise strictly with the price.
        if (i > 0) {
            auto* weaker =
                items->allBomb[static_cast<std::size_t>(i - 1)]->getComponent<ExplosionCol>();
            EXPECT_GT(blast->explosionRadius, weaker->explosionRadius) << "kind " << i;
            EXPECT_GT(blast->explosionForce, weaker->explosionForce) << "kind " << i;
        }
    }
}

TEST_P(EachLevel, ABoughtBombFloatsInViewWithinArmingReach) {
    start(GetParam());
    auto* items = engine().findObjectOfType<ItemsControl>();
    // Walk a little first: the bomb appears in front of wherever the player is.
    engine::GameObject& player = *find(kLevelPlayer);
    // Set directly rather than by input; the move is 1.5 sideways and 0.5 along z.
    player.transform().setPosition(player.transform().position() + engine::Vec3(1.5f, 0, 0.5f));
    // The same order as a player's: open the shop, choose the first slot, which is free, then buy.
    items->InventoryControl();
    items->SelectBomb(0);
    items->SpawnSelectedBomb();
    // Leaves time for the bomb to take its place and for the arming ray to find it.
    frames(30);
    engine::GameObject* bomb = items->LastSpawned();
    ASSERT_NE(bomb, nullptr);
    auto* arm = player.getComponent<RayCastActive>();
    EXPECT_EQ(arm->CurrentInteractable(), bomb) << "the arming ray sees the new bomb";
    EXPECT_TRUE(find("ArmHint")->activeInHierarchy());
    engine::Camera* camera = engine::Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    // The z of the result is the distance in front of the camera, while x and y are pixels on the
    // screen.
    engine::Vec3 onScreen = camera->worldToScreenPoint(bomb->transform().position());
    EXPECT_GT(onScreen.z, 0.5f);
    // Beyond the length of the ray the bomb would be visible but could not be armed.
    EXPECT_LT(onScreen.z, arm->rayLength);
    EXPECT_GT(onScreen.x, 0);
    EXPECT_LT(onScreen.x, screen_.x);
    EXPECT_GT(onScreen.y, 0);
    EXPECT_LT(onScreen.y, screen_.y);
}

// Frozen parts stay where they are until a blast reaches them and a bomb flies
// straight until it touches something, so a free bomb can be set off against any part
// still standing; blasting them so, one after another, must complete the level.
TEST_P(EachLevel, CanBeCompletedWithTheFreeBombAlone) {
    start(GetParam());
    auto* items = engine().findObjectOfType<ItemsControl>();
    auto* score = engine().findObjectOfType<ScoreControl>();
    int blasts = 0;
    // Each blast goes off at the centre of a part still standing and should free at least that
    // one, so AllBuild blasts are enough. The second condition ends the loop if blasts stop having
    // an effect.
    while (score->CurrentBuild() < score->AllBuild && blasts < score->AllBuild) {
        engine::Rigidbody* standing = nullptr;
        for (auto* body : engine().findObjectsOfType<engine::Rigidbody>()) {
            // A part that is still kinematic has not been freed yet; the first one found will do.
            if (body->isKinematic() && body->gameObject().getComponent<ObjectHit>()) {
                standing = body;
                break;
            }
        }
        // A missing target here means that the score lost a hit: no part is left, but the count is
        // not full.
        ASSERT_NE(standing, nullptr) << "hits below the count, yet no part left to blast";
        engine::GameObject& bomb = engine().instantiate(
            *items->allBomb[0], standing->transform().position(), engine::Quat(1, 0, 0, 0));
        // Set off directly, without the arming step, so the test does not depend on aim.
        bomb.getComponent<ExplosionCol>()->Explode();
        // One step lets the hits reach the score before the loop reads it again.
        frames(1);
        ++blasts;
    }
    EXPECT_EQ(score->CurrentBuild(), score->AllBuild) << "after " << blasts << " free bombs";
    // Fifty points for each part. The exact product also shows that no part is paid for twice:
    // 1,000 parts must give 50,000.
    EXPECT_EQ(score->scoreInt, 50 * score->AllBuild);
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             // Puts the level in the test's name, as in Level2, instead of a bare
                             // index.
                             return "Level" + std::to_string(info.param);
                         });

// Loading the same level again must keep the bomb templates, together with what they refer to,
// across the change of scene.
TEST_F(LevelScene, RestartingKeepsTheBombKindsAndTheyStillWork) {
    start(1);
    auto* items = engine().findObjectOfType<ItemsControl>();
    // Kept only to compare addresses after the reload.
    engine::GameObject* before = items->allBomb[4].get();
    engine().scenes().loadScene("Level1");
    frames(3);
    // The ItemsControl of the first scene went with it, so the new one has to be looked up.
    items = engine().findObjectOfType<ItemsControl>();
    EXPECT_EQ(items->allBomb[4].get(), before) << "the same template, not built again";
    // A kept template is of use only if its effect has survived the reload as well.
    ASSERT_TRUE(items->allBomb[4]->getComponent<ExplosionCol>()->explosionFX);
    // A bomb of the kept kind still blasts the new scene's parts.
    engine::GameObject& bomb = engine().instantiate(
        *items->allBomb[4], find(kLevelSpawnPoint)->transform().position() + engine::Vec3(0, 0, 7),
        engine::Quat(1, 0, 0, 0));
    bomb.getComponent<ExplosionCol>()->Explode();
    frames(1);
    // The strongest kind, set off 7 units ahead of the spawn point, must reach well over a few
    // parts. This shows that it acts on the new scene.
    EXPECT_GT(engine().findObjectOfType<ScoreControl>()->CurrentBuild(), 100);
}

TEST_F(LevelScene, TheShopFramesTheChosenSlotUntilItsBombIsBought) {
    start(1);
    // Returns the numbers of the slots whose frame is visible. A list rather than a single number,
    // so that two frames shown at once would fail the comparison.
    auto framed = [&] {
        std::vector<int> shown;
        for (int i = 1; i <= 5; ++i) {
            engine::Transform* frame =
                find("Bomb" + std::to_string(i))->transform().find("SelectedFrame");
            // Visible counts the parents too, so a frame inside a closed shop is not reported.
            if (frame != nullptr && frame->gameObject().activeInHierarchy()) shown.push_back(i);
        }
        return shown;
    };
    // Presses a button by name and runs one frame, so the interface has caught up before the next
    // check.
    auto press = [&](const std::string& name) {
        find(name)->getComponent<engine::Button>()->press();
        frames(1);
    };
    // The top bar's buttons wait out their first second; the shop opens all the same.
    ItemsControl& shop = *engine().findObjectOfType<ItemsControl>();
    shop.InventoryControl();
    frames(1);
    EXPECT_EQ(framed(), std::vector<int>{});
    // No points have been earned yet, so the third kind cannot be bought; choosing it must still
    // show.
    press("Bomb3");
    EXPECT_EQ(framed(), std::vector<int>{3}) << "an unaffordable kind is marked too";
    press("Bomb1");
    EXPECT_EQ(framed(), std::vector<int>{1});
    press("SpawnButton");
    // The shop is called up again before the last look, because frames in a closed panel would be
    // missing whatever is chosen.
    shop.InventoryControl();
    frames(1);
    EXPECT_EQ(framed(), std::vector<int>{}) << "the bought kind is no longer chosen";
}

TEST_F(LevelScene, TheSpawnButtonReadsGreyedOutWhileTheChosenBombIsUnaffordable) {
    start(1);
    ItemsControl& shop = *engine().findObjectOfType<ItemsControl>();
    engine::GameObject& spawn = *find("SpawnButton");
    // A reference to the live label, so its colour can be read afresh after each press.
    const engine::Text& label =
        *spawn.transform().find("Label")->gameObject().getComponent<engine::Text>();
    // Taken before a bomb is chosen, as the measure for a label that is not greyed.
    const float shownAlpha = label.color.a;
    shop.InventoryControl();
    frames(1);
    struct Case {
        const char* bomb;
        bool greyed;
    };
    // Unaffordable, free, unaffordable: the grey has to go away and come back, not just appear
    // once.
    for (const Case& c : {Case{"Bomb2", true}, Case{"Bomb1", false}, Case{"Bomb5", true}}) {
        find(c.bomb)->getComponent<engine::Button>()->press();
        frames(1);
        const engine::Button& button = *spawn.getComponent<engine::Button>();
        const engine::Color tint = button.currentTint();
        // The grey must come from a darker tint, not from transparency.
        EXPECT_FLOAT_EQ(tint.a, 1.0f) << c.bomb << ": nothing shows through the button";
        // A tint below the button's normal red counts as greyed. Comparing the result with the
        // expected flag checks both directions in one line.
        EXPECT_EQ(tint.r < button.colors.normalColor.r, c.greyed) << c.bomb;
        // The label fades along with its button, and returns to its full alpha for the free bomb.
        EXPECT_EQ(label.color.a < shownAlpha, c.greyed) << c.bomb;
    }
}

// The points and the word after them sit side by side, never over each other, on the
// finish panel and in the top bar, on a desktop and on a phone screen.
TEST_F(LevelScene, PointsAndTheirWordDoNotOverlap) {
    for (engine::Vec2 screen : {engine::Vec2(1280, 720), engine::Vec2(540, 960)}) {
        // Has to come before start(), which builds a new engine for each of the two screens.
        screen_ = screen;
        start(1);
        // Opened by hand, since it is closed when a level starts; the frame after it lays out its
        // contents.
        find("FinishPanel")->setActive(true);
        frames(1);
        auto& ui = engine().system<engine::UiSystem>();
        const std::pair<const char*, const char*> pairs[] = {{"Score2", "Score2Label"},
                                                             {"Score", "ScoreLabel"}};
        for (const auto& [points, word] : pairs) {
            auto a = ui.screenRect(*find(points));
            auto b = ui.screenRect(*find(word));
            // Both rectangles are optional, and the next line reads them.
            ASSERT_TRUE(a && b) << points;
            // The right edge of the points must lie left of the word: points at x = 100 and 60
            // wide need a word that starts beyond 160.
            EXPECT_LT(a->x + a->width, b->x) << points << " on " << screen.x << "x" << screen.y;
        }
    }
}

// Panels that can be open at once: the one drawn above must hide what it covers of the
// one below (the pause over the tutorial or the finish; the tutorial over the shop or
// the finish, which open behind it; the finish over the shop, whose key still works).
struct StackedPanels {
    // The test's name, so it has to be unique and free of spaces.
    const char* name;
    const char* below;
    const char* above;  // its "Box" (or the panel itself) covers the panel below
};

// Runs the common fixture once for each pair of panels.
class PanelOverPanel : public LevelScene, public testing::WithParamInterface<StackedPanels> {};

TEST_P(PanelOverPanel, TheUpperBoxIsDrawnAfterTheLowerPanelAndIsOpaque) {
    const StackedPanels& c = GetParam();
    start(1);
    // Leaves just the two panels of the pair open. Converting to std::string makes this compare
    // the text; two plain C strings would be compared by address.
    for (const char* name : {"TutorialPanel", "InventoryPanel", "FinishPanel", "PausePanel"})
        find(name)->setActive(name == std::string(c.below) || name == std::string(c.above));
    frames(1);
    engine::GameObject& below = *find(c.below);
    engine::GameObject& above = *find(c.above);
    // A panel with a "Box" covers the one below with that box; one without it is itself the cover.
    const engine::Transform* boxTransform = above.transform().find("Box");
    const engine::GameObject& box = boxTransform != nullptr ? boxTransform->gameObject() : above;

    // Items come in drawing order, so a higher index is painted later and lies on top.
    const std::vector<engine::UiDrawItem> items = engine().system<engine::UiSystem>().drawList();
    // Both places start at -1, meaning not found.
    std::ptrdiff_t boxAt = -1;
    std::ptrdiff_t lastBelow = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Graphic* g = items[i].graphic.get();
        // An item may have no graphic behind it, and then it has no owner to compare.
        if (g == nullptr) continue;
        const engine::GameObject& owner = g->gameObject();
        // Only an item with an image can hide what lies behind it; text belonging to the same
        // object does not count.
        if (&owner == &box && items[i].image() != nullptr) {
            boxAt = static_cast<std::ptrdiff_t>(i);
            EXPECT_FLOAT_EQ(items[i].color.a, 1.0f) << c.above << " lets what is below show";
        }
        // Overwritten by each later match, so it ends as the topmost thing drawn for the lower
        // panel.
        if (owner.transform().isChildOf(below.transform()))
            lastBelow = static_cast<std::ptrdiff_t>(i);
    }
    // Without these two checks a missing lower panel would pass unnoticed, because a box at 5 is
    // above -1.
    ASSERT_GE(boxAt, 0) << c.above;
    ASSERT_GE(lastBelow, 0) << c.below;
    EXPECT_GT(boxAt, lastBelow) << c.above << " is drawn under " << c.below;
}

// Each pair is one that can really be open together; the first name after the title is the lower
// panel, the second the upper.
INSTANTIATE_TEST_SUITE_P(
    Levels, PanelOverPanel,
    testing::Values(StackedPanels{"PauseOverTutorial", "TutorialPanel", "PausePanel"},
                    StackedPanels{"PauseOverFinish", "FinishPanel", "PausePanel"},
                    StackedPanels{"TutorialOverShop", "InventoryPanel", "TutorialPanel"},
                    StackedPanels{"TutorialOverFinish", "FinishPanel", "TutorialPanel"},
                    StackedPanels{"FinishOverShop", "InventoryPanel", "FinishPanel"}),
    [](const testing::TestParamInfo<StackedPanels>& info) { return std::string(info.param.name); });

// The desktop is the default of the fixture and the fake device, so nothing is set up before
// start().
TEST_F(LevelScene, DesktopShowsTheCrosshairAndKeepsThePhoneControlsHidden) {
    start(1);
    EXPECT_TRUE(find("Crosshair")->activeInHierarchy());
    EXPECT_FALSE(find("PhoneControls")->activeInHierarchy());
    EXPECT_TRUE(find("TutorialDesktop")->activeInHierarchy());
    EXPECT_FALSE(find("TutorialPhone")->activeInHierarchy());
    EXPECT_FALSE(engine().findObjectOfType<RaycastController>()->isMobile);
}

TEST_F(LevelScene, APhoneGetsThumbSizedControls) {
    // Must be set before start(), since the scene picks its controls for the device while it comes
    // up.
    game_test::FakeSdk().device.mobile = true;
    screen_ = engine::Vec2(540, 960);
    start(1);
    EXPECT_FALSE(find("Crosshair")->activeInHierarchy());
    EXPECT_TRUE(find("PhoneControls")->activeInHierarchy());
    EXPECT_TRUE(find("TutorialPhone")->activeInHierarchy());
    EXPECT_TRUE(engine().findObjectOfType<RaycastController>()->isMobile);
    // The top buttons come back after a second.
    frames(70);
    auto& ui = engine().system<engine::UiSystem>();
    // At least 80 of the 540 pixels across (about 9 mm on a phone) and on the screen.
    for (const char* name :
         {"GrabButton", "SelectButton", "Joystick", "InventoryButton", "PauseButton"}) {
        auto rect = ui.screenRect(*find(name));
        ASSERT_TRUE(rect.has_value()) << name;
        // The shorter side counts, as it limits the thumb. Fifty pixels is the floor for the whole
        // list; the wider demand is made of the two action buttons below.
        EXPECT_GE(std::min(rect->width, rect->height), 50.0f) << name;
        EXPECT_GE(rect->x, 0) << name;
        EXPECT_GE(rect->y, 0) << name;
        // The limits are the width and height of the phone screen set above.
        EXPECT_LE(rect->x + rect->width, 540.0f) << name;
        EXPECT_LE(rect->y + rect->height, 960.0f) << name;
    }
    for (const char* name : {"GrabButton", "SelectButton"}) {
        EXPECT_GE(ui.screenRect(*find(name))->width, 80.0f) << name;
    }
}

// A throwaway resource folder for one test, handed to start() as the override. It exists as long
// as the object does.
struct TempResources {
    // The process id and the test's name make the path unique, so tests running side by side do
    // not overwrite each other's levels.
    TempResources() {
        root = fs::temp_directory_path() /
               ("boomtown-levels-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Levels");
    }
    // Runs when the test body ends, also after a failed ASSERT, since that leaves by a plain
    // return.
    ~TempResources() { fs::remove_all(root); }
    void write(const std::string& text, const std::string& file = "Level1.json") {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a level is loaded.
        std::ofstream(root / "Levels" / file) << text;
    }
    fs::path root;
};

TEST_F(LevelScene, AFileThatIsNotJsonStillGivesGroundPlayerAndInterface) {
    TempResources resources;
    // Cut off in the middle of a list, so nothing of the document can be used.
    resources.write("{\"building\": {\"children\": [");
    start(1, resources.root);
    EXPECT_TRUE(loggedContaining("Levels/Level1.json: not valid JSON"));
    for (const char* name : {kLevelGround, kLevelPlayer, "Canvas", "InventoryButton", "Bomb5"})
        EXPECT_NE(find(name), nullptr) << name;
    // No building was read, so the score waits for nothing, while the shop below falls back to the
    // five standard kinds.
    EXPECT_EQ(engine().findObjectOfType<ScoreControl>()->AllBuild, 0);
    EXPECT_EQ(engine().findObjectOfType<ItemsControl>()->allBomb.size(), 5u);
}

TEST_F(LevelScene, ANumberBeyondTheRangeOfNumbersIsNamedAndTheLevelStillBuilt) {
    TempResources resources;
    // Holds two faults, the yaw and the unlock key, beside one sound part.
    resources.write(R"({"player": {"yaw": 1e400}, "unlocks": "score",
        "building": {"children": [{"name": "Good", "size": [1, 1, 1], "position": [0, 0.5, 5]}]}})");
    start(1, resources.root);
    EXPECT_TRUE(loggedContaining(
        "Levels/Level1.json: player: yaw must be a number within the 32-bit float range"));
    for (const char* name : {kLevelGround, kLevelPlayer, "Canvas", "PauseButton", "MenuButton"})
        EXPECT_NE(find(name), nullptr) << name;
    // The refused values cost nothing of the building: its one part is there and counted.
    EXPECT_EQ(engine().findObjectOfType<ScoreControl>()->AllBuild, 1);
    EXPECT_EQ(engine().findObjectOfType<ScoreControl>()->unlockKey, "") << "\"score\" refused";
}

TEST_F(LevelScene, AFaultyPartIsLeftOutAndTheRestBuilt) {
    TempResources resources;
    // The flat part stands between two sound entries, so both what precedes and what follows the
    // fault must survive.
    resources.write(R"({"building": {"children": [
        {"name": "Good", "size": [1, 1, 1], "position": [0, 0.5, 5]},
        {"name": "Flat", "size": [1, 0, 1]},
        {"name": "Group", "children": [{"name": "Inner", "size": [1, 1, 1], "position": [2, 0.5, 5]}]}
    ]}})");
    start(1, resources.root);
    EXPECT_TRUE(loggedContaining(
        "Levels/Level1.json: building/children[1] \"Flat\": size must be three numbers from 0.01 "
        "to 100"));
    // Good and Inner; the group itself is not a part and does not count.
    EXPECT_EQ(engine().findObjectOfType<ScoreControl>()->AllBuild, 2);
    EXPECT_NE(find("Inner"), nullptr);
}

TEST_F(LevelScene, ALevelWithItsOwnBombKindsGetsThemAfterALevelThatSoldOthers) {
    TempResources resources;
    // The second level sells two kinds of its own in the first two shop places.
    resources.write(R"({"bombs": [{"price": 0, "radius": 3, "force": 50, "size": 0.4},
                                  {"price": 10, "radius": 4, "force": 60, "size": 0.45}],
                        "building": {"children": [{"size": [1, 1, 1]}]}})",
                    "Level2.json");
    start(1, resources.root);
    auto* items = engine().findObjectOfType<ItemsControl>();
    ASSERT_EQ(items->allBomb.size(), 5u);
    // Copied as a number, because the template it comes from may not outlive the change of level.
    const float firstLevelRadius = items->allBomb[0]->getComponent<ExplosionCol>()->explosionRadius;

    engine().scenes().loadScene("Level2");
    frames(3);
    items = engine().findObjectOfType<ItemsControl>();
    // The shop follows the file's own list: two kinds, not filled up to five.
    ASSERT_EQ(items->allBomb.size(), 2u);
    EXPECT_EQ(items->allBomb[0]->getComponent<ExplosionCol>()->explosionRadius, 3.0f);
    EXPECT_EQ(items->allBomb[1]->getComponent<ExplosionCol>()->explosionForce, 60.0f);
    // The size in the file becomes the same scale on all three axes.
    EXPECT_EQ(items->allBomb[0]->transform().localScale(), engine::Vec3(0.4f));

    // And back: the first level's own kinds again.
    engine().scenes().loadScene("Level1");
    frames(3);
    items = engine().findObjectOfType<ItemsControl>();
    // Kinds kept from the level before would show here as a radius of 3.
    EXPECT_EQ(items->allBomb[0]->getComponent<ExplosionCol>()->explosionRadius, firstLevelRadius);
}

TEST_F(LevelScene, AMissingFileIsNamedAndTheSceneStillBuilt) {
    // There is no Level9 in the resources; start() registers a scene for it all the same.
    start(9);
    EXPECT_TRUE(loggedContaining("Levels/Level9.json: no such level file"));
    EXPECT_NE(find(kLevelPlayer), nullptr);
    EXPECT_NE(find("InventoryButton"), nullptr);
}

// A frame's scene queries (by type, by name, the interface's canvases and event
// systems, whatever the game's components ask each frame) must not walk the frozen
// parts: the objects and list entries they read stay the same in number however many
// parts stand. Fails as soon as a per-frame path starts walking every object.
TEST_F(LevelScene, AFrameReadsNoMoreOfTheSceneWhenFrozenPartsAreAdded) {
    start(1);
    // Returns the growth of a running counter over ten frames. Three frames pass first, so the
    // one-off work of new objects is not counted.
    auto visitsPerFrame = [this] {
        frames(3);
        const std::uint64_t before = engine().sceneQueryVisits();
        frames(10);
        return engine().sceneQueryVisits() - before;
    };
    // The pointer over the interface, as a player's mouse would be.
    engine().cursor().lockState = engine::CursorLockMode::None;
    // The middle of the 1280 by 720 screen.
    engine().input().setMousePosition({640, 360});
    const std::uint64_t level = visitsPerFrame();
    // The parts add up: the second round puts 2,000 bricks beside the first 200. A count of 200
    // becomes 20 columns of 10 rows, with a step of 1.01 so that bricks of size 1 do not touch.
    for (int count : {200, 2000}) {
        LevelLoad extra = parseLevelData(
            R"({"building": {"name": "Extra", "position": [300, 0, 300], "children": [
                {"name": "Brick", "material": "brick", "size": [1, 1, 1], "position": [0, 0.5, 0],
                 "repeat": {"count": [)" +
                std::to_string(count / 10) + R"(, 10, 1], "step": [1.01, 1.01, 0]}}]}})",
            "extra.json");
        ASSERT_TRUE(extra.errors.empty()) << extra.errors.front();
        // Adds the parts to the running scene through the same builder that levels use.
        engine().batch([&] { buildBuilding(engine(), extra.level.building); });
        // Equality, not an upper limit: even one extra visit for each part would add thousands
        // over ten frames.
        EXPECT_EQ(visitsPerFrame(), level) << "after adding " << count << " frozen parts";
    }
}

}  // namespace
