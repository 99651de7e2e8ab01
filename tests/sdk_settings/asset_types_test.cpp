// Loading assets of a kind by type name: one asset by path, and every asset of the
// kind under a folder.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/asset_type_registry.h"
#include "tests/sdk_settings/quiet_engine.h"
#include "tests/sdk_settings/temp_resources.h"
#include "tests/support/log_line_checks.h"

namespace {

using namespace vendrik::QuorviGames::CoreModules;
using sdk_settings_test::TempResources;

// Checks that assets written to a temporary resource folder become objects of the class their
// "assetType" names. The fixture registers two implementations of a small interface, and each test
// writes JSON assets, loads them through a lazily made engine and compares the Describe texts.
// Loading a folder skips assets of other kinds, while loading one path treats the same mismatch as
// an error. Failures arrive as SettingsAssetError, which carries the asset's path and, for a bad
// field, the field's name.
class FakeTemplate {
  public:
    virtual ~FakeTemplate() = default;
    virtual std::string Describe() const = 0;
};

class PlainTemplate final : public FakeTemplate {
  public:
    std::string Describe() const override { return "plain"; }
};

// Reads a field of its own from its asset.
class LabelledTemplate final : public FakeTemplate {
  public:
    // Register accepts this class, built from a host and an asset reader, as well as
    // PlainTemplate, which has only a default constructor.
    LabelledTemplate(vendrik::QuorviGames::Host::IHost&, const SettingsAssetReader& asset) {
        // When the asset has no "label", Read leaves label_ at its "(none)" default; a label that
        // is not a string, such as 5, raises a SettingsAssetError naming "label".
        asset.Read("label", label_);
    }
    std::string Describe() const override { return "labelled " + label_; }

  private:
    std::string label_ = "(none)";
};

class AssetTypesTest : public ::testing::Test {
  protected:
    AssetTypesTest() {
        // The string given here is what an asset's "assetType" is compared with; the C++ class
        // name itself plays no part.
        registry.Register<PlainTemplate>("PlainTemplate");
        registry.Register<LabelledTemplate>("LabelledTemplate");
    }

    // Makes the engine on first use and returns the same one afterwards, so a test can write its
    // assets before the engine is given the resource root.
    engine::Engine& Engine() {
        if (!engine_) {
            engine_ = std::make_unique<engine::Engine>(
                sdk_settings_test::QuietEngineOptions(false, {resources.Root()}));
        }
        return *engine_;
    }

    // Keeps the order in which LoadAllAssets returned the objects, so comparing the vectors also
    // checks the sorting.
    std::vector<std::string> DescribeAll(std::string_view folder) {
        std::vector<std::string> described;
        for (const auto& loaded :
             LoadAllAssets<FakeTemplate>(quorvi_host::hostOf(Engine()), folder, registry)) {
            described.push_back(loaded->Describe());
        }
        return described;
    }

    TempResources resources;
    AssetTypeRegistry<FakeTemplate> registry;

  private:
    // Declared after resources, so the engine is destroyed before the temporary folder whose root
    // it was given.
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AssetTypesTest, LoadAllFindsEveryAssetOfTheKindInPathOrder) {
    resources.Write("QuorviSDK/b", R"({"assetType": "LabelledTemplate", "label": "b"})");
    resources.Write("QuorviSDK/Deep/Er/a", R"({"assetType": "PlainTemplate"})");
    resources.Write("QuorviSDK/c", R"({"assetType": "LabelledTemplate"})");
    // Assets of other kinds, or naming no type, are not of this kind.
    resources.Write("QuorviSDK/Styles/Header", R"({"assetType": "ElementStyle"})");
    // An asset without "assetType" is passed over here, although LoadAsset reports the same lack
    // as an error when asked for such an asset by path.
    resources.Write("QuorviSDK/BootstrapSettings", R"({"AndroidAdsProvider": "Appodeal"})");
    // Outside the folder.
    resources.Write("Elsewhere/d", R"({"assetType": "PlainTemplate"})");
    // Paths sort by character code: "QuorviSDK/Deep/Er/a" comes before "QuorviSDK/b" because
    // capital D precedes small b. The asset "c" has no label and so describes itself with the
    // default.
    EXPECT_EQ(DescribeAll("QuorviSDK"),
              (std::vector<std::string>{"plain", "labelled b", "labelled (none)"}));
    EXPECT_EQ(DescribeAll("QuorviSDK/Deep"), std::vector<std::string>{"plain"});
    // A folder that does not exist yields an empty list, not an error.
    EXPECT_TRUE(DescribeAll("Nowhere").empty());
}

TEST_F(AssetTypesTest, LoadAllWithNothingRegisteredFindsNothing) {
    resources.Write("QuorviSDK/a", R"({"assetType": "PlainTemplate"})");
    const AssetTypeRegistry<FakeTemplate> empty;
    EXPECT_TRUE(
        LoadAllAssets<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK", empty).empty());
}

// One asset that cannot be parsed makes the whole folder load throw, even though a valid asset
// lies beside it; the error names the broken one.
TEST_F(AssetTypesTest, MalformedAssetUnderTheFolderIsAnError) {
    resources.Write("QuorviSDK/a", R"({"assetType": "PlainTemplate"})");
    resources.Write("QuorviSDK/broken", "{ not json");
    try {
        LoadAllAssets<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK", registry);
        FAIL() << "loaded a malformed asset";
    } catch (const SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), "QuorviSDK/broken");
    }
}

