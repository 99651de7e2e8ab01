#pragma once
// AppodealAds: the advert module for the Appodeal network. The wrapper decides when
// to show what; this class initialises the network, shows its interstitial and
// rewarded adverts when asked, tracks which of them is on screen and turns the
// network's callbacks into AdsPlatformEvents, logging each one.
//
// Networks raise their callbacks on threads of their own, and nothing in the SDK may
// be touched off the main thread. So every handler only queues the callback; the
// queue is delivered on the main thread in the next frame, in arrival order, and
// only then is anything logged, published or set. Delivery is posted to the host's
// main thread (Host::IMainThread::Post) or, in tests, run with DeliverQueuedCallbacks().
//
// The host must outlive the module (like every SDK module, it lives for the run).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kits/adnetwork/ad_network.h"
#include "kits/adnetwork/callback_record.h"
#include "sdk/ads/wrapper/ads_wrapper.h"

namespace vendrik::QuorviGames::AppodealSupport {

class CallbackQueue;
struct CallbackRule;

class AppodealAds final : public CommonModules::AdsWrapper {
  public:
    // The ad-type mask the network is initialised with: interstitial, banner,
    // rewarded video and MREC.
    static constexpr int adTypes = 15;

    // Over the given network (the one the executable's wiring chose).
    AppodealAds(CoreInterfaces::IEventAggregator& eventAggregator,
                CoreInterfaces::IEventDispatcher& eventDispatcher,
                Interfaces::IRewardsTemplate& rewardsTemplate,
                const CoreModules::RuntimeSettings& runtimeSettings, Host::IHost& host,
                std::unique_ptr<adnetwork::AdNetwork> network);
    ~AppodealAds() override;

    std::string_view ClassName() const final { return "AppodealAds"; }

    // Handles every callback queued so far, oldest first, on the calling (main)
    // thread. Callbacks that arrive meanwhile wait for the next call. An exception
    // from a game callback propagates; the callbacks behind it stay queued.
    void DeliverQueuedCallbacks();
    std::size_t QueuedCallbackCount() const;

    // A banner is on screen (kept for the log; nothing reads it).
    bool IsBannerVisible() const { return isBannerVisible; }
    adnetwork::AdNetwork& Network() const { return *network; }

  protected:
    bool IsAdblockDetectedExtern() const override { return false; }
    bool IsInterstitialVisibleExtern() const override { return isInterstitialVisible; }
    void InvokeInterstitialExtern() override;
    bool IsRewardedVisibleExtern() const override { return isRewardedVisible; }
    void InvokeRewardedExtern() override;

  private:
    std::string ChooseAppKey(const CoreModules::RuntimeSettings& runtimeSettings) const;
    void OnInitializationFinished(const adnetwork::CallbackRecord& record);
    void Handle(const adnetwork::CallbackRecord& record);
    void Apply(const CallbackRule& rule, const adnetwork::CallbackRecord& record);

    bool isBannerVisible = false;
    bool isInterstitialVisible = false;
    bool isRewardedVisible = false;

    // Shared with the handlers registered on the network, so a late callback never
    // finds it gone.
    std::shared_ptr<CallbackQueue> queue;
    std::unique_ptr<adnetwork::AdNetwork> network;
};

}  // namespace vendrik::QuorviGames::AppodealSupport
