#pragma once
// The interstitial gate: every interstitial the game asks for goes through here. On
// VKontakte a request is made only once the player has earned the "vk" key (finishing a
// level or reaching 6000 sandbox points); everywhere else it is always made. A request
// is QuorviSDK::Ads().InvokeInterstitial with no close action.

namespace engine {
class Engine;
}

// True when an interstitial may be requested now.
bool InterstitialGateOpen(engine::Engine& engine);
// Requests one interstitial when the gate is open; returns whether it did.
bool RequestGatedInterstitial(engine::Engine& engine);
