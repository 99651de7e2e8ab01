#include "sdk/ads/appodeal/appodeal_ads.h"

#include <utility>

#include "kits/adnetwork/ad_types.h"
#include "kits/adnetwork/callback_record.h"
#include "sdk/ads/appodeal/appodeal_callback_rules.h"
#include "sdk/ads/appodeal/callback_queue.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/ievent_aggregator.h"

namespace vendrik::QuorviGames::AppodealSupport {

using adnetwork::Callback;
using adnetwork::CallbackRecord;

AppodealAds::AppodealAds(CoreInterfaces::IEventAggregator& eventAggregator,
                         CoreInterfaces::IEventDispatcher& eventDispatcher,
                         Interfaces::IRewardsTemplate& rewardsTemplate,
                         const CoreModules::RuntimeSettings& runtimeSettings, Host::IHost& host,
                         std::unique_ptr<adnetwork::AdNetwork> network)
    : AdsWrapper(eventAggregator, eventDispatcher, rewardsTemplate, runtimeSettings, host),
      queue(std::make_shared<CallbackQueue>()),
      network(std::move(network)) {
    StartPrerollWatch();
    const std::string appKey = ChooseAppKey(runtimeSettings);

    // Every handler only queues, on whatever thread the network calls it, and asks
    // the main thread to deliver the queue next frame. A delivery that finds the module
    // gone (its queue released) does nothing.
    const adnetwork::RecordSink enqueue = [this, queue = queue,
                                           mainThread = &host.MainThread()](CallbackRecord record) {
        queue->Push(std::move(record));
        mainThread->Post([this, alive = std::weak_ptr<CallbackQueue>(queue)] {
            if (alive.lock()) DeliverQueuedCallbacks();
        });
    };
    adnetwork::NetworkCallbacks& callbacks = this->network->callbacks();
    adnetwork::forwardSdk(callbacks.sdk, enqueue);
    this->network->initialize(appKey, adTypes);
    adnetwork::forwardInterstitial(callbacks.interstitial, enqueue);
    adnetwork::forwardRewarded(callbacks.rewarded, enqueue);
    adnetwork::forwardBanner(callbacks.banner, enqueue);
}

AppodealAds::~AppodealAds() {
    // The network (and its threads) go before the rest of this object; then the queue,
    // so that deliveries still posted find nothing to do.
    network.reset();
    queue.reset();
}

std::string AppodealAds::ChooseAppKey(const CoreModules::RuntimeSettings& settings) const {
    switch (GameHost().Device().Platform()) {
        case Host::RuntimePlatform::Android:
            return settings.AppodealAndroidAppKey();
        case Host::RuntimePlatform::IPhonePlayer:
            return settings.AppodealIOSAppKey();
        default:
            return {};
    }
}

void AppodealAds::InvokeInterstitialExtern() {
    if (network->isLoaded(adnetwork::AdType::Interstitial)) {
        network->show(adnetwork::ShowStyle::Interstitial);
    }
}

void AppodealAds::InvokeRewardedExtern() {
    if (network->isLoaded(adnetwork::AdType::RewardedVideo)) {
        network->show(adnetwork::ShowStyle::RewardedVideo);
    }
}

void AppodealAds::DeliverQueuedCallbacks() {
    // Only what is queued now: a callback raised while these are handled (say by a
    // show they lead to) waits for the next frame, as it would on a real network.
    for (std::size_t n = queue->Size(); n > 0; --n) {
        std::optional<CallbackRecord> record = queue->TryPop();
        if (!record) break;
        Handle(*record);
    }
}

std::size_t AppodealAds::QueuedCallbackCount() const {
    return queue->Size();
}

void AppodealAds::Handle(const CallbackRecord& record) {
    if (record.callback == Callback::SdkInitialized) {
        OnInitializationFinished(record);
        return;
    }
    Apply(RuleFor(record.callback), record);
}

void AppodealAds::OnInitializationFinished(const CallbackRecord& record) {
    Apply(RuleFor(Callback::SdkInitialized), record);
}

void AppodealAds::Apply(const CallbackRule& rule, const CallbackRecord& record) {
    Bus().Publish(
        CoreModules::LoggerSharedEvent::CreateMessage(*this, FormatMessage(rule, record)));
    if (rule.platformEvent) Bus().Publish(*rule.platformEvent);
    switch (rule.flag) {
        case VisibilityFlag::Banner:
            isBannerVisible = rule.flagValue;
            break;
        case VisibilityFlag::Interstitial:
            isInterstitialVisible = rule.flagValue;
            break;
        case VisibilityFlag::Rewarded:
            isRewardedVisible = rule.flagValue;
            break;
        case VisibilityFlag::None:
            break;
    }
}

}  // namespace vendrik::QuorviGames::AppodealSupport
