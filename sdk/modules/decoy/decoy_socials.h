#pragma once
// The stand-by socials module: the socials base as it is, subscribed to the
// leaderboard records and ignoring them.

#include "sdk/modules/common/socials_wrapper.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoySocials final : public CommonModules::SocialsWrapper {
  public:
    DecoySocials(CoreInterfaces::IEventAggregator& eventAggregator, const Interfaces::IPrefs& prefs)
        : SocialsWrapper(eventAggregator, prefs) {}
};

}  // namespace vendrik::QuorviGames::DecoyModules
