#pragma once
// The host facts a web page gives the engine (web builds only).

#include <optional>
#include <string>

#include "engine/app/system_language.h"

namespace engine::browser {

// The language of navigator.language (systemLanguageFromLanguageTag).
SystemLanguage browserLanguage();
// Opens an address with window.open in a new browsing context with no reference back
// to the game's page; false when the browser refused. Application::openUrl admits
// only http and https addresses.
bool openInPage(const std::string& address);

// The query parameter `name` of the page's address (?scene=Level1), if it has one.
std::optional<std::string> pageParameter(const std::string& name);

}  // namespace engine::browser
