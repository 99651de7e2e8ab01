/*
 * Builds a GUI style from a settings asset by reading each member over a default-constructed
 * style. FromAsset reads the plain members itself and leaves the three look states to ReadLook,
 * which reads two colours for each through ReadColor. Errors go through the reader's Fail with the
 * field's name, so a bad colour is reported against the nested object it sits in. Load only
 * fetches the asset and hands it to FromAsset.
 */
#include "sdk/overlay/element_style.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/log_text.h"
#include "sdk/core/enum_names.h"
#include "sdk/overlay/nested_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

namespace {

using foundation::TextAnchor;

inline constexpr auto kTextAnchorNames =
    QUORVI_ENUM_NAMES(TextAnchor, FOUNDATION_TEXT_ANCHOR_MEMBERS);

// [r, g, b] or [r, g, b, a], each 0 to 1.
void ReadColor(const SettingsAssetReader& look, std::string_view field, foundation::Color& color) {
    const auto& document = look.Document();
    const auto found = document.find(field);
    // An absent colour leaves the state's current value alone.
    if (found == document.end()) return;
    const bool listOfNumbers = found->is_array() && found->size() >= 3 && found->size() <= 4 &&
                               std::all_of(found->begin(), found->end(),
                                           [](const nlohmann::json& c) { return c.is_number(); });
    // The indexing below counts on Fail not returning, since it needs at least three elements that
    // are all numbers.
    if (!listOfNumbers) look.Fail(field, "expected a list of three or four numbers");
    color.r = (*found)[0].get<float>();
    color.g = (*found)[1].get<float>();
    color.b = (*found)[2].get<float>();
    // A three-number colour is made opaque rather than keeping the earlier alpha: [1, 0, 0]
    // becomes red with alpha 1.
    color.a = found->size() == 4 ? (*found)[3].get<float>() : 1.0f;
}

void ReadLook(const SettingsAssetReader& asset, std::string_view field,
              foundation::GuiStyleState& state) {
    const SettingsAssetReader look = NestedObject(asset, field);
    ReadColor(look, "textColor", state.textColor);
    ReadColor(look, "background", state.background);
}

}  // namespace

ElementStyle ElementStyle::FromAsset(const SettingsAssetReader& asset) {
    asset.RequireAssetType(assetType);
    foundation::GuiStyle style;
    asset.Read("font", style.font);
    asset.Read("fontSize", style.fontSize);
    const SettingsAssetReader padding = NestedObject(asset, "padding");
    padding.Read("left", style.padding.left);
    padding.Read("right", style.padding.right);
    padding.Read("top", style.padding.top);
    padding.Read("bottom", style.padding.bottom);
    ReadLook(asset, "normal", style.normal);
    ReadLook(asset, "hover", style.hover);
    ReadLook(asset, "active", style.active);
    // Without this check, an asset that leaves alignment out would have an empty text parsed as a
    // name and be rejected instead of keeping the default.
    if (asset.Has("alignment")) {
        std::string alignment;
        asset.Read("alignment", alignment);
        if (!CoreInterfaces::EnumTryParse(kTextAnchorNames, alignment, style.alignment)) {
            asset.Fail("alignment", foundation::logQuoted(alignment) + " is not a text alignment");
        }
    }
    asset.Read("wordWrap", style.wordWrap);
    // Each call wraps its style in a new shared object, so loading one path twice gives two
    // independent styles; only copies of the result share.
    return ElementStyle(std::move(style));
}

ElementStyle ElementStyle::Load(const Host::IResources& resources, std::string_view resourcePath) {
    return FromAsset(SettingsAssetReader::Load(resources, resourcePath));
}

}  // namespace vendrik::QuorviGames::CoreModules
