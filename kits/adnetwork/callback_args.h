#pragma once
// The argument records the network hands to its callbacks.

#include <string>
#include <vector>

namespace adnetwork {

// The network finished initialising; `errors` lists what went wrong (empty: none).
struct SdkInitializedArgs {
    std::vector<std::string> errors;
};

// An interstitial or rewarded advert was loaded; a precache advert is a cheaper
// fill-in that the network loaded ahead of a real one.
struct AdLoadedArgs {
    bool isPrecache = false;
};

// A banner was loaded; `height` is its height in density-independent pixels.
struct BannerLoadedArgs {
    int height = 0;
    bool isPrecache = false;
};

// A rewarded advert left the screen; `finished` is true when it played to the end.
struct RewardedClosedArgs {
    bool finished = false;
};

// A rewarded advert played to the end and earned its reward.
struct RewardedFinishedArgs {
    double amount = 0;
    std::string currency;
};

}  // namespace adnetwork
