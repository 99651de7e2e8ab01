// The bomb shop: affordability, the reward button, the labels, invalid indices,
// spawning and paying, the double spawn press, the rewarded bomb, opening and closing
// the panel, and the mark on the chosen slot.

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/destruction/bomb_slot_highlight.h"
#include "game/destruction/items_control.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "game/flow/pause_game.h"
#include "kits/localization/localization.h"
#include "tests/game_destruction/game_fixture.h"
#include "tests/support/printed_param_name.h"

namespace {

using game_test::GameFixture;

// Builds a bomb shop in the test scene and drives it with direct calls, key presses and advert
// callbacks. shop() creates the scene objects, wires them into an ItemsControl and runs a frame; a
// test then selects, spawns or toggles the panel and reads the result from the buttons, labels,
// points, cursor and time scale. The pointers below reach objects owned by the engine and stay
// null until shop() fills them. The parameterised suites derive from this class and add tables of
// cases.
class ShopTest : public GameFixture {
  protected:
    ShopTest() {
        // The table is installed in the constructor, before a test can create a shop, because the
        // labels are written during the shop's first frame. The kind phrases are keyed by the
        // template names that shop() uses, so index 1 leads to "Bomb2" and reads "Dynamite".
        kits::localization::PhraseTable table;
        table.add(nlohmann::json::parse(R"({
            "Очков": {"en": "points", "ru": "очков"},
            "Bomb1": {"en": "Firecracker"}, "Bomb2": {"en": "Dynamite"},
            "Bomb3": {"en": "Mine"}, "Bomb4": {"en": "Barrel"}, "Bomb5": {"en": "Nuke"}})"),
                  "test");
        kits::localization::Localization::of(engine).setTable(std::move(table));
    }

    // A level shop with five kinds priced 0, 100, 250, 500, 1000 and `points` points.
    ItemsControl& shop(int points, bool withLevelScore = true) {
        look = &playerLook();
        // With withLevelScore false, points is ignored and score stays null, so such a test must
        // not read score.
        if (withLevelScore) {
            score = &object("ScoreControl").addComponent<ScoreControl>();
            score->scoreInt = points;
        }
        pause = &object("Pause").addComponent<PauseGame>();
        inventory = &panel("InventoryPanel");
        rewardButton = &object("RewardButton", inventory);
        info = &text("BombInfo", "scene info");
        auto& spawnObject = object("SpawnButton", inventory);
        spawn = &spawnObject.addComponent<engine::Button>();
        point = &object("SpawnPoint");
        point->transform().setPosition(engine::Vec3(1, 2, 3));
        point->transform().setEulerAngles(engine::Vec3(0, 90, 0));

        // The component is added first and its fields are filled afterwards, so the wiring has to
        // be complete before the frame at the end runs.
        auto& items = object("ItemsControl").addComponent<ItemsControl>();
        for (int i = 0; i < 5; ++i) {
            // allBomb, priceText and bombCosts are parallel: index i stands for template
            // "Bomb(i+1)". Index 2, for example, is Bomb3 at 250 points.
            engine::GameObject& kind = engine.createTemplate("Bomb" + std::to_string(i + 1));
            items.allBomb.emplace_back(kind);
            // The placeholder text differs from all expected labels, so a label that was not
            // rewritten fails its check.
            labels.push_back(&text("Price" + std::to_string(i + 1), "scene price"));
            items.priceText.emplace_back(*labels.back());
        }
        items.bombCosts = {0, 100, 250, 500, 1000};
        items.spawnPoint = *point;
        items.InventoryUI = *inventory;
        items.cameraLook = *look;
        items.spawnButton = *spawn;
        items.bombInfoText = *info;
        items.openRewardButton = *rewardButton;
        items.pauseGame = *pause;
        // This frame lets the shop write its price labels. Without it they would still hold the
        // scene text when the test starts.
        frames(1);
        return items;
    }

    // Counts spawned bombs by the "(Clone)" in their names. The templates are called Bomb1 to
    // Bomb5 without that suffix, so they do not add to the count.
    int spawnedCopies() const {
        int copies = 0;
        for (engine::GameObject* o : engine.sceneObjects())
            copies += o->name().find("(Clone)") != std::string::npos ? 1 : 0;
        return copies;
    }

