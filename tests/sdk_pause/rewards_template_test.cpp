// Granting rewards by tag, and how templates are found as assets.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "pause_fixture.h"
#include "recorder.h"
#include "sdk/ads/rewards/default_rewards_template.h"
#include "sdk/bootstrap/asset_type_registry.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/modules/pause/default_pause_template.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventType;
using vendrik::QuorviGames::CoreModules::AssetTypeRegistry;
using vendrik::QuorviGames::CoreModules::AssetTypes;
using vendrik::QuorviGames::CoreModules::BasePauseTemplate;
using vendrik::QuorviGames::CoreModules::BaseRewardsTemplate;
using vendrik::QuorviGames::CoreModules::DefaultPauseTemplate;
using vendrik::QuorviGames::CoreModules::DefaultRewardsTemplate;
using vendrik::QuorviGames::CoreModules::EventAggregator;
using vendrik::QuorviGames::CoreModules::LoadAllAssets;
using vendrik::QuorviGames::CoreModules::LoadAsset;
using vendrik::QuorviGames::CoreModules::LoggerSharedEvent;

// A game's own template: one reward, "coins".
class CoinsRewardsTemplate final : public BaseRewardsTemplate {
  public:
    std::string_view ClassName() const final { return "CoinsRewardsTemplate"; }
    const ActionMap& Actions() const override { return actions_; }
    int coinsGiven = 0;

  private:
    // The action captures this, so it counts on the very object it was built in; a copied template
    // would carry an action that still raises the original's coinsGiven.
    ActionMap actions_{{"coins", [this] { ++coinsGiven; }}};
};

class Rewards : public ::testing::Test {
  protected:
    EventAggregator bus;
    // Declared after bus, so it subscribes to a finished bus and is destroyed first, while the bus
    // it unsubscribes from still exists.
    Recorder<LoggerSharedEvent> logs{bus};
};

// Initialize hands the template the bus its log record is published on, so it comes before
// GiveReward. The expected text contains the tag, and its source is the template's ClassName.
TEST_F(Rewards, KnownTagLogsOnceThenRunsItsAction) {
    CoinsRewardsTemplate rewards;
    rewards.Initialize(bus);
    rewards.GiveReward("coins");
    // An ASSERT rather than an EXPECT, since the next check indexes records[0] and must not run on
    // an empty vector.
    ASSERT_EQ(logs.records.size(), 1u);
    EXPECT_EQ(logs.records[0], LoggerSharedEvent("CoinsRewardsTemplate", EventType::Message,
                                                 "Invoking reward (coins) in rewards template."));
    EXPECT_EQ(rewards.coinsGiven, 1);
}

TEST_F(Rewards, UnknownTagFailsWithoutLoggingOrRunning) {
    CoinsRewardsTemplate coins;
    DefaultRewardsTemplate empty;
    coins.Initialize(bus);
    empty.Initialize(bus);
    // Holding the base pointer lets one table drive both templates through the same GiveReward.
    struct Case {
        BaseRewardsTemplate* rewards;
        const char* tag;
    };
    // Tags are matched whole: against the key "coins", a capital letter, an empty tag and a
    // trailing space each miss. The default template has no actions, so even "coins" misses there.
    for (const Case& c : {Case{&coins, "Coins"}, Case{&coins, ""}, Case{&coins, "coins "},
                          Case{&empty, "coins"}, Case{&empty, "reward_1"}}) {
        SCOPED_TRACE(std::string(c.rewards->ClassName()) + " / '" + c.tag + "'");
        try {
            c.rewards->GiveReward(c.tag);
            // Reached only when GiveReward returned normally. ADD_FAILURE records that without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()),
                      "There is no (" + std::string(c.tag) + ") in rewards template.");
        }
    }
    // Both templates were initialized with this one bus, so a single empty recorder after the loop
    // covers all five calls.
    EXPECT_TRUE(logs.records.empty());
    EXPECT_EQ(coins.coinsGiven, 0);
    EXPECT_TRUE(empty.Actions().empty());
}

// The default assets lie under "QuorviSDK" beside any custom template, so the search
// for custom templates must not take them for one.
TEST(TemplateAssets, DefaultsLoadByTheirPathAndAreNeverFoundAsCustom) {
    engine::Engine engine(QuietEngineOptions());

    // The path selects the asset and the registry passed beside it supplies the types that may be
    // built from it; the result is checked through the base type's ClassName.
    auto pause =
        LoadAsset<BasePauseTemplate>(quorvi_host::hostOf(engine), "QuorviSDK/DefaultPauseTemplate",
                                     DefaultPauseTemplate::DefaultAssetTypes());
    EXPECT_EQ(pause->ClassName(), "DefaultPauseTemplate");
    auto rewards = LoadAsset<BaseRewardsTemplate>(quorvi_host::hostOf(engine),
                                                  "QuorviSDK/DefaultRewardsTemplate",
                                                  DefaultRewardsTemplate::DefaultAssetTypes());
    EXPECT_EQ(rewards->ClassName(), "DefaultRewardsTemplate");

    // This searches the folder that holds the two assets just loaded. No registry is passed,
    // unlike in the LoadAsset calls, so the search uses the call's own default, under which
    // neither default template counts as a match.
    EXPECT_TRUE(LoadAllAssets<BasePauseTemplate>(quorvi_host::hostOf(engine), "QuorviSDK").empty());
    EXPECT_TRUE(
        LoadAllAssets<BaseRewardsTemplate>(quorvi_host::hostOf(engine), "QuorviSDK").empty());
}

}  // namespace
}  // namespace sdk_pause_tests
