/*
 * Loads the overlay's text table and styles in the constructor; afterwards the object only hands
 * out references to what it stored. The text table comes first, then each style passes through one
 * path-keyed cache that lives only as long as the constructor runs.
 */
#include "sdk/overlay/overlay_assets.h"

#include <map>

namespace vendrik::QuorviGames::OverlayService {

using CoreModules::AssetReference;
using CoreModules::ElementStyle;

OverlayAssets::OverlayAssets(const CoreModules::RuntimeAssets& runtimeAssets,
                             const Host::IResources& resources,
                             const CoreModules::LocalizationFonts::Warn& warn,
                             const CoreModules::LocalizationFonts::FontExists& fontExists) {
    if (runtimeAssets.Localization().IsSet()) {
        localization_ = CoreModules::Localization::Load(
            resources, runtimeAssets.Localization().Path(), warn, fontExists);
    }
    // One style object per asset: two references to the same asset share it.
    std::map<std::string, ElementStyle> loaded;
    // An unset reference returns a default style before the cache is touched. Otherwise the path
    // decides: if the red and yellow buttons name the same path, the yellow one finds the red
    // one's entry and nothing is loaded again.
    const auto load = [&](const AssetReference& reference) {
        if (!reference.IsSet()) return ElementStyle();
        auto found = loaded.find(reference.Path());
        if (found == loaded.end()) {
            found =
                loaded.emplace(reference.Path(), ElementStyle::Load(resources, reference.Path()))
                    .first;
        }
        return found->second;
    };
    shadowStyle_ = load(runtimeAssets.ShadowStyle());
    messageStyle_ = load(runtimeAssets.MessageStyle());
    greenButtonStyle_ = load(runtimeAssets.GreenButtonStyle());
    redButtonStyle_ = load(runtimeAssets.RedButtonStyle());
    yellowButtonStyle_ = load(runtimeAssets.YellowButtonStyle());
    rotationLockStyle_ = load(runtimeAssets.RotationLockStyle());
    headerStyle_ = load(runtimeAssets.HeaderStyle());
    notificationStyle_ = load(runtimeAssets.NotificationStyle());
}

}  // namespace vendrik::QuorviGames::OverlayService
