#pragma once
// Base of the socials modules: keeps the bus and the prefs module and listens to what
// the platform reports about the leaderboard (SocialsPlatformEvent). In this system no
// socials module acts on those records.
//
// The subscription is removed again when the module is destroyed, so the bus never
// keeps a pointer to a module that is gone.

#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/bootstrap/interfaces/isocials.h"
#include "sdk/core/events/socials_platform_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/isubscriber.h"

namespace vendrik::QuorviGames::CommonModules {

class SocialsWrapper : public Interfaces::ISocials,
                       public CoreInterfaces::ISubscriber<CoreModules::SocialsPlatformEvent> {
  public:
    SocialsWrapper(const SocialsWrapper&) = delete;
    SocialsWrapper& operator=(const SocialsWrapper&) = delete;
    ~SocialsWrapper() override {
        eventAggregator_.Unsubscribe<CoreModules::SocialsPlatformEvent>(*this);
    }

    void OnEvent(CoreModules::SocialsPlatformEvent eventToHandle) override { (void)eventToHandle; }

  protected:
    SocialsWrapper(CoreInterfaces::IEventAggregator& eventAggregator,
                   const Interfaces::IPrefs& prefs)
        : eventAggregator_(eventAggregator), prefs_(prefs) {
        eventAggregator_.Subscribe<CoreModules::SocialsPlatformEvent>(*this);
    }

    CoreInterfaces::IEventAggregator& EventAggregator() const { return eventAggregator_; }
    const Interfaces::IPrefs& Prefs() const { return prefs_; }

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
    const Interfaces::IPrefs& prefs_;
};

}  // namespace vendrik::QuorviGames::CommonModules
