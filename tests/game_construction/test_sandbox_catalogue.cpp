// The sandbox follows the content catalogue: its categories' templates, their buttons
// and the price list come from the data, and a template whose builder the game does
// not have is named and left out.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/text.h"
#include "game/destruction/items_price_and_unlock.h"
#include "tests/game_construction/sandbox_fixture.h"

namespace {

using construction_test::SandboxFixture;

class SandboxCatalogueTest : public SandboxFixture {
  protected:
    // A resources folder in front of the others whose catalogue gives these houses.
    void catalogueWithHouses(const std::string& templates) {
        const std::filesystem::path root = folder.path() / "resources";
        std::filesystem::create_directories(root / "Game");
        std::ofstream(root / "Game" / "catalogue.json")
            << R"({"levels": [{"scene": "Level1", "file": "Levels/Level1"}],
                   "sandbox": {"houses": {"phrase": "SandboxHouses", "templates": )"
            << templates << "}}}";
        engine.resources().addRoot(root);
    }
};

TEST_F(SandboxCatalogueTest, ShipsTodaysHousesAndPrices) {
    loadSandbox();
    ASSERT_EQ(building().allHouse.size(), 3u);
    const auto& items = engine.findObjectOfType<ItemsPriceAndUnlock>()->allItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].price, 0);
    EXPECT_EQ(items[1].price, 250);
    EXPECT_EQ(items[2].price, 1000);
    EXPECT_EQ(building().allHouse[2]->name(), "House3");
}

TEST_F(SandboxCatalogueTest, AFourthHouseIsOneEntryAndAnUnknownBuilderIsNamed) {
    catalogueWithHouses(R"([
        {"builder": "cottage", "phrase": "SandboxCottage", "price": 0},
        {"builder": "townhouse", "phrase": "SandboxTownhouse", "price": 250},
        {"builder": "cornerShop", "phrase": "SandboxShop", "price": 1000},
        {"builder": "nope", "phrase": "SandboxShop", "price": 5},
        {"builder": "townhouse", "phrase": "SandboxTownhouse", "price": 4000}])");
    loadSandbox();
    EXPECT_TRUE(
        logged("Game/catalogue.json: sandbox.houses.templates[3]: no builder named "
               "\"nope\"; the template is left out"));
    ASSERT_EQ(building().allHouse.size(), 4u);
    EXPECT_EQ(named("House4").transform().parent()->gameObject().name(), "PanelHouse");
    const auto& items = engine.findObjectOfType<ItemsPriceAndUnlock>()->allItems;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].price, 4000);
    frames(2);
    EXPECT_EQ(items[3].itemPriceText->text, "4000");
    EXPECT_EQ(building().allPlanePrefab.size(), 2u) << "the other categories are built in";
}

}  // namespace
