// The sandbox's points (ScoreControlOther) and its price list (ItemsPriceAndUnlock).

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/destruction/items_price_and_unlock.h"
#include "game/destruction/score_control_other.h"
#include "tests/game_destruction/game_fixture.h"

namespace construction_test {
namespace {

// The score controller is put together by hand here instead of loading the sandbox scene. The
// controller reads the stored points when it starts, and makeScore runs that first frame itself,
// so a test that needs other points than 300 writes the preference before calling it.
class SandboxScoreTest : public game_test::GameFixture {
  protected:
    // The score controller with both displays, the top-up panel and the construction
    // interface it watches; started at once.
    ScoreControlOther& makeScore() {
        auto& score = object("ScoreControlOther").addComponent<ScoreControlOther>();
        display = &text("Score");
        display2 = &text("Score2");
        pop = &popAnimator(*display);
        // The references are filled in after the component is added but before the first frame, so
        // its start finds both displays and can write the points into them.
        score.textScore = *display;
        score.textScore2 = *display2;
        score.scoreAnim = *pop;
        score.panelAddScore = panel("TopUpPanel");
        score.canvasConstruct = object("ConstructCanvas");
        frames(1);
        return score;
    }
    // The key is down for one frame and up for the next, so a second press of the same key is seen
    // as a new one.
    void press(engine::Key key) {
        engine.input().setKey(key, true);
        frames(1);
        engine.input().setKey(key, false);
        frames(1);
    }

