/*
 * Gives each ad type its own set of events, so that handlers attach to one kind of advert and
 * receive the arguments that suit it.
 */
#pragma once
// The callbacks a network raises, grouped by ad type, each with its argument record.

#include "kits/adnetwork/callback_args.h"
#include "kits/adnetwork/callback_event.h"

namespace adnetwork {

struct SdkCallbacks {
    CallbackEvent<SdkInitializedArgs> onInitialized;
};

struct InterstitialCallbacks {
    CallbackEvent<AdLoadedArgs> onLoaded;
    CallbackEvent<> onFailedToLoad;
    CallbackEvent<> onShown;
    CallbackEvent<> onShowFailed;
    CallbackEvent<> onClosed;
    CallbackEvent<> onClicked;
    CallbackEvent<> onExpired;
};

// Finishing and closing are separate events here: the reward belongs to onFinished, and an advert
// closed early gives none.
struct RewardedCallbacks {
    CallbackEvent<AdLoadedArgs> onLoaded;
    CallbackEvent<> onFailedToLoad;
    CallbackEvent<> onShown;
    CallbackEvent<> onShowFailed;
    CallbackEvent<RewardedClosedArgs> onClosed;
    CallbackEvent<RewardedFinishedArgs> onFinished;
    CallbackEvent<> onClicked;
    CallbackEvent<> onExpired;
};

// There is no onClosed, since the close button acts on full-screen adverts.
struct BannerCallbacks {
    CallbackEvent<BannerLoadedArgs> onLoaded;
    CallbackEvent<> onFailedToLoad;
    CallbackEvent<> onShown;
    CallbackEvent<> onShowFailed;
    CallbackEvent<> onClicked;
    CallbackEvent<> onExpired;
};

// One object holds every group, so a callback record can be raised given just this and the record.
struct NetworkCallbacks {
    SdkCallbacks sdk;
    InterstitialCallbacks interstitial;
    RewardedCallbacks rewarded;
    BannerCallbacks banner;
};

}  // namespace adnetwork
