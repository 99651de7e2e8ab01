/*
 * Ties the overlay's elements to the outside: language events lead to localizing, late ticks to
 * layout and GUI passes to drawing. Initialize sets this up and the destructor takes it down.
 * Layout and drawing are separate callbacks, so a GUI pass draws with what the latest late tick
 * computed.
 */
#include "sdk/overlay/overlay_wrapper.h"

#include "engine/scene/engine.h"
#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::OverlayService {

using CoreModules::LanguageMasterEvent;
using CoreModules::LoggerSharedEvent;

OverlayWrapper::OverlayWrapper(engine::Engine& engine,
                               CoreInterfaces::IEventAggregator& eventAggregator,
                               CoreInterfaces::IEventDispatcher& eventDispatcher,
                               const CoreModules::RuntimeAssets& runtimeAssets,
                               const CoreModules::RuntimeSettings& runtimeSettings)
    : engine_(engine),
      eventAggregator(eventAggregator),
      eventDispatcher(eventDispatcher),
      runtimeAssets(runtimeAssets),
      runtimeSettings(runtimeSettings),
      isEditor_(engine.app().isEditor) {}

OverlayWrapper::~OverlayWrapper() {
    // The flag is false when Initialize was not reached or threw before subscribing, for example
    // over a broken asset.
    if (subscribed_) eventAggregator.Unsubscribe<LanguageMasterEvent>(*this);
    eventDispatcher.RemoveLateTick(lateTickHandler_);
    eventDispatcher.RemoveGuiPass(guiPassHandler_);
}

void OverlayWrapper::Initialize() {
    // Comes first because Assets() dereferences this pointer when the elements are made. The
    // callback can publish warnings while loading is still under way.
    overlayAssets_ = std::make_unique<OverlayAssets>(
        runtimeAssets, engine_.resources(), [this](const std::string& warning) {
            eventAggregator.Publish(LoggerSharedEvent::CreateWarning(*this, warning));
        });
    InitializeModules();
    // Needs the registrations made just above: StackModule throws for a type it cannot find.
    SetDefaultDrawStack();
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
    const engine::Screen& screen = engine_.screen();
    responsiveValues =
        ResponsiveValues(static_cast<float>(screen.width), static_cast<float>(screen.height));
    overlayContainer.RecalculateModules(responsiveValues);
}

void OverlayWrapper::OnGuiPass() {
    overlayContainer.DrawStack(engine_.gui());
}

}  // namespace vendrik::QuorviGames::OverlayService