    kits::fps::CameraLook* look = nullptr;
    ScoreControl* score = nullptr;
    PauseGame* pause = nullptr;
    engine::GameObject* inventory = nullptr;
    engine::GameObject* rewardButton = nullptr;
    engine::Text* info = nullptr;
    engine::Button* spawn = nullptr;
    engine::GameObject* point = nullptr;
    // Filled in index order, so labels[2] is the label of the kind at index 2. A second shop() in
    // the same test would append five more entries after the first five.
    std::vector<engine::Text*> labels;
};

// One row of the selection table: the first two fields are the input, the other two the state
// expected after SelectBomb.
struct Selection {
    int index;
    int points;
    bool spawnClickable;
    // Expected true when the kind is too expensive and its index is 1 or 2.
    bool rewardShown;
};

// GoogleTest finds this overload by argument-dependent lookup. It prints the input and not the
// expected flags, so rows are told apart by their pair of index and points.
void PrintTo(const Selection& c, std::ostream* os) {
    *os << "item " << c.index << " with " << c.points << " points";
}

class SelectionTest : public ShopTest, public ::testing::WithParamInterface<Selection> {};

TEST_P(SelectionTest, SpawnButtonFollowsAffordabilityAndRewardOnlyForKindsOneAndTwo) {
    const Selection c = GetParam();
    ItemsControl& items = shop(c.points);
    // Starts the reward button in the opposite of the expected state, so the check passes only if
    // SelectBomb really sets it, whether to shown or to hidden.
    rewardButton->setActive(!c.rewardShown);
    items.SelectBomb(c.index);
    EXPECT_EQ(spawn->interactable, c.spawnClickable);
    EXPECT_EQ(rewardButton->activeSelf(), c.rewardShown);
    EXPECT_EQ(items.SelectedBombIndex(), c.index);
    // Compares addresses: the selection is the template held in allBomb, not a copy of it.
    EXPECT_EQ(items.SelectedBomb(), items.allBomb[static_cast<std::size_t>(c.index)].get());
}

// The rows sit on both sides of the price. For index 1 at price 100, 99 points leave the spawn
// button off and offer the reward, while exactly 100 turn it on and hide the reward. Indices 3 and
// 4 get no reward offer even when unaffordable.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    ::testing::Values(Selection{0, 0, true, false}, Selection{1, 99, false, true},
                      Selection{2, 249, false, true}, Selection{3, 0, false, false},
                      Selection{4, 999, false, false}, Selection{1, 100, true, false},
                      Selection{4, 1000, true, false}),
    test_support::PrintedParamName());

TEST_F(ShopTest, GetItIsNotClickableUntilAKindIsChosenAndAfterItWasGiven) {
    ItemsControl& items = shop(0);
    items.InventoryControl();
    EXPECT_FALSE(spawn->interactable) << "nothing chosen: nothing to get";
    // Index 0 costs nothing, so with 0 points the earlier refusal can only come from the missing
    // choice, not from the price.
    items.SelectBomb(0);
    EXPECT_TRUE(spawn->interactable);
    items.SpawnSelectedBomb();
    // Spawning closed the panel, so this toggle opens it again. Reopening must not bring back the
    // spent selection.
    items.InventoryControl();
    EXPECT_FALSE(spawn->interactable) << "the chosen bomb was given";
}

