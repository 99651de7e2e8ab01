#pragma once
// Base of the language modules: which language the SDK shows, computed afresh on every
// read of Current:
//
//  1. inside the editor, RuntimeSettings::LanguageType;
//  2. otherwise the language saved in the prefs module under the key
//     "<platform>-language-current" (the platform module's PlatformType member name,
//     e.g. "Unknown-language-current"), read as a TLanguage and mapped;
//  3. otherwise the platform's own language (ResolveLanguageExtern), mapped.
//
// A saved value that cannot be read falls back to the platform's language (the prefs
// module writes a warning). TLanguage is the platform's language enumeration; it must
// convert from JSON (its number, or its member name as a JSON text).
//
// On RootMasterEvent::constructorSuccess the module publishes one LanguageMasterEvent
// with Current; other RootMasterEvent records are ignored. It subscribes when made and
// unsubscribes when destroyed.

#include <string>

#include "sdk/bootstrap/interfaces/ilanguage.h"
#include "sdk/bootstrap/interfaces/iplatform.h"
#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/events/language_master_event.h"
#include "sdk/core/events/root_master_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/isubscriber.h"
#include "sdk/host/device_facts.h"

namespace vendrik::QuorviGames::CommonModules {

template <class TLanguage>
class LanguageWrapper : public Interfaces::ILanguage,
                        public CoreInterfaces::ISubscriber<CoreModules::RootMasterEvent> {
  public:
    LanguageWrapper(const LanguageWrapper&) = delete;
    LanguageWrapper& operator=(const LanguageWrapper&) = delete;
    ~LanguageWrapper() override {
        eventAggregator_.template Unsubscribe<CoreModules::RootMasterEvent>(*this);
    }

    void OnEvent(CoreModules::RootMasterEvent eventToHandle) override {
        if (eventToHandle == CoreModules::RootMasterEvent::constructorSuccess) {
            eventAggregator_.Publish(CoreModules::LanguageMasterEvent(Current()));
        }
    }

    Interfaces::LanguageType Current() const override {
        if (device_.IsEditor()) return runtimeSettings_.LanguageType();
        if (prefs_.HasKey(languageKey_)) {
            return ToLanguageType(
                prefs_.GetObject<TLanguage>(languageKey_, ResolveLanguageExtern()));
        }
        return ToLanguageType(ResolveLanguageExtern());
    }

    // The platform's own language.
    virtual TLanguage ResolveLanguageExtern() const = 0;
    // The SDK language for a platform language.
    virtual Interfaces::LanguageType ToLanguageType(TLanguage platformLanguage) const = 0;

    const std::string& LanguageKey() const { return languageKey_; }

  protected:
    // The platform module is asked once, for the key; it is not kept.
    LanguageWrapper(CoreInterfaces::IEventAggregator& eventAggregator,
                    const Interfaces::IPrefs& prefs, const Interfaces::IPlatform& platform,
                    const CoreModules::RuntimeSettings& runtimeSettings,
                    const Host::IDeviceFacts& device)
        : languageKey_(Interfaces::ToString(platform.Current()) + "-language-current"),
          eventAggregator_(eventAggregator),
          prefs_(prefs),
          runtimeSettings_(runtimeSettings),
          device_(device) {
        eventAggregator_.template Subscribe<CoreModules::RootMasterEvent>(*this);
    }

  private:
    std::string languageKey_;
    CoreInterfaces::IEventAggregator& eventAggregator_;
    const Interfaces::IPrefs& prefs_;
    const CoreModules::RuntimeSettings& runtimeSettings_;
    const Host::IDeviceFacts& device_;
};

}  // namespace vendrik::QuorviGames::CommonModules
