#pragma once
// AdNetwork: the advertising network as the game's SDK sees it.
//
// Four operations and a set of callbacks:
//   initialize(appKey, adTypes)   start the network for the ad types of the mask
//                                 (AdType bits); sdk.onInitialized follows when done,
//                                 then the adverts of those types start loading
//   isLoaded(adType)              an advert of that type can be shown now
//   show(showStyle)               put an advert on screen (ShowStyle code); the
//                                 outcome arrives through the callbacks
//   callbacks()                   register handlers, one per callback
//
// Callbacks may be raised on any thread, including threads of the network's own;
// a handler that touches the game must bring the call onto the game's main thread
// itself. Order, for one advert: loaded (or failed to load); then on show either
// shown or show failed; while shown, clicked; for a rewarded advert finished (only
// when it played to the end) before closed; closed. Loaded adverts that sit unused
// for too long expire.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kits/adnetwork/ad_types.h"
#include "kits/adnetwork/callback_args.h"
#include "kits/adnetwork/network_callbacks.h"

namespace engine {
class Engine;
}

namespace adnetwork {

class AdNetwork {
  public:
    using InitializationListener = std::function<void(const SdkInitializedArgs&)>;

    virtual ~AdNetwork() = default;

    // A second call while initialising or initialised is ignored. `listener`, when
    // given, is called once, after the sdk.onInitialized handlers.
    virtual void initialize(std::string_view appKey, int adTypes,
                            InitializationListener listener = {}) = 0;
    virtual bool isLoaded(int adType) const = 0;
    // True when the advert went on to the screen; false when nothing of that style
    // was loaded, another full-screen advert is up, or the show failed.
    virtual bool show(int showStyle) = 0;

    virtual NetworkCallbacks& callbacks() = 0;
};

// Makes the network of this build for an engine (desktop and headless builds:
// DesktopNetwork::fromResources).
using NetworkFactory = std::function<std::unique_ptr<AdNetwork>(engine::Engine&)>;

// Makes the network, with whatever it needs already bound: what the SDK's start-up
// takes, so the SDK knows the interface only. The executable's wiring binds its engine:
//     [&engine] { return DesktopNetwork::fromResources(engine); }
using NetworkMaker = std::function<std::unique_ptr<AdNetwork>()>;

}  // namespace adnetwork
