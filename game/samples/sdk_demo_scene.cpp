/*
 * Builds a canvas with three buttons bound to one SdkDemo component, which passes each press on to
 * the QuorviSDK facade. An advert request is logged before the call and its outcome when the SDK
 * runs the matching callback, so the log shows the order of events. "Game ready" has no callback
 * and is logged straight after its call.
 */
#include "game/samples/sdk_demo_scene.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "sdk/bootstrap/quorvi_sdk.h"

namespace boomtown {

using vendrik::QuorviGames::QuorviSDK;

namespace {
// The SDK may call an action after this scene is gone: hold a checked reference, not `this`.
auto sayLater(SdkDemo& demo, const char* what) {
    // `what` is kept as a bare pointer, so the text must outlive the callback; the callers pass
    // string literals, which last as long as the program.
    return [self = engine::Ref<SdkDemo>(demo), what] {
        if (self) self->Say(what);
    };
}
}  // namespace

void SdkDemo::ShowInterstitial() {
    // Logged first, so this line precedes the outcome even if the SDK answers within the call.
    Say("interstitial requested");
    QuorviSDK::Ads().InvokeInterstitial(sayLater(*this, "interstitial closed"));
}

void SdkDemo::ShowRewarded() {
    Say("rewarded requested");
    QuorviSDK::Ads().InvokeRewarded(sayLater(*this, "reward granted"),
                                    sayLater(*this, "rewarded not ready"),
                                    sayLater(*this, "rewarded closed"));
}

void SdkDemo::SignalGameReady() {
    QuorviSDK::Analytics().GameIsReady();
    Say("game ready sent");
}

void SdkDemo::Say(const char* what) {
    engine().log().info(std::string("SdkDemo: ") + what);
}

namespace {

// A labelled button centred horizontally at height `y` (reference pixels from the middle).
engine::Button& addButton(engine::Engine& engine, engine::GameObject& canvas, const char* name,
                          const char* label, float y) {
    engine::GameObject& button = engine.createObject(name, &canvas);
    // Each button is 110 high, so the heights -200, 0 and 200 used by the scene leave a gap of 90
    // between neighbours.
    button.addComponent<engine::UiRect>(engine::UiRect::at({0.5f, 0.5f}, {0, y}, {420, 110}));
    button.addComponent<engine::Image>(engine::Color{0.2f, 0.45f, 0.85f, 1});
    engine::GameObject& text = engine.createObject(std::string(name) + " Label", &button);
    // The label's rectangle fills its parent, so resizing the button needs no change here.
    text.addComponent<engine::UiRect>(engine::UiRect::fill());
    text.addComponent<engine::Text>(label, 36, engine::TextAnchor::MiddleCenter).color = {1, 1, 1,
                                                                                          1};
    return button.addComponent<engine::Button>();
}

}  // namespace

void buildSdkDemoScene(engine::Engine& engine) {
    SdkDemo& demo = engine.createObject("SdkDemo").addComponent<SdkDemo>();
    engine::GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<engine::Canvas>(engine::Vec2(1080, 1920), 0.5f);
    engine.createObject("EventSystem").addComponent<engine::EventSystem>();

    addButton(engine, canvas, "Interstitial", "Interstitial", -200)
        .onClick.bind(demo, [](SdkDemo& d) { d.ShowInterstitial(); });
    addButton(engine, canvas, "Rewarded", "Rewarded", 0).onClick.bind(demo, [](SdkDemo& d) {
        d.ShowRewarded();
    });
    addButton(engine, canvas, "GameReady", "Game ready", 200).onClick.bind(demo, [](SdkDemo& d) {
        d.SignalGameReady();
    });
}

}  // namespace boomtown
