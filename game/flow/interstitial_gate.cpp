/*
 * Decides whether an interstitial may be requested, and requests it: any platform but VKontakte
 * passes at once, and there only the presence of the key "vk" counts, whatever value it holds.
 */
#include "game/flow/interstitial_gate.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "sdk/bootstrap/quorvi_sdk.h"

bool InterstitialGateOpen(engine::Engine& engine) {
    using vendrik::QuorviGames::QuorviSDK;
    using vendrik::QuorviGames::Interfaces::PlatformType;
    return QuorviSDK::Platform().Current() != PlatformType::Web_VKontakte ||
           engine.prefs().hasKey("vk");
}

bool RequestGatedInterstitial(engine::Engine& engine) {
    if (!InterstitialGateOpen(engine)) return false;
    vendrik::QuorviGames::QuorviSDK::Ads().InvokeInterstitial();
    return true;
}
