/*
 * Turns the game's advert requests into master events on the bus, and the network's answers into
 * further events and the game's stored actions. A request that passes its checks stores its
 * actions and publishes an invoke event; the matching loading event later makes the derived module
 * show the advert, or publishes the begin event directly in the editor. Platform events then close
 * the loop by running what the request stored. Both interstitials and the preroll coroutine write
 * the close time that the cooldown check reads.
 */
#include "sdk/ads/wrapper/ads_wrapper.h"

#include <utility>

#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"

namespace vendrik::QuorviGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::AdsMasterEvent;
using CoreModules::AdsPlatformEvent;
using CoreModules::LoggerSharedEvent;
using CoreModules::OverlayMasterEvent;
using CoreModules::PauseSharedEvent;

namespace {

// Actions may be empty, since the close actions default to an empty one, so each stored or passed
// action goes through this check.
void Run(const Interfaces::Action& action) {
    if (action) action();
}

}  // namespace

AdsWrapper::AdsWrapper(CoreInterfaces::IEventAggregator& eventAggregator,
                       CoreInterfaces::IEventDispatcher& eventDispatcher,
                       Interfaces::IRewardsTemplate& rewardsTemplate,
                       const CoreModules::RuntimeSettings& runtimeSettings, Host::IHost& host)
    : eventAggregator(eventAggregator),
      eventDispatcher(eventDispatcher),
      runtimeSettings(runtimeSettings),
      rewardsTemplate(rewardsTemplate),
      host_(host) {
    // From here on events can reach this object while the derived module is still being built.
    // Outside the editor a loading event delivered that early would call a pure virtual method, so
    // none may be published until construction has finished.
    eventAggregator.Subscribe<AdsPlatformEvent>(*this);
    eventAggregator.Subscribe<OverlayMasterEvent>(*this);
}

AdsWrapper::~AdsWrapper() {
    // The watch refers to this object; it must not outlive it.
    if (prerollWatch) eventDispatcher.StopRoutine(prerollWatch);
    eventAggregator.Unsubscribe<AdsPlatformEvent>(*this);
    eventAggregator.Unsubscribe<OverlayMasterEvent>(*this);
}

void AdsWrapper::StartPrerollWatch() {
    // The destructor stops only the handle kept here; a second call would overwrite it and leave
    // the first routine unstoppable.
    prerollWatch = eventDispatcher.StartRoutine(PrerollHandler());
}

bool AdsWrapper::InEditor() const {
    return host_.Device().IsEditor();
}

AdsWrapper::DateTime AdsWrapper::Now() const {
    return host_.Clock().LocalNow();
}

void AdsWrapper::LogMessage(std::string text) const {
    eventAggregator.Publish(LoggerSharedEvent::CreateMessage(*this, std::move(text)));
}

void AdsWrapper::LogWarning(std::string text) const {
    eventAggregator.Publish(LoggerSharedEvent::CreateWarning(*this, std::move(text)));
}

bool AdsWrapper::IsAdblockDetectedByPlatform() const {
    return InEditor() ? runtimeSettings.EditorAdblockDetected() : IsAdblockDetectedExtern();
}

bool AdsWrapper::IsInterstitialVisibleByPlatform() const {
    // In the editor no network is asked and nothing counts as visible, so requests are never
    // refused for visibility and the preroll watch ends at its first check.
    return InEditor() ? false : IsInterstitialVisibleExtern();
}

bool AdsWrapper::IsRewardedVisibleByPlatform() const {
    return InEditor() ? false : IsRewardedVisibleExtern();
}

void AdsWrapper::InvokeInterstitialByPlatform() {
    eventAggregator.Publish(AdsMasterEvent::invokeInterstitial);
}

void AdsWrapper::InvokeRewardedByPlatform() {
    eventAggregator.Publish(AdsMasterEvent::invokeRewarded);
}

void AdsWrapper::InterruptCountdown() {
    eventAggregator.Publish(AdsMasterEvent::interruptCountdown);
    isCountdownVisible = false;
}

bool AdsWrapper::IsAdblockDetected() const {
    return IsAdblockDetectedByPlatform();
}

bool AdsWrapper::IsInterstitialVisible() const {
    return IsInterstitialVisibleByPlatform();
}

bool AdsWrapper::IsRewardedVisible() const {
    return IsRewardedVisibleByPlatform();
}

bool AdsWrapper::IsInterstitialReady() const {
    // With no close recorded yet there is nothing to wait for, so the first interstitial of a
    // session is ready at once.
    if (InEditor() || !lastInterstitialClose) return true;
    const double since = std::chrono::duration<double>(Now() - *lastInterstitialClose).count();
    // The comparison is strict: after a close at 12:00:00, a request at 12:01:00 gives 60.0 and is
    // refused, while one half a second later gives 60.5 and passes.
    return since > interstitialCooldownSeconds;
}