    // Null until makeScore has run, and set anew by each call. The objects belong to the engine.
    engine::Text* display = nullptr;
    engine::Text* display2 = nullptr;
    kits::effects::Animator* pop = nullptr;
};

TEST_F(SandboxScoreTest, AFirstRunShowsAndStoresThreeHundredAndALaterOneTheStoredPoints) {
    ScoreControlOther& score = makeScore();
    EXPECT_EQ(score.scoreInt, 300);
    EXPECT_EQ(display->text, "300");
    EXPECT_EQ(display2->text, "300");
    EXPECT_EQ(engine.prefs().getInt("score"), 300);
}

TEST_F(SandboxScoreTest, StoredPointsCarryOverFromTheLevels) {
    engine.prefs().setInt("score", 1250);
    ScoreControlOther& score = makeScore();
    EXPECT_EQ(score.scoreInt, 1250);
    EXPECT_EQ(display2->text, "1250");
}

TEST_F(SandboxScoreTest, ReachingSixThousandStoresVk) {
    struct Case {
        int before;
        bool vk;
    };
    // 5950 + 50 gives exactly 6000 and stores the key; 5949 + 50 gives 5999 and must not.
    for (const Case& c : {Case{5950, true}, Case{5949, false}}) {
        SCOPED_TRACE(c.before);
        // Without this the key stored by the first case would still be there in the second, which
        // expects none.
        engine.prefs().deleteAll();
        engine.prefs().setInt("score", c.before);
        ScoreControlOther& score = makeScore();
        score.AddScore(50);
        EXPECT_EQ(engine.prefs().getInt("score"), c.before + 50);
        EXPECT_EQ(display->text, std::to_string(c.before + 50));
        EXPECT_EQ(engine.prefs().hasKey("vk"), c.vk);
        if (c.vk) {
            EXPECT_EQ(engine.prefs().getInt("vk"), 2);
        }
        EXPECT_EQ(pop->playCount("add"), 1);
        // The controller has to be gone before the next round makes its own, since a second one
        // removes its object while the first is alive.
        engine.destroy(score.gameObject());
        frames(1);
    }
}

TEST_F(SandboxScoreTest, MinusScoreHasNoLowerBound) {
    ScoreControlOther& score = makeScore();
    score.MinusScore(500);
    // 300 - 500 is kept as -200 in the field, the preference and the display, with no clamp at
    // zero.
    EXPECT_EQ(score.scoreInt, -200);
    EXPECT_EQ(engine.prefs().getInt("score"), -200);
    EXPECT_EQ(display2->text, "-200");
}

TEST_F(SandboxScoreTest, TTogglesThePanelOnlyWhileTheConstructionInterfaceShows) {
    ScoreControlOther& score = makeScore();
    // The press made while the interface is hidden must be dropped and not remembered: the next
    // press opens the panel and the one after closes it.
    score.canvasConstruct->setActive(false);
    press(engine::Key::T);
    EXPECT_FALSE(score.panelAddScore->activeSelf());
    score.canvasConstruct->setActive(true);
    press(engine::Key::T);
    EXPECT_TRUE(score.panelAddScore->activeSelf());
    press(engine::Key::T);
    EXPECT_FALSE(score.panelAddScore->activeSelf());
}

TEST_F(SandboxScoreTest, OpeningThePanelFreesTheCursorAndClosingGivesItBackToTheView) {
    ScoreControlOther& score = makeScore();
    // The test starts from the walking state, hidden and locked, so that opening the panel has
    // something to change.
    engine.cursor().visible = false;
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    score.OpenClosePanel();
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    score.OpenClosePanel();
    EXPECT_FALSE(score.panelAddScore->activeSelf());
    // Nothing else here needs the pointer: a desktop gets mouse look back.
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
}

TEST_F(SandboxScoreTest, ARewardForRewardTwoAddsFiveHundredOncePerSuccess) {
    ScoreControlOther& score = makeScore();
    // The fake starts with no advert ready, so the request must stop in the controller and never
    // reach the adverts.
    score.ShowReward("reward_2");
    EXPECT_EQ(sdk().ads.rewardedRequests, 0) << "no advert ready";
    EXPECT_TRUE(logged("Rewarded ad is not ready."));

    sdk().ads.rewardedReady = true;
    score.ShowReward("reward_2");
    ASSERT_EQ(sdk().ads.rewardedRequests, 1);
    // The fake just keeps the callbacks, and the test plays the end of the advert by calling one.
    // The points go from 300 to 800.
    sdk().ads.onSuccess();
    EXPECT_EQ(score.scoreInt, 800);
    EXPECT_EQ(engine.prefs().getInt("score"), 800);
    EXPECT_TRUE(logged("Rewarded ad watched successfully. 500 score added."));
    EXPECT_TRUE(engine.cursor().visible) << "the panel stays open, so the cursor stays free";
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    // Each request hands over a fresh success callback, and this one takes 800 to 1300.
    score.ShowReward("reward_2");
    sdk().ads.onSuccess();
    EXPECT_EQ(score.scoreInt, 1300);

    // The other callback of the same request must leave the points alone.
    sdk().ads.onNotReady();
    EXPECT_EQ(score.scoreInt, 1300);
}

TEST_F(SandboxScoreTest, ARewardRequestedWithAnotherTagIsRefused) {
    ScoreControlOther& score = makeScore();
    sdk().ads.rewardedReady = true;
    score.ShowReward("reward_1");
    // The advert reports success as it would for the right tag, yet the 500 points must not be
    // added.
    sdk().ads.onSuccess();
    EXPECT_EQ(score.scoreInt, 300);
    EXPECT_TRUE(logged("Unexpected reward tag: reward_1"));
}

TEST_F(SandboxScoreTest, AnAdvertEndingAfterTheSceneIsGoneChangesNothing) {
    ScoreControlOther& score = makeScore();
    sdk().ads.rewardedReady = true;
    score.ShowReward("reward_2");
    engine.destroy(score.gameObject());
    frames(1);
    // The fake still holds the callback after its controller is destroyed. Calling it must neither
    // touch the dead component nor store 800.
    sdk().ads.onSuccess();
    EXPECT_EQ(engine.prefs().getInt("score"), 300);
}

TEST_F(SandboxScoreTest, ASecondControllerRemovesItsObjectAndTheFirstStaysTheInstance) {
    ScoreControlOther& first = makeScore();
    engine::GameObject& extra = object("SecondScore");
    extra.addComponent<ScoreControlOther>();
    frames(1);
    EXPECT_EQ(engine.find("SecondScore"), nullptr);
    EXPECT_EQ(ScoreControlOther::Instance(engine), &first);
    engine.destroy(first.gameObject());
    frames(1);
    // The instance must be cleared along with its controller, or later callers would be handed a
    // destroyed component.
    EXPECT_EQ(ScoreControlOther::Instance(engine), nullptr);
    auto& next = object("NextScore").addComponent<ScoreControlOther>();
    // No frame runs before this check: a controller becomes the instance as soon as it is added.
    EXPECT_EQ(ScoreControlOther::Instance(engine), &next);
}

TEST_F(SandboxScoreTest, ThePriceListFollowsTheScoreEverySecondOfGameTime) {
    ScoreControlOther& score = makeScore();
    auto& list = object("PriceList").addComponent<ItemsPriceAndUnlock>();
    std::vector<engine::Button*> buttons;
    for (int price : {0, 250, 1000}) {
        auto& o = object("Item" + std::to_string(price), &canvas());
        auto& b = o.addComponent<engine::Button>();
        buttons.push_back(&b);
        list.allItems.push_back({price, b, text("Price" + std::to_string(price))});
    }
    // Prices are written when the list is created; the list above was filled after
    // that, so create a second one the way a scene does: filled, then brought to life.
    engine::GameObject& holder = object("Filled");
    holder.setActive(false);
    auto& filled = holder.addComponent<ItemsPriceAndUnlock>();
    // Both lists now refer to the same buttons and texts, so the states read below are those of
    // shared objects.
    filled.allItems = list.allItems;
    holder.setActive(true);
    EXPECT_EQ(filled.allItems[2].itemPriceText->text, "1000");

    auto states = [&] {
        return std::vector<bool>{buttons[0]->interactable, buttons[1]->interactable,
                                 buttons[2]->interactable};
    };
    // A little over a second, so that one check has surely happened. 300 points open the items at
    // 0 and 250 but not the one at 1000.
    runGameSeconds(1.05);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));
    // The field is written directly, without AddScore, so the list can learn of the change only by
    // looking again.
    score.scoreInt = 100;
    runGameSeconds(0.5);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false})) << "not yet checked again";
    // The two waits bring game time from 1.05 through 1.55 to 2.10, past the second check, and 100
    // points leave just the free item open.
    runGameSeconds(0.55);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    // At time scale 0 game time stands still: no checks.
    score.scoreInt = 5000;
    // 5000 points would open all three items, so an unchanged state shows that real time alone
    // triggers no check.
    engine.time().setTimeScale(0);
    runRealSeconds(3);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    engine.time().setTimeScale(1);
    runGameSeconds(1.05);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
}

