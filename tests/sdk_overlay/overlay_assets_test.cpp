/*
 * Checks how the references in RuntimeAssets become loaded styles and texts: two references to one
 * asset yield the same style object, unset references yield empty defaults, and a wrong asset type
 * raises an error that names the asset. The tests vary the shipped set of references and load it
 * through the fixture, which gathers warnings.
 */
#include "sdk/overlay/overlay_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "kits/quorvi_host/engine_adapters.h"
#include "tests/sdk_overlay/shipped_overlay_assets.h"

namespace overlay_test {
namespace {

using CoreModules::AssetReference;

class OverlayAssetsTest : public testing::Test {
  protected:
    // Resolves all references at once against the real resources, so a bad reference fails here
    // and not at first use.
    OverlayService::OverlayAssets Load(const CoreModules::RuntimeAssets& assets) {
        return OverlayService::OverlayAssets(
            assets, resources, [this](const std::string& warning) { warnings.push_back(warning); });
    }
    engine::Resources engineResources{engine::Resources::defaultRoots("/proc/self/exe")};
    quorvi_host::EngineResources resources{engineResources};
    std::vector<std::string> warnings;
};

// One style object per asset: elements that use the same asset change the same style.
TEST_F(OverlayAssetsTest, ReferencesToOneAssetShareOneStyle) {
    CoreModules::RuntimeAssets assets = ShippedOverlayAssets();
    // Points the yellow style at the asset that the red one uses. The green style keeps its own
    // and serves as the counter-check.
    assets.SetYellowButtonStyle(AssetReference("QuorviSDK/Styles/RedButtonStyle"));
    const OverlayService::OverlayAssets loaded = Load(assets);
    EXPECT_EQ(loaded.RedButtonStyle().Shared(), loaded.YellowButtonStyle().Shared());
    EXPECT_NE(loaded.RedButtonStyle().Shared(), loaded.GreenButtonStyle().Shared());
}

// An unset reference is a permitted state: it neither throws nor leaves a warning.
TEST_F(OverlayAssetsTest, UnsetReferencesGiveTheEmptyStyleAndNoTexts) {
    const OverlayService::OverlayAssets loaded = Load(CoreModules::RuntimeAssets());
    EXPECT_EQ(static_cast<foundation::GuiStyle&>(loaded.ShadowStyle()).font, "");
    EXPECT_TRUE(loaded.Localization().Table().Texts().empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(OverlayAssetsTest, BrokenStyleNamesItsAsset) {
    CoreModules::RuntimeAssets assets = ShippedOverlayAssets();
    assets.SetHeaderStyle(AssetReference("QuorviSDK/SdkTexts"));  // not a style
    try {
        Load(assets);
        // Fails the test if the load returns normally. Another exception type is not caught below
        // and fails it too.
        FAIL() << "a text table loaded as a style";
    } catch (const CoreModules::SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), "QuorviSDK/SdkTexts");
    }
}

}  // namespace
}  // namespace overlay_test