void AdsWrapper::InvokeInterstitial(Interfaces::Action onAnyClose) {
    LogMessage("InvokeInterstitial (base) called.");
    // An ad blocker is only logged; the request still goes ahead.
    if (IsAdblockDetectedByPlatform()) LogWarning("Adblock detected.");
    if (IsCountdownVisible()) InterruptCountdown();
    if (IsInterstitialVisibleByPlatform()) {
        LogWarning("Interstitial is already visible.");
        return;
    }
    if (!IsInterstitialReady()) {
        LogWarning("Interstitial is not ready.");
        Run(onAnyClose);
        return;
    }
    LogMessage("Playing interstitial.");
    // Stored before the invoke event is published, so the action is in place however soon the
    // outcome arrives.
    interstitialClose = std::move(onAnyClose);
    InvokeInterstitialByPlatform();
}

void AdsWrapper::InvokeRewarded(Interfaces::Action onSuccess, Interfaces::Action /*onNotReady*/,
                                Interfaces::Action onAnyClose, std::string tag) {
    LogMessage("InvokeRewarded action(" + tag + ") called.");
    if (IsCountdownVisible()) InterruptCountdown();
    if (IsRewardedVisibleByPlatform()) {
        LogWarning("Rewarded is already visible.");
        return;
    }
    // The tag is read for the log here, before the next statement moves it away.
    LogMessage("Playing rewarded " + tag + ".");
    rewardTag = std::move(tag);
    rewardedSuccess = std::move(onSuccess);
    rewardedClose = std::move(onAnyClose);
    if (IsAdblockDetectedByPlatform()) LogWarning("Adblock detected.");
    InvokeRewardedByPlatform();
}

void AdsWrapper::OnEvent(OverlayMasterEvent e) {
    if (e == OverlayMasterEvent::interstitialLoading) {
        if (InEditor()) {
            eventAggregator.Publish(AdsMasterEvent::interstitialBegin);
        } else {
            InvokeInterstitialExtern();
        }
    } else if (e == OverlayMasterEvent::rewardedLoading) {
        if (InEditor()) {
            eventAggregator.Publish(AdsMasterEvent::rewardedBegin);
        } else {
            InvokeRewardedExtern();
        }
    } else if (e == OverlayMasterEvent::countdownBeforePause) {
        Run(countdownBeforePause);
    } else if (e == OverlayMasterEvent::countdownAfterPause) {
        isCountdownVisible = false;
        Run(countdownAfterPause);
    }
}

void AdsWrapper::OnEvent(AdsPlatformEvent e) {
    if (e == AdsPlatformEvent::interstitialBegin) {
        LogMessage("Platform interstitial begin.");
        eventAggregator.Publish(AdsMasterEvent::interstitialBegin);
    } else if (e == AdsPlatformEvent::interstitialClose) {
        LogMessage("Platform interstitial close.");
        eventAggregator.Publish(AdsMasterEvent::interstitialClose);
        // Recorded before the close action runs, so an action that asks for another interstitial
        // straight away already meets the cooldown. The error branch records no time, so a failed
        // advert does not start a new wait.
        lastInterstitialClose = Now();
        Run(interstitialClose);
    } else if (e == AdsPlatformEvent::interstitialError) {
        LogMessage("Platform interstitial error.");
        eventAggregator.Publish(AdsMasterEvent::interstitialError);
        Run(interstitialClose);
    } else if (e == AdsPlatformEvent::rewardedBegin) {
        LogMessage("Platform rewarded begin.");
        eventAggregator.Publish(AdsMasterEvent::rewardedBegin);
    } else if (e == AdsPlatformEvent::rewardedSuccess) {
        LogMessage("Platform rewarded success.");
        // Success runs the reward action alone and publishes no master event; subscribers hear of
        // the advert's end through the close event.
        Run(rewardedSuccess);
    } else if (e == AdsPlatformEvent::rewardedClose) {
        LogMessage("Platform rewarded close.");
        eventAggregator.Publish(AdsMasterEvent::rewardedClose);
        const DateTime now = Now();
        lastRewardedClose = now;
        // A close after a request tagged "coins" updates both the overall time and the "coins"
        // entry; an untagged one updates only the overall time.
        if (!rewardTag.empty()) lastRewardedCloseByTag[rewardTag] = now;
        Run(rewardedClose);
    } else if (e == AdsPlatformEvent::rewardedError) {
        LogMessage("Platform rewarded error.");
        eventAggregator.Publish(AdsMasterEvent::rewardedError);
        Run(rewardedSuccess);
        Run(rewardedClose);
    }
}

foundation::Routine AdsWrapper::PrerollHandler() {
    LogMessage("PrerollHandler called.");
    if (!IsInterstitialVisibleByPlatform()) {
        LogMessage("Preroll is not visible.");
        co_return;
    }
    LogMessage("Preroll is visible.");
    // This pause is lifted only after the loop below, so each path added past this point must also
    // publish the matching false value.
    eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, true));
    // Visibility was checked just above, so the loop waits a frame first and then checks once per
    // frame.
    do {
        co_await foundation::NextFrame{};
    } while (IsInterstitialVisibleByPlatform());
    LogMessage("Preroll is not visible.");
    eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, false));
    // The preroll counts as an interstitial for the cooldown: if it ends at 12:00:00, a request at
    // 12:00:30 is refused.
    lastInterstitialClose = Now();
}

}  // namespace vendrik::QuorviGames::CommonModules