TEST_F(ShopTest, LabelsReadThePricesWithThePriceWordAndLabelZeroAlwaysReadsZero) {
    look = nullptr;
    ItemsControl& items = object("Early").addComponent<ItemsControl>();
    // The first cost is 77 although its label must read "0 points": the label at index 0 does not
    // follow bombCosts. The others join price, space and phrase, as in "250 points". The component
    // is built by hand here because the costs must be in place before its first frame.
    items.bombCosts = {77, 100, 250, 500, 1000};
    for (int i = 0; i < 5; ++i) {
        labels.push_back(&text("Label" + std::to_string(i)));
        items.priceText.emplace_back(*labels.back());
    }
    frames(1);
    const std::vector<std::string> expected = {"0 points", "100 points", "250 points", "500 points",
                                               "1000 points"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(labels[i]->text, expected[i]);
}

// Both kinds are out of reach with 0 points, which shows that the description does not depend on
// affordability.
TEST_F(ShopTest, DescriptionFollowsTheSelectedKind) {
    ItemsControl& items = shop(0);
    items.SelectBomb(1);
    EXPECT_EQ(info->text, "Dynamite");
    items.SelectBomb(4);
    EXPECT_EQ(info->text, "Nuke");
}

TEST_F(ShopTest, AMissingPhraseAddsNothingToTheLabel) {
    // Replaces the whole table from the fixture's constructor. It has to happen before shop(),
    // whose frame writes the labels.
    kits::localization::Localization::of(engine).setTable({});
    ItemsControl& items = shop(0);
    // The price and the separating space remain when the phrase is missing, hence the trailing
    // blank.
    EXPECT_EQ(labels[2]->text, "250 ");
    items.SelectBomb(0);
    EXPECT_EQ(info->text, "");
}

TEST_F(ShopTest, InvalidIndicesAreLoggedAndChangeNothing) {
    ItemsControl& items = shop(0);
    items.SelectBomb(3);
    // The valid range is 0 to 4, so these are the first index past the end and the first below
    // zero. Index 3 was chosen beforehand so that a rejected call has a selection, a button state
    // and a description to leave alone.
    for (int index : {5, -1}) {
        items.SelectBomb(index);
        EXPECT_TRUE(logged("Invalid bomb index: " + std::to_string(index)));
        EXPECT_EQ(items.SelectedBombIndex(), 3);
        EXPECT_EQ(items.SelectedBomb(), items.allBomb[3].get());
        EXPECT_FALSE(spawn->interactable);
        EXPECT_EQ(info->text, "Barrel");
    }
}

TEST_F(ShopTest, OpeningStopsTheGameAndClosingResumesIt) {
    ItemsControl& items = shop(0);
    // Sets the cursor as it is during mouse look, so the checks after opening see a real change.
    engine.cursor().visible = false;
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    items.InventoryControl();
    EXPECT_TRUE(inventory->activeSelf());
    // The pause component is switched off while the shop is open, which keeps Escape from toggling
    // the pause behind the panel.
    EXPECT_FALSE(pause->enabled());
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_FALSE(look->enabled());

    // The same call closes an open panel and undoes the stop: time, pause component, mouse look
    // and cursor lock all return.
    items.InventoryControl();
    EXPECT_FALSE(inventory->activeSelf());
    EXPECT_TRUE(pause->enabled());
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(look->enabled());
}

TEST_F(ShopTest, TheIKeyTogglesThePanelAndEscapeDoesNothingWhileItIsOpen) {
    shop(0);
    engine.input().setKey(engine::Key::I, true);
    frames(1);
    // Released before the next frame, so that the press near the end of the test counts as a new
    // one.
    engine.input().setKey(engine::Key::I, false);
    EXPECT_TRUE(inventory->activeSelf());
    engine.input().setKey(engine::Key::Escape, true);
    frames(1);
    engine.input().setKey(engine::Key::Escape, false);
    // The frame with Escape down has passed, yet no pause began, because opening the shop disabled
    // the pause component.
    EXPECT_FALSE(pause->IsPause());
    frames(1);
    engine.input().setKey(engine::Key::I, true);
    frames(1);
    EXPECT_FALSE(inventory->activeSelf());
}

TEST_F(ShopTest, ClosingOnAPhoneLeavesTheCursorFree) {
    // The device is set before the shop is built. The two toggles then open and close the panel;
    // on a desktop the second would lock the cursor.
    sdk().device.mobile = true;
    ItemsControl& items = shop(0);
    items.InventoryControl();
    items.InventoryControl();
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(ShopTest, SpawningPaysStoresAndPlacesTheBombAtTheSpawnPoint) {
    ItemsControl& items = shop(300);
    items.InventoryControl();
    items.SelectBomb(2);
    items.SpawnSelectedBomb();
    // 300 points minus the price of 250 leaves 50, and the same value is written to the
    // preferences under "score".
    EXPECT_EQ(score->scoreInt, 50);
    EXPECT_EQ(engine.prefs().getInt("score"), 50);
    engine::GameObject* bomb = items.LastSpawned();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->name(), "Bomb3(Clone)");
    EXPECT_NEAR(glm::length(bomb->transform().position() - engine::Vec3(1, 2, 3)), 0, 1e-5);
    // A yaw of 90 degrees turns the forward axis to +X. Both vectors have unit length, so a dot
    // product of 1 means they point the same way; the bomb therefore takes the spawn point's
    // rotation as well as its position.
    EXPECT_NEAR(glm::dot(bomb->transform().forward(), engine::Vec3(1, 0, 0)), 1, 1e-5);
    // Spending the selection also resets what depends on it: both buttons and the description.
    EXPECT_EQ(items.SelectedBomb(), nullptr);
    EXPECT_FALSE(spawn->interactable);
    EXPECT_FALSE(rewardButton->activeSelf());
    EXPECT_EQ(info->text, "");
    EXPECT_FALSE(inventory->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(pause->enabled());
    EXPECT_TRUE(look->enabled());
}

TEST_F(ShopTest, TheFreeKindCostsNothing) {
    ItemsControl& items = shop(0);
    items.SelectBomb(0);
    items.SpawnSelectedBomb();
    EXPECT_EQ(spawnedCopies(), 1);
    EXPECT_EQ(score->scoreInt, 0);
    // Nothing was paid, so nothing is stored either. A key here would mean that the free kind went
    // through the saving step.
    EXPECT_FALSE(engine.prefs().hasKey("score"));
}

TEST_F(ShopTest, ASecondSpawnPressSpawnsNothingButStillResumes) {
    ItemsControl& items = shop(1000);
    items.SelectBomb(1);
    items.SpawnSelectedBomb();
    // The first spawn left the panel closed and time running. Opening it again stops time, and the
    // assertion below confirms that, so the later checks prove that the second press itself
    // resumed the game.
    items.InventoryControl();
    ASSERT_EQ(engine.time().timeScale, 0.0f);
    items.SpawnSelectedBomb();
    EXPECT_EQ(spawnedCopies(), 1);
    // 1000 minus 100, charged once. The second press finds no selection, so it neither pays nor
    // spawns.
    EXPECT_EQ(score->scoreInt, 900);
    EXPECT_FALSE(inventory->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(pause->enabled());
}

TEST_F(ShopTest, PointsThatDroppedSinceTheSelectionBuyNothingButClose) {
    ItemsControl& items = shop(500);
    items.InventoryControl();
    items.SelectBomb(3);
    // One point below the price of 500, after a selection that was affordable. Spawning compares
    // the points again instead of relying on the button state set earlier, and the panel closes
    // even though the purchase is refused.
    score->scoreInt = 499;
    items.SpawnSelectedBomb();
    EXPECT_TRUE(logged("Not enough points to spawn the bomb."));
    EXPECT_EQ(spawnedCopies(), 0);
    EXPECT_EQ(score->scoreInt, 499);
    EXPECT_FALSE(inventory->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

// With no wallet in the scene the shop behaves as if there were 0 points: price 100 is refused and
// price 0 is accepted.
TEST_F(ShopTest, WithoutAnyScoreControllerTheShopSaysSoAndOnlyTheFreeKindIsAffordable) {
    ItemsControl& items = shop(0, false);
    EXPECT_TRUE(logged("Neither ScoreControl nor ScoreControlOther found."));
    items.SelectBomb(1);
    EXPECT_FALSE(spawn->interactable);
    items.SelectBomb(0);
    EXPECT_TRUE(spawn->interactable);
}

TEST_F(ShopTest, TheSandboxWalletPaysWhenTheSceneHasNoLevelScore) {
    auto& sandbox = object("ScoreControlOther").addComponent<ScoreControlOther>();
    // The wallet gets its first frame before the points are set, so nothing done in that frame can
    // replace the 400. It also exists before the shop that has to find it.
    frames(1);
    sandbox.scoreInt = 400;
    ItemsControl& items = shop(0, false);
    items.SelectBomb(2);
    EXPECT_TRUE(spawn->interactable);
    items.SpawnSelectedBomb();
    // 400 minus 250, taken from the sandbox wallet.
    EXPECT_EQ(sandbox.scoreInt, 150);
    EXPECT_EQ(spawnedCopies(), 1);
}

TEST_F(ShopTest, ARewardedAdvertGrantsTheSelectedBombFreeAndKeepsThePanelOpen) {
    ItemsControl& items = shop(0);
    items.InventoryControl();
    items.SelectBomb(1);
    // Without this flag ShowReward logs a message and sends no request.
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_1");
    ASSERT_EQ(sdk().ads.rewardedRequests, 1);
    ASSERT_TRUE(sdk().ads.onSuccess);
    // Plays the part of the SDK when the advert has been watched. The request only stored the
    // callback, so the bomb appears now and not at ShowReward.
    sdk().ads.onSuccess();
    EXPECT_EQ(spawnedCopies(), 1);
    EXPECT_EQ(score->scoreInt, 0);
    EXPECT_EQ(items.SelectedBomb(), nullptr);
    EXPECT_FALSE(rewardButton->activeSelf());
    EXPECT_FALSE(spawn->interactable);
    EXPECT_EQ(info->text, "");
    // Unlike a paid spawn, the grant leaves the panel open and time stopped.
    EXPECT_TRUE(inventory->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    // The panel is still open (and the advert may still be on screen): the cursor
    // stays free and visible so that both can be clicked.
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
}

TEST_F(ShopTest, AnotherRewardTagIsIgnored) {
    ItemsControl& items = shop(0);
    items.SelectBomb(2);
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_2");
    // The advert succeeds, but the tag is not the one that grants a bomb, so nothing spawns and
    // the selection stays.
    sdk().ads.onSuccess();
    EXPECT_EQ(spawnedCopies(), 0);
    EXPECT_EQ(items.SelectedBomb(), items.allBomb[2].get());
}

TEST_F(ShopTest, AnAdvertThatIsNotReadyIsLoggedAndAsksNothing) {
    ItemsControl& items = shop(0);
    items.SelectBomb(1);
    items.ShowReward("reward_1");
    EXPECT_TRUE(logged("Rewarded ad is not ready."));
    EXPECT_EQ(sdk().ads.rewardedRequests, 0);

    // Drops the messages from the first attempt, so the next check depends on the one logged
    // through onNotReady. The first attempt failed before any request; this one is accepted and
    // fails later.
    lines.clear();
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_1");
    sdk().ads.onNotReady();
    EXPECT_TRUE(logged("Rewarded ad is not ready."));
    EXPECT_EQ(spawnedCopies(), 0);
}

TEST_F(ShopTest, AnAdvertEndingAfterTheSceneIsGoneTouchesNothing) {
    ItemsControl& items = shop(0);
    items.SelectBomb(1);
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_1");
    // The SDK still holds the callback when the shop is destroyed, and the frame lets the removal
    // finish. From here on the items reference must not be used.
    engine.destroy(items.gameObject());
    frames(1);
    sdk().ads.onSuccess();
    EXPECT_EQ(spawnedCopies(), 0);
}

// The mark on the chosen slot, after a sequence of shop actions.
struct Marking {
    // Added to the failure messages, since the index alone would not tell which sequence of
    // actions failed.
    const char* what;
    int points;
    // Runs with the panel already open, so an InventoryControl call inside it closes the panel
    // unless a spawn has closed it before.
    std::function<void(ItemsControl&)> act;
    int marked;  // -1: no slot
};

class SlotMarkTest : public ShopTest, public ::testing::WithParamInterface<Marking> {
  protected:
    // Builds five slots in the same order as the shop's kinds, so slot i marks index i. shop()
    // must run first, because the slots become children of its inventory panel.
    BombSlotHighlight& marks(ItemsControl& items) {
        auto& mark = object("SlotMarks").addComponent<BombSlotHighlight>();
        mark.items = items;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& slot = object("Slot" + std::to_string(i + 1), inventory);
            auto& fill = slot.addComponent<engine::Image>(engine::Color{0, 0, 0, 1});
            engine::GameObject& frame = object("Frame", &slot);
            mark.slots.push_back({fill, frame});
        }
        return mark;
    }
};

TEST_P(SlotMarkTest, OnlyTheSlotOfTheStandingSelectionIsFilledAndFramed) {
    const Marking c = GetParam();
    ItemsControl& items = shop(c.points);
    BombSlotHighlight& mark = marks(items);
    items.InventoryControl();
    c.act(items);
    // The highlight follows the shop's selection in its own update, so a frame has to pass between
    // the actions and the checks.
    frames(1);
    EXPECT_EQ(mark.MarkedSlot(), c.marked) << c.what;
    // Going through all five slots also catches a mark left on an earlier choice. With marked at
    // -1 no index matches, so each slot must be plain.
    for (int i = 0; i < 5; ++i) {
        const BombSlotHighlight::Slot& slot = mark.slots[static_cast<std::size_t>(i)];
        const bool on = i == c.marked;
        EXPECT_EQ(slot.frame->activeSelf(), on) << c.what << ", slot " << i;
        EXPECT_EQ(slot.fill->color, on ? mark.selectedColor : mark.normalColor)
            << c.what << ", slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotMarkTest,
                         ::testing::Values(Marking{"nothing chosen", 0, [](ItemsControl&) {}, -1},
                                           Marking{"one choice", 0,
                                                   [](ItemsControl& i) { i.SelectBomb(2); }, 2},
                                           Marking{"the last of two choices", 0,
                                                   [](ItemsControl& i) {
                                                       i.SelectBomb(2);
                                                       i.SelectBomb(4);
                                                   },
                                                   4},
                                           Marking{"an unaffordable kind is marked all the same", 0,
                                                   [](ItemsControl& i) { i.SelectBomb(3); }, 3},
                                           Marking{"an invalid index keeps the mark", 0,
                                                   [](ItemsControl& i) {
                                                       // The two calls after this one are rejected, so the
                                                       // mark stays on index 1.
                                                       i.SelectBomb(1);
                                                       i.SelectBomb(5);
                                                       i.SelectBomb(-1);
                                                   },
                                                   1},
                                           Marking{"the mark survives closing and reopening", 0,
                                                   [](ItemsControl& i) {
                                                       i.SelectBomb(0);
                                                       // Closes and then reopens the panel with no spawn in
                                                       // between, so the choice is not spent.
                                                       i.InventoryControl();
                                                       i.InventoryControl();
                                                   },
                                                   0},
                                           Marking{"a spawn spends the choice", 300,
                                                   [](ItemsControl& i) {
                                                       // 300 points cover the price of 250. The spawn
                                                       // clears the selection and closes the panel, so the
                                                       // toggle after it opens the panel again.
                                                       i.SelectBomb(2);
                                                       i.SpawnSelectedBomb();
                                                       i.InventoryControl();
                                                   },
                                                   -1},
                                           Marking{"a refused spawn keeps it", 0,
                                                   [](ItemsControl& i) {
                                                       // Price 1000 against 0 points: the spawn is refused
                                                       // and closes the panel, but the selection, and with
                                                       // it the mark, remains.
                                                       i.SelectBomb(4);
                                                       i.SpawnSelectedBomb();
                                                       i.InventoryControl();
                                                   },
                                                   4},
                                           Marking{"a choice after a spawn", 0,
                                                   [](ItemsControl& i) {
                                                       // Index 0 is free, so this spawn succeeds with 0
                                                       // points and clears the mark before index 1 is
                                                       // chosen.
                                                       i.SelectBomb(0);
                                                       i.SpawnSelectedBomb();
                                                       i.InventoryControl();
                                                       i.SelectBomb(1);
                                                   },
                                                   1}));

TEST_F(ShopTest, ABombGrantedByTheAdvertClearsTheMark) {
    ItemsControl& items = shop(0);
    auto& mark = object("SlotMarks").addComponent<BombSlotHighlight>();
    mark.items = items;
    engine::GameObject& frame = object("Frame", inventory);
    // Two slots are enough to reach index 1. Slot 0 and the fill of slot 1 stay unset, so the
    // highlight also has to cope with empty references.
    mark.slots.resize(2);
    mark.slots[1].frame = frame;
    items.InventoryControl();
    items.SelectBomb(1);
    frames(1);
    // Confirms that the mark was on, otherwise the final check would pass without anything having
    // been cleared.
    ASSERT_TRUE(frame.activeSelf());
    sdk().ads.rewardedReady = true;
    items.ShowReward("reward_1");
    sdk().ads.onSuccess();
    frames(1);
    EXPECT_FALSE(frame.activeSelf());
    EXPECT_EQ(mark.MarkedSlot(), -1);
}

}  // namespace
