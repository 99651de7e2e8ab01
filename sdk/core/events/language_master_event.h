/*
 * Wraps one language value in a record type of its own, so the event bus can key delivery on it.
 */
#pragma once
// The language module announcing the SDK's language.

#include "sdk/core/language_type.h"

namespace vendrik::QuorviGames::CoreModules {

struct LanguageMasterEvent final {
    Interfaces::LanguageType languageType;

    // Explicit, so a bare LanguageType never converts silently into an event.
    constexpr explicit LanguageMasterEvent(Interfaces::LanguageType language)
        : languageType(language) {}

    friend constexpr bool operator==(const LanguageMasterEvent&,
                                     const LanguageMasterEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
