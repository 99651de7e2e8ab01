#pragma once
// The countdown before an interstitial: a few seconds of warning while the game runs
// ("PauseStartsIn"), then a few seconds with the game paused ("AdStartsIn"), then the
// interstitial is requested. Every wait is real time, so the pause phase runs on
// while the time scale is 0. The overlay service shows it and reacts to its phases.

#include <string>
#include <string_view>

#include "foundation/routine.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/core/inamed.h"
#include "sdk/core/type_name.h"
#include "sdk/overlay/countdown_notification.h"
#include "sdk/overlay/overlay_assets.h"

namespace vendrik::QuorviGames::OverlayService {

class CountdownInterstitial final : public CountdownNotification, public CoreInterfaces::INamed {
  public:
    friend constexpr std::string_view QualifiedNameOf(
        CoreInterfaces::TypeTag<CountdownInterstitial>) {
        return "vendrik::QuorviGames::OverlayService::CountdownInterstitial";
    }

    CountdownInterstitial(CoreInterfaces::IEventAggregator& eventAggregator,
                          CoreInterfaces::IEventDispatcher& eventDispatcher,
                          const OverlayAssets& runtimeAssets);
    // Stops a running sequence, which would otherwise resume into a destroyed element.
    ~CountdownInterstitial() override;

    std::string_view ClassName() const override { return "CountdownInterstitial"; }

    void Localize(Interfaces::LanguageType languageType) override;

    // Starts the countdown sequence, or, while one runs, only logs the warning
    // "Countdown already in progress.". A phase of 0 seconds or less is skipped.
    void StartCountdown(int warningSeconds, int pauseSeconds);

    // True from StartCountdown until the sequence has requested the interstitial.
    bool IsCountdownRunning() const { return running_; }

  private:
    foundation::Routine CountdownSequence(int warningSeconds, int pauseSeconds);

    CoreInterfaces::IEventAggregator& eventAggregator;
    CoreInterfaces::IEventDispatcher& eventDispatcher;
    const OverlayAssets& runtimeAssets;
    std::string pauseStartsInText;
    std::string adStartsInText;
    const foundation::WaitRealtime waitForOneSecond{1.0f};
    // The running sequence; empty when none runs.
    foundation::RoutineHandle countdownSequence;
    bool running_ = false;
};

}  // namespace vendrik::QuorviGames::OverlayService
