/*
 * Runs the life cycle common to overlay services. Construction only stores references;
 * Initialize() then builds assets, elements and stack, and hooks up the events. From then on each
 * late tick recomputes the layout, each GUI pass draws the stack, and a language event
 * re-localizes every element.
 */
#include "sdk/overlay/overlay_wrapper.h"

#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::OverlayService {

using CoreModules::LanguageMasterEvent;
using CoreModules::LoggerSharedEvent;

OverlayWrapper::OverlayWrapper(Host::IHost& host, CoreInterfaces::IEventAggregator& eventAggregator,
                               CoreInterfaces::IEventDispatcher& eventDispatcher,
                               const CoreModules::RuntimeAssets& runtimeAssets,
                               const CoreModules::RuntimeSettings& runtimeSettings)
    : host_(host),
      gui_(host.Gui()),
      eventAggregator(eventAggregator),
      eventDispatcher(eventDispatcher),
      runtimeAssets(runtimeAssets),
      runtimeSettings(runtimeSettings),
      isEditor_(host.Device().IsEditor()) {}

OverlayWrapper::~OverlayWrapper() {
    // If Initialize() throws while loading assets, this destructor still runs for the finished
    // base, and the flag is then still false.
    if (subscribed_) eventAggregator.Unsubscribe<LanguageMasterEvent>(*this);
    eventDispatcher.RemoveLateTick(lateTickHandler_);
    eventDispatcher.RemoveGuiPass(guiPassHandler_);
}

void OverlayWrapper::Initialize() {
    // Must come first: Assets() dereferences this pointer, which is null until now, and the
    // elements are built with it.
    overlayAssets_ = std::make_unique<OverlayAssets>(
        runtimeAssets, host_.Resources(), [this](const std::string& warning) {
            eventAggregator.Publish(LoggerSharedEvent::CreateWarning(*this, warning));
        });
    InitializeModules();
    SetDefaultDrawStack();
    // Events are hooked up last, so neither a language change nor a frame reaches a half-filled
    // container.
    eventAggregator.Subscribe<LanguageMasterEvent>(*this);
    subscribed_ = true;
    lateTickHandler_ = eventDispatcher.AddLateTick([this] { OnLateTick(); });
    guiPassHandler_ = eventDispatcher.AddGuiPass([this] { OnGuiPass(); });
}

void OverlayWrapper::OnEvent(LanguageMasterEvent languageEvent) {
    overlayContainer.LocalizeModules(languageEvent.languageType);
}

// After every frame's updates, so a rotated or resized screen is laid out at once.
void OverlayWrapper::OnLateTick() {
    responsiveValues = ResponsiveValues(static_cast<float>(gui_.ScreenWidth()),
                                        static_cast<float>(gui_.ScreenHeight()));
    overlayContainer.RecalculateModules(responsiveValues);
}

void OverlayWrapper::OnGuiPass() {
    overlayContainer.DrawStack(gui_);
}

}  // namespace vendrik::QuorviGames::OverlayService
