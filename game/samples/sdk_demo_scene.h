#pragma once
// "SdkDemo": a sample scene for game developers showing the three calls a game makes
// to QuorviSDK. Three buttons, "Interstitial", "Rewarded" and "GameReady", each call
// the facade; every callback writes an engine log line starting "SdkDemo: ".

#include "engine/scene/component.h"

namespace engine {
class Engine;
}

namespace boomtown {

// The buttons' target: one operation per button.
class SdkDemo : public engine::Cloneable<SdkDemo> {
  public:
    void ShowInterstitial();
    void ShowRewarded();
    void SignalGameReady();
    // Writes "SdkDemo: <what>" to the engine log.
    void Say(const char* what);
};

// Builds the scene: a canvas with the three buttons and an event system.
void buildSdkDemoScene(engine::Engine& engine);

}  // namespace boomtown
