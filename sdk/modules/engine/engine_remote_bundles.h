#pragma once
// The asset-bundle part of the remote module. Bundles are not used in this system:
// the map of loaded bundles stays empty and there are no operations.

#include <map>
#include <string>

#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineRemoteBundles final : public Interfaces::IRemoteBundles {
  public:
    // A loaded bundle; bundles carry nothing in this system.
    struct BundleEntry {};

    EngineRemoteBundles(CoreInterfaces::IEventAggregator& eventAggregator,
                        CoreInterfaces::IEventDispatcher& eventDispatcher)
        : eventAggregator_(eventAggregator), eventDispatcher_(eventDispatcher) {}

    const std::map<std::string, BundleEntry>& Bundles() const { return bundles_; }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }
    CoreInterfaces::IEventDispatcher& EventDispatcher() const { return eventDispatcher_; }

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
    CoreInterfaces::IEventDispatcher& eventDispatcher_;
    std::map<std::string, BundleEntry> bundles_;
};

}  // namespace vendrik::QuorviGames::EngineModules
