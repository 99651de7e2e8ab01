#pragma once
// AdsWrapper: the shared part of every advertising-network module, what the game
// reaches through QuorviSDK::Ads() when an advertising provider is configured.
//
// It decides when to show what; its subclass talks to the network. A request
// (InvokeInterstitial / InvokeRewarded) is refused while an advert of that kind is on
// screen; an interstitial also waits until more than 60 seconds have passed since
// the last interstitial (or the preroll) ended, and runs its close action at once
// when refused for that. An accepted request becomes an Invoke master event; the
// overlay answers with a Loading event, and only then does the subclass show the
// network's advert (in the editor the wrapper announces the advert itself and the
// overlay's pop-ups stand in for the network). The network's outcome comes back as
// AdsPlatformEvents, which the wrapper republishes as AdsMasterEvents (the pause
// policy pauses and resumes on them), records close times for and turns into the
// game's callbacks. Platform events are handled whatever the state: a second Close
// runs the stored callbacks again. Stored callbacks stay until the next request of
// the same kind replaces them.
//
// At start-up the wrapper watches for an advert the platform shows before the game
// (the preroll) and holds a pause while it is on screen. A concrete module starts
// that watch with StartPrerollWatch() as the first statement of its constructor
// body: the watch's first check asks the module whether its interstitial is visible,
// which C++ cannot ask of a module that is still being built.
//
// Every log record goes to the bus, with the concrete module's class name.
// Main thread only.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/routine.h"
#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/inamed.h"
#include "sdk/core/isubscriber.h"
#include "sdk/host/host.h"

namespace vendrik::QuorviGames::CoreInterfaces {
class IEventAggregator;
class IEventDispatcher;
}  // namespace vendrik::QuorviGames::CoreInterfaces

namespace vendrik::QuorviGames::Interfaces {
class IRewardsTemplate;
}

namespace vendrik::QuorviGames::CoreModules {
class RuntimeSettings;
}

namespace vendrik::QuorviGames::CommonModules {

class AdsWrapper : public Interfaces::IAds,
                   public CoreInterfaces::ISubscriber<CoreModules::AdsPlatformEvent>,
                   public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent>,
                   public virtual CoreInterfaces::INamed {
  public:
    // The local date and time, as the host's clock gives it.
    using DateTime = std::chrono::system_clock::time_point;

    // Seconds that must pass, strictly, between an interstitial's end and the next.
    static constexpr double interstitialCooldownSeconds = 60.0;

    // Stores the arguments and subscribes to AdsPlatformEvent, then OverlayMasterEvent.
    // Everything given must outlive the wrapper (they all live as long as the SDK).
    AdsWrapper(CoreInterfaces::IEventAggregator& eventAggregator,
               CoreInterfaces::IEventDispatcher& eventDispatcher,
               Interfaces::IRewardsTemplate& rewardsTemplate,
               const CoreModules::RuntimeSettings& runtimeSettings, Host::IHost& host);
    // Unsubscribes from both event kinds.
    ~AdsWrapper() override;
    AdsWrapper(const AdsWrapper&) = delete;
    AdsWrapper& operator=(const AdsWrapper&) = delete;

    void InvokeInterstitial(Interfaces::Action onAnyClose = {}) final;
    void InvokeRewarded(Interfaces::Action onSuccess, Interfaces::Action onNotReady,
                        Interfaces::Action onAnyClose = {}, std::string rewardTag = {}) final;
    // Always true: readiness is the network's business once the request is made.
    bool IsRewardedReady() const final { return true; }

    void OnEvent(CoreModules::AdsPlatformEvent e) final;
    void OnEvent(CoreModules::OverlayMasterEvent e) final;

    bool IsAdblockDetected() const;
    bool IsInterstitialReady() const;
    bool IsInterstitialVisible() const;
    std::optional<DateTime> GetLastInterstitialClose() const { return lastInterstitialClose; }
    bool IsCountdownVisible() const { return isCountdownVisible; }
    bool IsRewardedVisible() const;

    // When the last rewarded advert closed, overall and per reward tag (recorded,
    // read by nothing in the SDK itself).
    std::optional<DateTime> GetLastRewardedClose() const { return lastRewardedClose; }
    const std::map<std::string, std::optional<DateTime>, std::less<>>& GetLastRewardedCloseByTag()
        const {
        return lastRewardedCloseByTag;
    }

  protected:
    // What a network module implements.
    virtual bool IsAdblockDetectedExtern() const = 0;
    virtual bool IsInterstitialVisibleExtern() const = 0;
    virtual void InvokeInterstitialExtern() = 0;
    virtual bool IsRewardedVisibleExtern() const = 0;
    virtual void InvokeRewardedExtern() = 0;

    // Starts the preroll watch (see the top of this file). Call once.
    void StartPrerollWatch();

    CoreInterfaces::IEventAggregator& Bus() const { return eventAggregator; }
    Host::IHost& GameHost() const { return host_; }
    // Stored for network modules; the wrapper itself grants no reward by tag.
    Interfaces::IRewardsTemplate& RewardsTemplate() const { return rewardsTemplate; }
    // The pause the editor's simulated adverts were meant to wait (2 s real time).
    const foundation::WaitRealtime& EditorAdsDelay() const { return editorAdsDelay; }

  private:
    bool InEditor() const;
    DateTime Now() const;
    void LogMessage(std::string text) const;
    void LogWarning(std::string text) const;

    bool IsAdblockDetectedByPlatform() const;
    bool IsInterstitialVisibleByPlatform() const;
    bool IsRewardedVisibleByPlatform() const;
    void InvokeInterstitialByPlatform();
    void InvokeRewardedByPlatform();
    void InterruptCountdown();

    foundation::Routine PrerollHandler();

    CoreInterfaces::IEventAggregator& eventAggregator;
    CoreInterfaces::IEventDispatcher& eventDispatcher;
    const CoreModules::RuntimeSettings& runtimeSettings;
    Interfaces::IRewardsTemplate& rewardsTemplate;
    Host::IHost& host_;

    std::string rewardTag;
    Interfaces::Action rewardedSuccess;
    Interfaces::Action rewardedClose;
    std::optional<DateTime> lastRewardedClose;
    std::map<std::string, std::optional<DateTime>, std::less<>> lastRewardedCloseByTag;
    Interfaces::Action interstitialClose;
    Interfaces::Action countdownBeforePause;
    Interfaces::Action countdownAfterPause;
    std::optional<DateTime> lastInterstitialClose;
    foundation::WaitRealtime editorAdsDelay{2.0f};
    bool isCountdownVisible = false;
    // Kept (unlike a fire-and-forget start) so that the destructor can stop the watch.
    foundation::RoutineHandle prerollWatch;
};

}  // namespace vendrik::QuorviGames::CommonModules
