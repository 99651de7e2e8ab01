/*
 * Checks how a style asset in JSON becomes an ElementStyle, a handle to a shared GuiStyle. StyleOf
 * feeds in-memory JSON through the settings reader, so the parsing tests need no files; the last
 * test loads the shipped styles through the engine's resources instead.
 */
#include "sdk/overlay/element_style.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/resources.h"
#include "kits/quorvi_host/engine_adapters.h"

namespace {

using namespace vendrik::QuorviGames::CoreModules;
using nlohmann::json;

// Wraps the JSON in a reader under a made-up asset name and parses it as a loaded asset would be.
ElementStyle StyleOf(const json& asset) {
    return ElementStyle::FromAsset(SettingsAssetReader("test style", asset));
}

// Gives the four padding sides different values, so that mixed-up members would be noticed.
TEST(ElementStyle, ReadsEveryPartOfTheStyle) {
    const ElementStyle read =
        StyleOf({{"assetType", "ElementStyle"},
                 {"font", "/fonts/a.ttf"},
                 {"fontSize", 12},
                 {"padding", {{"left", 1}, {"right", 2}, {"top", 3}, {"bottom", 4}}},
                 {"normal", {{"textColor", {1, 0, 0}}, {"background", {0, 0, 0, 0.5}}}},
                 {"hover", {{"background", {0.25, 0.5, 0.75, 1}}}},
                 {"alignment", "LowerRight"},
                 {"wordWrap", true}});
    // The handle converts to a reference to the style it holds, which gives plain access to the
    // fields.
    const foundation::GuiStyle& style = read;
    EXPECT_EQ(style.font, "/fonts/a.ttf");
    EXPECT_EQ(style.fontSize, 12);
    EXPECT_EQ(style.padding, (foundation::RectOffset{1, 2, 3, 4}));
    // The asset lists only three components here; alpha then becomes 1, which is opaque.
    EXPECT_EQ(style.normal.textColor, (foundation::Color{1, 0, 0, 1}));
    EXPECT_EQ(style.normal.background, (foundation::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(style.hover.background, (foundation::Color{0.25f, 0.5f, 0.75f, 1}));
    // The asset has no "active" member, so that state must keep its default background.
    EXPECT_EQ(style.active.background, foundation::GuiStyleState{}.background);
    EXPECT_EQ(style.alignment, foundation::TextAnchor::LowerRight);
    EXPECT_TRUE(style.wordWrap);
}

// Tries one fault at a time: text for a number, an unknown anchor, a number for the padding
// object, a colour with two components and the asset type of something else.
TEST(ElementStyle, BrokenMembersAreErrors) {
    for (const json& broken :
         {json{{"fontSize", "big"}}, json{{"alignment", "Middle"}}, json{{"padding", 3}},
          json{{"normal", {{"textColor", {1, 0}}}}}, json{{"assetType", "Localization"}}}) {
        EXPECT_THROW(StyleOf(broken), SettingsAssetError) << broken.dump();
    }
}

// Copies are references to one style: what an element sets is seen by every user.
TEST(ElementStyle, CopiesShareOneStyle) {
    const ElementStyle original;
    const ElementStyle copy = original;
    // Works although copy is const: the constness covers the handle, not the style it refers to.
    static_cast<foundation::GuiStyle&>(copy).fontSize = 40;
    EXPECT_EQ(static_cast<foundation::GuiStyle&>(original).fontSize, 40);
    EXPECT_EQ(original.Shared().get(), copy.Shared().get());
}

TEST(ElementStyle, ShippedStylesLoad) {
    // The resource roots are derived from the path of the running test binary, which Linux exposes
    // as /proc/self/exe.
    const engine::Resources engineResources(engine::Resources::defaultRoots("/proc/self/exe"));
    const quorvi_host::EngineResources resources(engineResources);
    for (const char* name :
         {"ShadowStyle", "MessageStyle", "GreenButtonStyle", "RedButtonStyle", "YellowButtonStyle",
          "RotationLockStyle", "HeaderStyle", "NotificationStyle"}) {
        const std::string path = std::string(ElementStyle::folder) + "/" + name;
        const ElementStyle style = ElementStyle::Load(resources, path);
        // The empty style has no font, so a font name shows that values really came from the
        // asset.
        EXPECT_FALSE(static_cast<foundation::GuiStyle&>(style).font.empty()) << path;
    }
}

}  // namespace
