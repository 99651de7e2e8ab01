#pragma once
// The dimming layer drawn under everything while the game is paused (in the editor).

#include <string_view>

#include "sdk/core/type_name.h"
#include "sdk/overlay/overlay_assets.h"
#include "sdk/overlay/shadow_message.h"

namespace vendrik::QuorviGames::OverlayService {

class ShadowBackground final : public ShadowMessage {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ShadowBackground>) {
        return "vendrik::QuorviGames::OverlayService::ShadowBackground";
    }

    explicit ShadowBackground(const OverlayAssets& runtimeAssets) : runtimeAssets(runtimeAssets) {}

    // No text and no font: only the style's look.
    void Localize(Interfaces::LanguageType) override {
        shadowText.clear();
        shadowStyle = runtimeAssets.ShadowStyle().Shared();
    }

  private:
    const OverlayAssets& runtimeAssets;
};

}  // namespace vendrik::QuorviGames::OverlayService
