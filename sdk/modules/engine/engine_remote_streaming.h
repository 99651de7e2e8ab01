#pragma once
// The streamed-audio part of the remote module. Streaming is not used in this system:
// the map of streamed clips stays empty and there are no operations.

#include <map>
#include <string>

#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineRemoteStreaming final : public Interfaces::IRemoteStreaming {
  public:
    // A streamed audio clip; clips carry nothing in this system.
    struct AudioClipEntry {};

    EngineRemoteStreaming(CoreInterfaces::IEventAggregator& eventAggregator,
                          CoreInterfaces::IEventDispatcher& eventDispatcher)
        : eventAggregator_(eventAggregator), eventDispatcher_(eventDispatcher) {}

    const std::map<std::string, AudioClipEntry>& AudioClipDictionary() const {
        return audioClipDictionary_;
    }
    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }
    CoreInterfaces::IEventDispatcher& EventDispatcher() const { return eventDispatcher_; }

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
    CoreInterfaces::IEventDispatcher& eventDispatcher_;
    std::map<std::string, AudioClipEntry> audioClipDictionary_;
};

}  // namespace vendrik::QuorviGames::EngineModules
