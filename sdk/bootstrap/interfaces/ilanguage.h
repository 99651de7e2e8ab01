/*
 * Separates reading the current language from the module interface: ILanguage extends
 * ILanguageState without adding operations, so an ILanguage can be passed wherever only the state
 * is needed.
 */
#pragma once
// The SDK's language, as the game reaches it through QuorviSDK::Language().

#include <string_view>

#include "sdk/core/language_type.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class ILanguageState {
  public:
    virtual ~ILanguageState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ILanguageState>) {
        return "vendrik::QuorviGames::Interfaces::ILanguageState";
    }

    virtual LanguageType Current() const = 0;
};

class ILanguage : public ILanguageState {
  public:
    // Declared again for the derived type, because the base's overload reports the name
    // ILanguageState.
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ILanguage>) {
        return "vendrik::QuorviGames::Interfaces::ILanguage";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