TEST_F(SandboxScoreTest, AnItemOpensAtExactlyItsPriceAndNotOnePointShort) {
    ScoreControlOther& score = makeScore();
    engine::GameObject& holder = object("PriceList");
    holder.setActive(false);
    auto& list = holder.addComponent<ItemsPriceAndUnlock>();
    std::vector<engine::Button*> buttons;
    for (int price : {249, 250, 251}) {
        auto& b = object("Item" + std::to_string(price), &canvas()).addComponent<engine::Button>();
        buttons.push_back(&b);
        list.allItems.push_back({price, b, text("Price" + std::to_string(price))});
    }
    holder.setActive(true);
    auto states = [&] {
        return std::vector<bool>{buttons[0]->interactable, buttons[1]->interactable,
                                 buttons[2]->interactable};
    };
    // Each score against the prices 249, 250 and 251.
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {250, {true, true, false}},
        {249, {true, false, false}},
        {251, {true, true, true}},
        {248, {false, false, false}},
    };
    for (const auto& [points, expected] : cases) {
        // The scores go down, up and down again, so buttons are seen closing as well as opening:
        // 249 shuts the second item, 251 opens all three and 248 shuts them all.
        score.scoreInt = points;
        // The rounds end at 1.05, 2.10, 3.15 and 4.20 seconds, each of them just after a further
        // check.
        runGameSeconds(1.05);
        EXPECT_EQ(states(), expected) << points << " points";
    }
}

}  // namespace
}  // namespace construction_test
