#pragma once
// The overlay service's shared part: it loads the overlay's texts and styles, keeps
// the elements in a container, lays them out after every frame's updates, draws
// them in every GUI pass and re-localizes them when the language changes. A concrete
// service decides which elements exist and how they are stacked.
//
// A concrete service's constructor must call Initialize() as its first step: the
// elements are made by the service's own InitializeModules(), which a base
// constructor cannot reach.

#include <memory>

#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/events/language_master_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/core/inamed.h"
#include "sdk/core/isubscriber.h"
#include "sdk/host/host.h"
#include "sdk/overlay/overlay_assets.h"
#include "sdk/overlay/overlay_container.h"
#include "sdk/overlay/responsive_values.h"

namespace vendrik::QuorviGames::OverlayService {

class OverlayWrapper : public CoreInterfaces::ISubscriber<CoreModules::LanguageMasterEvent>,
                       public CoreInterfaces::INamed {
  public:
    // Takes the service off the bus and the frame events again.
    ~OverlayWrapper() override;
    OverlayWrapper(const OverlayWrapper&) = delete;
    OverlayWrapper& operator=(const OverlayWrapper&) = delete;

    void OnEvent(CoreModules::LanguageMasterEvent languageEvent) override;

    // The layout of the current frame (that of a 0 x 0 screen before the first frame).
    const ResponsiveValues& CurrentResponsiveValues() const { return responsiveValues; }

  protected:
    // Stores its arguments and creates the container; nothing else (see Initialize).
    OverlayWrapper(Host::IHost& host, CoreInterfaces::IEventAggregator& eventAggregator,
                   CoreInterfaces::IEventDispatcher& eventDispatcher,
                   const CoreModules::RuntimeAssets& runtimeAssets,
                   const CoreModules::RuntimeSettings& runtimeSettings);

    // Loads the assets, runs InitializeModules() and SetDefaultDrawStack(), subscribes
    // to the language and adds the after-update and GUI-pass handlers.
    void Initialize();

    virtual void InitializeModules() = 0;
    virtual void SetDefaultDrawStack() = 0;

    // Running inside the engine's editor (the host's device fact) (decided once, at construction).
    bool IsEditor() const { return isEditor_; }
    // The loaded texts and styles; valid from Initialize() on.
    const OverlayAssets& Assets() const { return *overlayAssets_; }

    Host::IHost& host_;
    // The host's GUI, asked once: the frame hooks use it every frame.
    Host::IImmediateGui& gui_;
    CoreInterfaces::IEventAggregator& eventAggregator;
    CoreInterfaces::IEventDispatcher& eventDispatcher;
    const CoreModules::RuntimeAssets& runtimeAssets;
    // Kept for services that need it; not read by the overlay.
    const CoreModules::RuntimeSettings& runtimeSettings;
    OverlayContainer overlayContainer;
    ResponsiveValues responsiveValues;

  private:
    void OnLateTick();
    void OnGuiPass();

    const bool isEditor_;
    std::unique_ptr<OverlayAssets> overlayAssets_;
    bool subscribed_ = false;
    CoreInterfaces::HandlerId lateTickHandler_;
    CoreInterfaces::HandlerId guiPassHandler_;
};

}  // namespace vendrik::QuorviGames::OverlayService
