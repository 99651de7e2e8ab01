/*
 * Turns bus events into overlay behaviour. An advert request is answered with a Loading event, and
 * in the editor also with a Begin event and a visible pop-up. A countdown request starts the
 * countdown element, whose phases come back as scope events that pause the game, then lift the
 * pause and request the interstitial. Pause events switch the dimming layer in the editor. The
 * handlers find their elements in the container by type, so these must be registered before any
 * event arrives.
 */
#include "sdk/overlay/overlay_minimal.h"

#include <memory>

#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/overlay/countdown_interstitial.h"
#include "sdk/overlay/popup_interstitial.h"
#include "sdk/overlay/popup_rewarded.h"
#include "sdk/overlay/shadow_background.h"

namespace vendrik::QuorviGames::OverlayService {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::AdsMasterEvent;
using CoreModules::AdsPlatformEvent;
using CoreModules::OverlayMasterEvent;
using CoreModules::OverlayScopeEvent;
using CoreModules::PauseMasterEvent;
using CoreModules::PauseSharedEvent;

OverlayMinimal::OverlayMinimal(Host::IHost& host, CoreInterfaces::IEventAggregator& eventAggregator,
                               CoreInterfaces::IEventDispatcher& eventDispatcher,
                               const CoreModules::RuntimeAssets& runtimeAssets,
                               const CoreModules::RuntimeSettings& runtimeSettings)
    : OverlayWrapper(host, eventAggregator, eventDispatcher, runtimeAssets, runtimeSettings) {
    // Comes before the subscriptions because the handlers resolve elements that this call
    // registers; an event handled earlier would meet an empty container and throw.
    Initialize();
    eventAggregator.Subscribe<OverlayScopeEvent>(*this);
    eventAggregator.Subscribe<AdsMasterEvent>(*this);
    eventAggregator.Subscribe<PauseMasterEvent>(*this);
}

// Undoes only this class's own three subscriptions; the base destructor, which runs next, drops
// the language subscription and the frame handlers.
OverlayMinimal::~OverlayMinimal() {
    eventAggregator.Unsubscribe<OverlayScopeEvent>(*this);
    eventAggregator.Unsubscribe<AdsMasterEvent>(*this);
    eventAggregator.Unsubscribe<PauseMasterEvent>(*this);
}

// The pop-ups exist only in the editor; nothing resolves them elsewhere.
void OverlayMinimal::InitializeModules() {
    overlayContainer.Register(std::make_shared<ShadowBackground>(Assets()));
    if (IsEditor()) {
        overlayContainer.Register(std::make_shared<PopupInterstitial>(eventAggregator, Assets()));
        overlayContainer.Register(std::make_shared<PopupRewarded>(eventAggregator, Assets()));
    }
    overlayContainer.Register(
        std::make_shared<CountdownInterstitial>(eventAggregator, eventDispatcher, Assets()));
}

// Pushed topmost first: the last pushed is drawn first, under everything.
void OverlayMinimal::SetDefaultDrawStack() {
    overlayContainer.StackModule<CountdownInterstitial>();
    // The same condition as in InitializeModules(): stacking a type that was not registered
    // throws.
    if (IsEditor()) {
        overlayContainer.StackModule<PopupRewarded>();
        overlayContainer.StackModule<PopupInterstitial>();
    }
    overlayContainer.StackModule<ShadowBackground>();
}

void OverlayMinimal::OnEvent(AdsMasterEvent adsEvent) {
    // Only source and type are compared here, because the event also carries the two durations,
    // which vary from request to request.
    if (adsEvent.eventSource == EventSource::Countdown && adsEvent.eventType == EventType::Invoke) {
        auto& countdown = overlayContainer.Resolve<CountdownInterstitial>();
        countdown.StartCountdown(adsEvent.warningSeconds, adsEvent.pauseSeconds);
        // A countdown with nothing to wait for has already ended and stays hidden.
        if (countdown.IsCountdownRunning()) countdown.SetVisible(true);
    } else if (adsEvent == AdsMasterEvent::invokeRewarded) {
        eventAggregator.Publish(OverlayMasterEvent::rewardedLoading);
        if (IsEditor()) {
            eventAggregator.Publish(AdsPlatformEvent::rewardedBegin);
            overlayContainer.Resolve<PopupRewarded>().SetVisible(true);
        }
    } else if (adsEvent == AdsMasterEvent::invokeInterstitial) {
        RequestInterstitial();
    }
}

void OverlayMinimal::OnEvent(OverlayScopeEvent scopeEvent) {
    if (scopeEvent == OverlayScopeEvent::countdownBeforePause) {
        eventAggregator.Publish(OverlayMasterEvent::countdownBeforePause);
        // Raised and later lifted under the same source, Countdown, so the release below answers
        // this pause.
        eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::Countdown, true));
    } else if (scopeEvent == OverlayScopeEvent::invokeInterstitial) {
        // The countdown's pause is lifted before the advert is requested, so it does not last into
        // the advert.
        eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::Countdown, false));
        RequestInterstitial();
    }
}

// The dimming layer follows pauses made inside the game only: losing focus or being
// suspended by the system leaves it as it was.
void OverlayMinimal::OnEvent(PauseMasterEvent pauseEvent) {
    if (!IsEditor()) return;
    // One system source is enough to skip the event: with {Countdown, ApplicationFocus} the layer
    // keeps its state although Countdown is also listed. Without a source set, the pause value
    // alone decides.
    if (pauseEvent.pauseSources) {
        const auto& sources = *pauseEvent.pauseSources;
        if (sources.count(EventSource::ApplicationFocus) > 0 ||
            sources.count(EventSource::ApplicationPause) > 0) {
            return;
        }
    }
    overlayContainer.Resolve<ShadowBackground>().SetVisible(pauseEvent.pauseValue);
}

// Shared by the direct request and the end of the countdown, so both publish the same sequence.
void OverlayMinimal::RequestInterstitial() {
    eventAggregator.Publish(OverlayMasterEvent::interstitialLoading);
    if (IsEditor()) {
        eventAggregator.Publish(AdsPlatformEvent::interstitialBegin);
        overlayContainer.Resolve<PopupInterstitial>().SetVisible(true);
    }
}

}  // namespace vendrik::QuorviGames::OverlayService
