// Which level buttons the menu lets the player press.

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/ui/ui.h"
#include "game/destruction/score_control.h"
#include "game/flow/level_unlock.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

using LevelUnlocking = FlowTest;

// A menu of the test's own with `count` level buttons; the first one made not clickable
// by the scene, to see that the unlocking leaves it alone.
std::vector<engine::Button*> openMenuWithButtons(FlowWorld& world, int count) {
    world.openTestScene([count](engine::Engine& e) {
        engine::GameObject& canvas = e.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        // The component is added while allLevel is still empty and the buttons are appended below,
        // so these tests depend on the unlocking reading the list when the scene starts, not when
        // it is constructed.
        auto& unlock = e.createObject("LevelUnlock").addComponent<LevelUnlock>();
        for (int i = 0; i < count; ++i) {
            auto& button =
                e.createObject("Level" + std::to_string(i), &canvas).addComponent<engine::Button>();
            // Key "Level0" ends up holding 1, so an unlocking that handled this button would make
            // it clickable. Starting it as false makes such a change visible.
            if (i == 0) button.interactable = false;
            unlock.allLevel.push_back(button);
        }
    });
    std::vector<engine::Button*> buttons;
    // The object names double as the preference keys the tests use: button i is "Level" + i in
    // both places.
    for (int i = 0; i < count; ++i) {
        buttons.push_back(
            world.engine().find("Level" + std::to_string(i))->getComponent<engine::Button>());
    }
    return buttons;
}

TEST_F(LevelUnlocking, AFirstRunStoresTheFirstKeyAndLocksEveryOtherButton) {
    const auto buttons = openMenuWithButtons(world, 4);
    // The fallback of 0 differs from the expected 1, so this passes only if the key was really
    // written.
    EXPECT_EQ(engine().prefs().getInt("Level0", 0), 1);
    EXPECT_FALSE(buttons[0]->interactable) << "the first button stays as the scene set it";
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(buttons[i]->interactable) << i;
    // Locking a button must not write its key.
    EXPECT_FALSE(engine().prefs().hasKey("Level1"));
}

TEST_F(LevelUnlocking, AButtonIsClickableExactlyWhenItsKeyHoldsOne) {
    // The keys have to be stored before the menu opens, because the unlocking reads them as the
    // scene starts.
    engine().prefs().setInt("Level1", 1);
    // A 2 tells a comparison with exactly one apart from a mere non-zero check.
    engine().prefs().setInt("Level2", 2);
    engine().prefs().setFloat("Level3", 1.0f);
    const auto buttons = openMenuWithButtons(world, 4);
    EXPECT_TRUE(buttons[1]->interactable);
    EXPECT_FALSE(buttons[2]->interactable);
    EXPECT_FALSE(buttons[3]->interactable) << "a key of another type counts as absent";
}

TEST_F(LevelUnlocking, TheMenuOpensTheLevelAfterTheOneFinished) {
    // What finishing the first level stores.
    engine().prefs().setInt("Level1", 1);
    world.open("Menu");
    auto clickable = [&](const char* name) {
        return object(name).getComponent<engine::Button>()->isInteractable();
    };
    EXPECT_TRUE(clickable("LevelButton1"));
    // Menu buttons count from one and keys from zero, so key "Level1" belongs to LevelButton2, and
    // LevelButton3 stays locked.
    EXPECT_TRUE(clickable("LevelButton2"));
    EXPECT_FALSE(clickable("LevelButton3"));
    // An unlocked level's lock picture is switched off, so the lookup has to include inactive
    // objects.
    EXPECT_FALSE(engine().findIncludingInactive("LevelLock2")->activeSelf());
    EXPECT_TRUE(engine().findIncludingInactive("LevelLock3")->activeSelf());
    // A value in the result of tap means that the tap did not go through.
    EXPECT_TRUE(engine().system<engine::UiSystem>().tap("LevelButton3").has_value())
        << "a locked level cannot be started";
}

TEST_F(LevelUnlocking, EachLevelUnlocksTheMenuButtonOfTheNextOne) {
    struct Case {
        const char* scene;
        const char* key;  // "Level" + the index of the next level's menu button
    };
    for (const Case& c : {Case{"Level1", "Level1"}, Case{"Level2", "Level2"}, Case{"Level3", ""}}) {
        // Each scene gets a fresh world, so the ScoreControl found below belongs to the scene just
        // opened.
        world.reset();
        world.open(c.scene);
        auto* score = engine().findObjectOfType<ScoreControl>();
        ASSERT_NE(score, nullptr) << c.scene;
        EXPECT_EQ(score->unlockKey, c.key) << c.scene;
    }
}

}  // namespace
}  // namespace flow_test
