#pragma once
// One headless engine with the game's scenes and a started QuorviSDK for the whole test
// process (the SDK can be started once per process). The SDK is the shipped one except
// for four services the flow tests steer and watch: adverts (counts interstitial
// requests), platform and language (set by each test) and analytics (counts
// GameIsReady). Every test starts from reset(): an empty scene, empty preferences,
// time scale 1, listener volume 1, English.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/bootstrap/interfaces/ilanguage.h"
#include "sdk/bootstrap/interfaces/iplatform.h"

namespace flow_test {

using vendrik::QuorviGames::Interfaces::Action;
using vendrik::QuorviGames::Interfaces::LanguageType;
using vendrik::QuorviGames::Interfaces::PlatformType;

struct CountingAds final : vendrik::QuorviGames::Interfaces::IAds {
    int interstitials = 0;
    int interstitialsWithCloseAction = 0;
    // Runs on each interstitial request (a test plays an advert's pause with it).
    std::function<void()> onInterstitial;
    bool IsRewardedReady() const override { return false; }
    void InvokeInterstitial(Action onAnyClose) override {
        ++interstitials;
        if (onAnyClose) ++interstitialsWithCloseAction;
        if (onInterstitial) onInterstitial();
    }
    void InvokeRewarded(Action, Action onNotReady, Action, std::string) override {
        if (onNotReady) onNotReady();
    }
};

struct SetPlatform final : vendrik::QuorviGames::Interfaces::IPlatform {
    PlatformType current = PlatformType::Unknown;
    PlatformType Current() const override { return current; }
};

struct SetLanguage final : vendrik::QuorviGames::Interfaces::ILanguage {
    LanguageType current = LanguageType::English;
    LanguageType Current() const override { return current; }
};

struct CountingAnalytics final : vendrik::QuorviGames::Interfaces::IAnalytics {
    int gameReady = 0;
    void GameIsReady() override { ++gameReady; }
};

class FlowWorld {
  public:
    static FlowWorld& get();

    engine::Engine& engine() { return *engine_; }
    CountingAds ads;
    SetPlatform platform;
    SetLanguage language;
    CountingAnalytics analytics;
    std::vector<std::string> warnings;

    // Back to an empty scene with everything at its defaults.
    void reset();
    // Builds a scene of the test's own ("FlowTestScene") and runs its first frame.
    void openTestScene(std::function<void(engine::Engine&)> build);
    // Loads a scene by name and runs the frame that builds it plus one more.
    void open(const std::string& scene);

    void frames(int count);
    // Steps frames until `done` holds or `seconds` of real time have passed; returns done().
    bool stepUntil(const std::function<bool()>& done, double seconds);
    double realTime() const { return engine_->time().realtimeSinceStartup; }
    double gameTime() const { return engine_->time().time; }

  private:
    FlowWorld();
    std::unique_ptr<engine::Engine> engine_;
    std::function<void(engine::Engine&)> testScene_;
};

// Every test starts from a reset world.
class FlowTest : public testing::Test {
  protected:
    void SetUp() override { world.reset(); }
    engine::Engine& engine() { return world.engine(); }
    // The active object named `name` (fails the test when there is none).
    engine::GameObject& object(const std::string& name);
    // Taps the named button or slider as a pointer would; fails the test when refused.
    void tap(const std::string& name);

    FlowWorld& world = FlowWorld::get();
};

}  // namespace flow_test
