#pragma once
// The language module backed by the engine: the platform's language is the system
// language the engine reports (from the process locale), mapped by name to the SDK's
// languages. Only the plain Chinese value maps to Chinese; Chinese Simplified, Chinese
// Traditional, Unknown and every language the SDK has no texts for map to English.

#include "engine/app/system_language.h"
#include "sdk/modules/common/language_wrapper.h"
#include "sdk/modules/engine/system_language_json.h"

namespace engine {
class Engine;
}

namespace vendrik::QuorviGames::EngineModules {

class EngineLanguage final : public CommonModules::LanguageWrapper<engine::SystemLanguage> {
  public:
    EngineLanguage(CoreInterfaces::IEventAggregator& eventAggregator,
                   const Interfaces::IPrefs& prefs, const Interfaces::IPlatform& platform,
                   const CoreModules::RuntimeSettings& runtimeSettings, engine::Engine& engine);

    engine::SystemLanguage ResolveLanguageExtern() const override;
    Interfaces::LanguageType ToLanguageType(engine::SystemLanguage systemLanguage) const override;

  private:
    const engine::Application& application_;
};

}  // namespace vendrik::QuorviGames::EngineModules
