#pragma once
// QuorviSDK: the game's one way into the SDK.
//
//   if (QuorviSDK::Ads().IsRewardedReady()) QuorviSDK::Ads().InvokeRewarded(onSuccess, onNotReady);
//   bool phone = QuorviSDK::Device().IsMobile();
//
// Each property resolves its interface from the facade's public registry on every
// call. Before start-up has built the facade (Initialize) every property throws
// std::logic_error "QuorviSDK must be initialized before use."; a property whose
// interface was never registered throws the registry's "No registration for type {0}
// found.".
//
// IsPauseActive (read-only, beside the five properties): true while the SDK's pause
// policy holds a pause (an advert on screen, the countdown before one, the window
// without focus, the hosting page hidden or pausing the game). It follows the
// policy's PauseMasterEvent records; the policy owns the time scale and the audio
// listener while it holds, so the game writes neither then.
//
// The header names only the five facade interfaces: the registry, the factory and
// the platform profile are declared, not included.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/bootstrap/interfaces/ilanguage.h"
#include "sdk/bootstrap/interfaces/iplatform.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/inamed.h"
#include "sdk/core/isubscriber.h"

namespace vendrik::QuorviGames::CoreInterfaces {
class IDependencyContainer;
class IEventAggregator;
class IPlatformMapping;
}  // namespace vendrik::QuorviGames::CoreInterfaces

namespace vendrik::QuorviGames::Interfaces {
class IBootstrapFactory;
}  // namespace vendrik::QuorviGames::Interfaces

namespace vendrik::QuorviGames {

class QuorviSDK final : public CoreInterfaces::INamed {
  public:
    ~QuorviSDK() override;
    QuorviSDK(const QuorviSDK&) = delete;
    QuorviSDK& operator=(const QuorviSDK&) = delete;

    static Interfaces::IAds& Ads() { return ResolveModule<Interfaces::IAds>(); }
    static Interfaces::IAnalytics& Analytics() { return ResolveModule<Interfaces::IAnalytics>(); }
    static Interfaces::IDevice& Device() { return ResolveModule<Interfaces::IDevice>(); }
    static Interfaces::ILanguage& Language() { return ResolveModule<Interfaces::ILanguage>(); }
    static Interfaces::IPlatform& Platform() { return ResolveModule<Interfaces::IPlatform>(); }
    static bool IsPauseActive();

    // Builds the one facade object from the factory's modules (start-up only). Throws
    // std::invalid_argument for a missing factory and std::logic_error "QuorviSDK
    // instance already exists!" on a second call. The facade keeps the factory, which
    // owns every module, for the rest of the run. `platformMapping` is read during the
    // call only.
    static void Initialize(std::unique_ptr<Interfaces::IBootstrapFactory> bootstrapFactory,
                           const CoreInterfaces::IPlatformMapping& platformMapping);

    std::string_view ClassName() const override { return "QuorviSDK"; }

  private:
    QuorviSDK(std::unique_ptr<Interfaces::IBootstrapFactory> bootstrapFactory,
              const CoreInterfaces::IPlatformMapping& platformMapping);

    // Defined (and made for the five facade interfaces) in quorvi_sdk.cpp.
    template <class TModule>
    static TModule& ResolveModule();
    static CoreInterfaces::IDependencyContainer& PublicRegistry();

    void Log(std::string message);

    // What the facade does around each step of the start-up sequence (quorvi_sdk.cpp).
    struct StartupHooks;

    // Keeps the pause policy's last announced state.
    struct PauseWatch final : CoreInterfaces::ISubscriber<CoreModules::PauseMasterEvent> {
        bool active = false;
        void OnEvent(CoreModules::PauseMasterEvent record) override { active = record.pauseValue; }
    };

    // Written once, under instanceLock, when Initialize has finished building; read
    // without a lock by every property.
    static std::atomic<QuorviSDK*> instance;
    static std::mutex instanceLock;

    std::unique_ptr<Interfaces::IBootstrapFactory> bootstrapFactory;
    // Set by the first two steps of the start-up sequence; never null once built.
    CoreInterfaces::IDependencyContainer* dependencyContainer = nullptr;
    CoreInterfaces::IEventAggregator* eventAggregator = nullptr;
    PauseWatch pauseWatch;
};

}  // namespace vendrik::QuorviGames
