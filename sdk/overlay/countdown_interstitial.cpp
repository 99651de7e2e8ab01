/*
 * Runs the two-phase countdown as a routine on the event dispatcher and announces each phase's end
 * on the event bus. Localize supplies the style and both text templates, so it has to come before
 * StartCountdown for the box to show text. StartCountdown guards against a second run with
 * running_ and keeps the handle that the destructor needs; the sequence itself clears both when it
 * ends.
 */
#include "sdk/overlay/countdown_interstitial.h"

#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/overlay_scope_event.h"
#include "sdk/core/replace_all.h"

namespace vendrik::QuorviGames::OverlayService {

using CoreModules::LoggerSharedEvent;
using CoreModules::OverlayScopeEvent;

namespace {

// `text` with every "[...]" replaced by the number.
std::string WithSeconds(const std::string& text, int seconds) {
    return CoreInterfaces::ReplaceAll(text, "[...]", std::to_string(seconds));
}

}  // namespace

CountdownInterstitial::CountdownInterstitial(CoreInterfaces::IEventAggregator& eventAggregator,
                                             CoreInterfaces::IEventDispatcher& eventDispatcher,
                                             const OverlayAssets& runtimeAssets)
    : eventAggregator(eventAggregator),
      eventDispatcher(eventDispatcher),
      runtimeAssets(runtimeAssets) {}

CountdownInterstitial::~CountdownInterstitial() {
    if (countdownSequence) eventDispatcher.StopRoutine(countdownSequence);
}

void CountdownInterstitial::Localize(Interfaces::LanguageType languageType) {
    const auto& localization = runtimeAssets.Localization();
    // Replaces the style object held so far, so a font size that Recalculate wrote into a
    // different object does not carry over; Recalculate has to run again after the switch.
    notificationStyle = runtimeAssets.NotificationStyle().Shared();
    notificationStyle->font = localization.Fonts()[languageType];
    pauseStartsInText = localization.Table()("PauseStartsIn", languageType);
    adStartsInText = localization.Table()("AdStartsIn", languageType);
}

void CountdownInterstitial::StartCountdown(int warningSeconds, int pauseSeconds) {
    if (running_) {
        eventAggregator.Publish(
            LoggerSharedEvent::CreateWarning(*this, "Countdown already in progress."));
        return;
    }
    // Set before StartRoutine because the sequence may finish inside that call and clear the flag;
    // setting it afterwards would leave it true and block later countdowns.
    running_ = true;
    // The sequence runs at once up to its first wait; one with nothing to wait for has
    // already finished when StartRoutine returns, and no handle is kept for it.
    const foundation::RoutineHandle handle =
        eventDispatcher.StartRoutine(CountdownSequence(warningSeconds, pauseSeconds));
    // StartCountdown(0, 0), for instance, publishes both events and clears running_ before this
    // line; storing the handle then would keep one for a finished routine.
    if (!running_) return;
    if (handle) {
        countdownSequence = handle;
    } else {
        running_ = false;  // the dispatcher could not start it (its log says why)
    }
}

foundation::Routine CountdownInterstitial::CountdownSequence(int warningSeconds, int pauseSeconds) {
    // With warningSeconds 3 the box shows 3, 2 and 1 for a second each. The template is read again
    // on each pass, so a language change shows from the next number on.
    for (int n = warningSeconds; n > 0; --n) {
        notificationText = WithSeconds(pauseStartsInText, n);
        co_await waitForOneSecond;
    }
    eventAggregator.Publish(OverlayScopeEvent::countdownBeforePause);
    for (int n = pauseSeconds; n > 0; --n) {
        notificationText = WithSeconds(adStartsInText, n);
        co_await waitForOneSecond;
    }
    // running_ is still true here, so a handler that calls StartCountdown during this publish gets
    // the warning instead of a second sequence.
    eventAggregator.Publish(OverlayScopeEvent::invokeInterstitial);
    // Without this the destructor would try to stop a routine that has already ended.
    countdownSequence = {};
    running_ = false;
    SetVisible(false);
}

}  // namespace vendrik::QuorviGames::OverlayService
