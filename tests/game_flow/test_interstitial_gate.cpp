// Every way into and out of play asks for exactly one interstitial, except on
// VKontakte before the player has earned the "vk" key.

#include <functional>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"
#include "game/flow/load_level.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

// The name only labels failures. `run` has to open its own scene, because the world is reset
// before each case.
struct Operation {
    const char* name;
    std::function<void(FlowWorld&)> run;
};

// The reference is good only until the next scene load, which destroys the component.
LoadLevel& levelWithLoader(FlowWorld& world) {
    world.openTestScene(
        [](engine::Engine& e) { e.createObject("FinishPanel").addComponent<LoadLevel>(); });
    return *world.engine().findObjectOfType<LoadLevel>();
}

using InterstitialGate = FlowTest;

TEST_F(InterstitialGate, EveryOperationRequestsOneInterstitialUnlessVKontakteWithoutTheKey) {
    const Operation operations[] = {
        {"StartLoad",
         [](FlowWorld& w) {
             w.open("Menu");
             w.engine().system<engine::UiSystem>().tap("LevelButton1");
         }},
        {"StartFakeLoading",
         [](FlowWorld& w) {
             w.open("Menu");
             w.engine().system<engine::UiSystem>().tap("SandboxButton");
         }},
        {"Restart", [](FlowWorld& w) { levelWithLoader(w).Restart(); }},
        {"ExitGame", [](FlowWorld& w) { levelWithLoader(w).ExitGame(); }},
    };
    struct Case {
        PlatformType platform;
        bool vkKey;
        int expected;
    };
    // The two VKontakte rows differ only in the key. The rows without it elsewhere show that no
    // other listed platform needs it, and the last row shows that having it does no harm there.
    // With four operations this makes 20 runs.
    const Case cases[] = {{PlatformType::Web_VKontakte, false, 0},
                          {PlatformType::Web_VKontakte, true, 1},
                          {PlatformType::Unknown, false, 1},
                          {PlatformType::Android_Generic, false, 1},
                          {PlatformType::Web_YandexGames, true, 1}};
    for (const Operation& op : operations) {
        for (const Case& c : cases) {
            // Must come first: it sets the request count back to 0 and would wipe a key or
            // platform set earlier.
            world.reset();
            world.platform.current = c.platform;
            if (c.vkKey) engine().prefs().setInt("vk", 1);
            op.run(world);
            const std::string what = std::string(op.name) + " on platform " +
                                     std::to_string(static_cast<int>(c.platform)) +
                                     (c.vkKey ? " with" : " without") + " \"vk\"";
            EXPECT_EQ(world.ads.interstitials, c.expected) << what;
            // No close action is passed, so none of these operations relies on the advert to call
            // it back.
            EXPECT_EQ(world.ads.interstitialsWithCloseAction, 0) << what;
        }
    }
}

TEST_F(InterstitialGate, AClosedGateStillLetsTheOperationRunOn) {
    world.platform.current = PlatformType::Web_VKontakte;
    world.open("Menu");
    tap("LevelButton1");
    EXPECT_EQ(world.ads.interstitials, 0);
    EXPECT_TRUE(object("LoadPanel").activeSelf());

    levelWithLoader(world).ExitGame();
    // ExitGame() waits half a second before it changes scene, so two seconds leave ample room. The
    // result is not needed, as the next line checks the scene itself.
    world.stepUntil([&] { return engine().scenes().activeSceneName() == "Menu"; }, 2);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
    EXPECT_EQ(world.ads.interstitials, 0);
}

}  // namespace
}  // namespace flow_test