TEST_F(AssetTypesTest, LoadOneByPath) {
    resources.Write("QuorviSDK/Labelled", R"({"assetType": "LabelledTemplate", "label": "x"})");
    EXPECT_EQ(LoadAsset<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK/Labelled", registry)
                  ->Describe(),
              "labelled x");

    // Each row pairs an asset text with the field the error must blame: a missing, non-string or
    // unregistered type blames "assetType", while a bad value inside a known type blames that
    // value's own field.
    const struct {
        const char* text;
        const char* field;
    } bad[] = {
        {R"({"assetType": "ElementStyle"})", "assetType"},  // not of this kind
        {R"({"label": "x"})", "assetType"},                 // names no type
        {R"({"assetType": 3})", "assetType"},
        {R"({"assetType": "LabelledTemplate", "label": 5})", "label"},
    };
    for (const auto& c : bad) {
        // Every round overwrites the same path while the engine stays alive, so each load has to
        // read the text as it is now.
        resources.Write("QuorviSDK/Bad", c.text);
        try {
            LoadAsset<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK/Bad", registry);
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const SettingsAssetError& error) {
            EXPECT_EQ(error.Asset(), "QuorviSDK/Bad") << c.text;
            EXPECT_EQ(error.Field(), c.field) << c.text;
        }
    }
    try {
        LoadAsset<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK/Missing", registry);
        FAIL() << "loaded a missing asset";
    } catch (const SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), "QuorviSDK/Missing");
    }
}

TEST_F(AssetTypesTest, UnregisteredTypeNameIsEscapedAndCutInTheError) {
    // The name is built through nlohmann::json so that its control character and newline are
    // escaped in the file; the asset parses, and the raw characters come back only in the decoded
    // type name.
    resources.Write(
        "QuorviSDK/Odd",
        nlohmann::json{{"assetType", "Plain\x01Template\n[error] forged" + std::string(500, 'x')}}
            .dump());
    try {
        LoadAsset<FakeTemplate>(quorvi_host::hostOf(Engine()), "QuorviSDK/Odd", registry);
        FAIL() << "loaded an unregistered type";
    } catch (const SettingsAssetError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(log_line_checks::IsSafeLogLine(message)) << message;
        // The needle holds a literal backslash followed by x01 or n, since the message must spell
        // these characters out; a real newline would split the message over two log lines.
        EXPECT_NE(message.find("\"Plain\\x01Template\\n[error] forged"), std::string::npos)
            << message;
        // The 500 trailing x characters make the name long enough to be cut, and the message says
        // so before giving its reason.
        EXPECT_NE(message.find("more bytes cut) is not a registered type of this kind"),
                  std::string::npos)
            << message;
    }
}

TEST_F(AssetTypesTest, RegisteringANameAgainReplacesItsFactory) {
    resources.Write("QuorviSDK/a", R"({"assetType": "PlainTemplate"})");
    // Only the factory behind the name changes: the same asset now builds a LabelledTemplate,
    // which finds no "label" and keeps "(none)".
    registry.Register<LabelledTemplate>("PlainTemplate");
    EXPECT_EQ(DescribeAll("QuorviSDK"), std::vector<std::string>{"labelled (none)"});
}

}  // namespace
