#pragma once
// The pause the SDK uses unless a custom template is supplied: game time stops, the
// audio listener is silenced and paused, and every input event system of the
// retained interface is switched off, so the interface behind an advert or a pause
// takes no input. The immediate-mode overlay is not routed by event systems and
// stays usable. Resume() restores time and audio from the buffers and gives every
// event system that existed at Pause() its own enabled flag back: one that was
// already off stays off, ones created during the pause are left alone.
//
// Its asset names the type "DefaultPauseTemplate". That type is deliberately not in
// AssetTypes<BasePauseTemplate>(), the registry through which custom templates are
// found under "QuorviSDK": the default asset lies in that folder too and must not be
// taken for a custom one. Load the runtime assets' default with DefaultAssetTypes().

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/bootstrap/asset_type_registry.h"
#include "sdk/host/host.h"
#include "sdk/modules/pause/base_pause_template.h"

namespace vendrik::QuorviGames::CoreModules {

class DefaultPauseTemplate final : public BasePauseTemplate {
  public:
    static constexpr std::string_view assetType = "DefaultPauseTemplate";

    explicit DefaultPauseTemplate(Host::IHost& host) : BasePauseTemplate(host) {}

    // A registry that knows only this type, for LoadAsset of the default template.
    static AssetTypeRegistry<BasePauseTemplate> DefaultAssetTypes() {
        AssetTypeRegistry<BasePauseTemplate> registry;
        registry.Register<DefaultPauseTemplate>(std::string(assetType));
        return registry;
    }

    std::string_view ClassName() const final { return "DefaultPauseTemplate"; }

  protected:
    void Pause() override;
    void Resume() override;

  private:
    // Each event system found at Pause() with the enabled flag it had then; empty
    // between pauses.
    std::vector<std::pair<std::unique_ptr<Host::IInputEventSystem>, bool>> eventSystemsBuffer_;
};

}  // namespace vendrik::QuorviGames::CoreModules
