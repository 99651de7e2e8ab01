#pragma once
// CallbackRecord: any one network callback with its arguments, as a value.
//
// A record can be queued, compared and raised later. the desktop network decides on the
// main thread which callbacks are due and hands the records to its callback thread;
// a listener that must handle callbacks on another thread than the network's
// registers forwarding handlers that turn each callback into a record.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kits/adnetwork/network_callbacks.h"

namespace adnetwork {

enum class Callback {
    SdkInitialized,
    BannerLoaded,
    BannerFailedToLoad,
    BannerShown,
    BannerShowFailed,
    BannerClicked,
    BannerExpired,
    InterstitialLoaded,
    InterstitialFailedToLoad,
    InterstitialShown,
    InterstitialShowFailed,
    InterstitialClosed,
    InterstitialClicked,
    InterstitialExpired,
    RewardedLoaded,
    RewardedFailedToLoad,
    RewardedShown,
    RewardedShowFailed,
    RewardedClosed,
    RewardedFinished,
    RewardedClicked,
    RewardedExpired,
};

// The member name, e.g. "RewardedClosed".
std::string_view toString(Callback callback);

struct CallbackRecord {
    Callback callback = Callback::SdkInitialized;
    // Loaded callbacks: the is-precache flag. RewardedClosed: the finished flag.
    bool flag = false;
    // BannerLoaded: the banner height.
    int height = 0;
    // RewardedFinished: the reward.
    double amount = 0;
    std::string currency;
    // SdkInitialized: the initialisation errors.
    std::vector<std::string> errors;

    bool operator==(const CallbackRecord&) const = default;
};

// Raises the callback the record names, with the record's arguments.
void raise(const NetworkCallbacks& callbacks, const CallbackRecord& record);

using RecordSink = std::function<void(CallbackRecord)>;

// Each adds one handler per callback of its group, in the order the group declares
// them, that passes the callback on to `sink` as a record (on the raising thread).
void forwardSdk(SdkCallbacks& callbacks, const RecordSink& sink);
void forwardInterstitial(InterstitialCallbacks& callbacks, const RecordSink& sink);
void forwardRewarded(RewardedCallbacks& callbacks, const RecordSink& sink);
void forwardBanner(BannerCallbacks& callbacks, const RecordSink& sink);
// All four groups: sdk, interstitial, rewarded, banner.
void forwardAll(NetworkCallbacks& callbacks, const RecordSink& sink);

}  // namespace adnetwork
