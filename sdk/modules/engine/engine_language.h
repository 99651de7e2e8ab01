#pragma once
// The language module of the Engine provider: the platform's language is the system
// language the host reports (Host::IDeviceFacts), mapped by name to the SDK's
// languages. Only the plain Chinese value maps to Chinese; Chinese Simplified, Chinese
// Traditional, Unknown and every language the SDK has no texts for map to English.

#include "sdk/modules/common/language_wrapper.h"
#include "sdk/modules/engine/system_language_json.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineLanguage final : public CommonModules::LanguageWrapper<Host::SystemLanguage> {
  public:
    EngineLanguage(CoreInterfaces::IEventAggregator& eventAggregator,
                   const Interfaces::IPrefs& prefs, const Interfaces::IPlatform& platform,
                   const CoreModules::RuntimeSettings& runtimeSettings,
                   const Host::IDeviceFacts& device);

    Host::SystemLanguage ResolveLanguageExtern() const override;
    Interfaces::LanguageType ToLanguageType(Host::SystemLanguage systemLanguage) const override;

  private:
    const Host::IDeviceFacts& device_;
};

}  // namespace vendrik::QuorviGames::EngineModules
