#pragma once
// The module factory as the facade's constructor uses it: one operation per module,
// called once each, in the facade's own fixed order.
//
// Ownership: the factory owns every object it creates (registries, bus, dispatcher,
// templates, modules) and keeps each one for its own lifetime; the operations return
// references. The facade keeps the factory for the whole run, so every module lives as
// long as the SDK. Objects that must survive destruction of their creator in a
// particular order are destroyed in reverse order of creation.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {
class IDependencyContainer;
class IEventAggregator;
class IEventDispatcher;
class ILogger;
}  // namespace vendrik::QuorviGames::CoreInterfaces

namespace vendrik::QuorviGames::Interfaces {
class IPauseTemplate;
class IRewardsTemplate;
class IPauseEvents;
class IAds;
class IAnalytics;
class IAudio;
class IDevice;
class IFlags;
class ILanguage;
class IPlatform;
class IPlayer;
class IPrefs;
class IRemote;
class ISocials;
class ITime;
}  // namespace vendrik::QuorviGames::Interfaces

namespace vendrik::QuorviGames::Interfaces {

class IBootstrapFactory {
  public:
    virtual ~IBootstrapFactory() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IBootstrapFactory>) {
        return "vendrik::QuorviGames::Interfaces::IBootstrapFactory";
    }

    // The custom template under the resource folder, else the runtime assets' default;
    // initialised with the bus and registered internally.
    virtual IPauseTemplate& ResolvePauseTemplate() = 0;
    virtual IRewardsTemplate& ResolveRewardsTemplate() = 0;
    // A new, empty registry on every call.
    virtual CoreInterfaces::IDependencyContainer& CreateDependencyContainer() = 0;
    virtual CoreInterfaces::IEventAggregator& CreateEventAggregator() = 0;
    virtual CoreInterfaces::IEventDispatcher& CreateEventDispatcher() = 0;
    virtual CoreInterfaces::ILogger& CreateLogger() = 0;
    virtual IPauseEvents& CreatePauseEvents() = 0;
    virtual void CreateOverlay() = 0;
    virtual void CreateJSCallbacks() = 0;
    virtual IAds& CreateAds() = 0;
    virtual IAnalytics& CreateAnalytics() = 0;
    virtual IAudio& CreateAudio() = 0;
    virtual IDevice& CreateDevice() = 0;
    virtual IFlags& CreateFlags() = 0;
    virtual ILanguage& CreateLanguage() = 0;
    virtual IPlatform& CreatePlatform() = 0;
    virtual IPlayer& CreatePlayer() = 0;
    virtual IPrefs& CreatePrefs() = 0;
    virtual IRemote& CreateRemote() = 0;
    virtual ISocials& CreateSocials() = 0;
    virtual ITime& CreateTime() = 0;
};

}  // namespace vendrik::QuorviGames::Interfaces
