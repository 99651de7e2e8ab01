/*
 * Supplies the two steps the language base leaves to its provider: reading the host's system
 * language, then translating it into one the SDK supports. The translation depends on its argument
 * alone, while the reading goes back to the host on each call.
 */
#include "sdk/modules/engine/engine_language.h"

namespace vendrik::QuorviGames::EngineModules {

using Host::SystemLanguage;
using Interfaces::LanguageType;

// device_ is bound only after the base constructor ends, and a virtual call made in that
// constructor would not reach the overrides below, so the language can be resolved only once
// construction is complete.
EngineLanguage::EngineLanguage(CoreInterfaces::IEventAggregator& eventAggregator,
                               const Interfaces::IPrefs& prefs,
                               const Interfaces::IPlatform& platform,
                               const CoreModules::RuntimeSettings& runtimeSettings,
                               const Host::IDeviceFacts& device)
    : LanguageWrapper(eventAggregator, prefs, platform, runtimeSettings, device), device_(device) {}

SystemLanguage EngineLanguage::ResolveLanguageExtern() const {
    return device_.Language();
}

// Maps member to member and never by number, so the two enums may be ordered differently. A
// language added to LanguageType stays out of reach until a case here returns it.
LanguageType EngineLanguage::ToLanguageType(SystemLanguage systemLanguage) const {
    switch (systemLanguage) {
        case SystemLanguage::English:
            return LanguageType::English;
        case SystemLanguage::Russian:
            return LanguageType::Russian;
        case SystemLanguage::Japanese:
            return LanguageType::Japanese;
        case SystemLanguage::Chinese:
            return LanguageType::Chinese;
        case SystemLanguage::Turkish:
            return LanguageType::Turkish;
        case SystemLanguage::Hindi:
            return LanguageType::Hindi;
        case SystemLanguage::Korean:
            return LanguageType::Korean;
        case SystemLanguage::Portuguese:
            return LanguageType::Portuguese;
        case SystemLanguage::Indonesian:
            return LanguageType::Indonesian;
        case SystemLanguage::German:
            return LanguageType::German;
        case SystemLanguage::Spanish:
            return LanguageType::Spanish;
        case SystemLanguage::Italian:
            return LanguageType::Italian;
        case SystemLanguage::Ukrainian:
            return LanguageType::Ukrainian;
        case SystemLanguage::Polish:
            return LanguageType::Polish;
        case SystemLanguage::French:
            return LanguageType::French;
        // Makes the mapping total: callers get a usable language for whatever the host reports.
        default:
            return LanguageType::English;
    }
}

}  // namespace vendrik::QuorviGames::EngineModules
