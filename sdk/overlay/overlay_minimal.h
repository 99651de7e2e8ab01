#pragma once
// The overlay service of OverlayMode Minimal. It answers every advert request of the
// ads wrapper with the matching Loading event, runs the countdown before an
// interstitial when asked for one, and inside the editor stands in for the network:
// it reports the advert begun, shows a pop-up whose buttons report the outcome, and
// dims the screen while the game is paused.
//
// Stack, topmost first: countdown, (editor) rewarded pop-up, interstitial pop-up,
// dimming layer.

#include <string_view>

#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/overlay_scope_event.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/isubscriber.h"
#include "sdk/core/type_name.h"
#include "sdk/host/host.h"
#include "sdk/overlay/overlay_wrapper.h"

namespace vendrik::QuorviGames::OverlayService {

class OverlayMinimal final : public OverlayWrapper,
                             public CoreInterfaces::ISubscriber<CoreModules::OverlayScopeEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::AdsMasterEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::PauseMasterEvent> {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<OverlayMinimal>) {
        return "vendrik::QuorviGames::OverlayService::OverlayMinimal";
    }

    OverlayMinimal(Host::IHost& host, CoreInterfaces::IEventAggregator& eventAggregator,
                   CoreInterfaces::IEventDispatcher& eventDispatcher,
                   const CoreModules::RuntimeAssets& runtimeAssets,
                   const CoreModules::RuntimeSettings& runtimeSettings);
    ~OverlayMinimal() override;

    std::string_view ClassName() const override { return "OverlayMinimal"; }

    using OverlayWrapper::OnEvent;
    // The countdown's phases.
    void OnEvent(CoreModules::OverlayScopeEvent scopeEvent) override;
    // Advert and countdown requests of the ads wrapper.
    void OnEvent(CoreModules::AdsMasterEvent adsEvent) override;
    // The pause state, for the dimming layer (editor only).
    void OnEvent(CoreModules::PauseMasterEvent pauseEvent) override;

  protected:
    void InitializeModules() override;
    void SetDefaultDrawStack() override;

  private:
    // Answers an interstitial request; in the editor also plays the network's part.
    void RequestInterstitial();
};

}  // namespace vendrik::QuorviGames::OverlayService
