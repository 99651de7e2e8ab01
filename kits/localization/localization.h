#pragma once
// Localization: the engine system (Localization::of(engine)) that holds the phrase
// table and the current language, for every scene of the run.
//
//   auto& words = kits::localization::Localization::of(engine());
//   label->text = words.translation("Bomb1") + "\n" + price + " " + words.translation("Очков");
//   words.setCurrentLanguage("Russian");   // every LocalizedText follows at once
//
// The table is read from resources/Localization/*.json the first time it is needed.
// The current language starts as "English".
//
// translation() of a phrase the table lacks returns the phrase's name and logs one
// warning per name; a phrase without a text in the current language falls back to
// its English text (and then to its name).
//
// Placeholders: a phrase may hold "{name}" for a value the game sets at run time
// (setPlaceholder("arm", "R") turns "Press {arm}" into "Press R"); a value that is
// itself a phrase's name is translated ("KeyRightMouse"). A placeholder never set
// stays as written. Setting one does not rewrite the texts: call refreshTexts().

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/engine_system.h"
#include "kits/localization/phrase_table.h"

namespace engine {
class Engine;
}

namespace kits::localization {

class Localization : public engine::EngineSystem {
  public:
    explicit Localization(engine::Engine& engine) : engine_(&engine) {}

    static Localization& of(engine::Engine& engine);

    // The text of a named phrase in the current language.
    std::string translation(std::string_view phrase);
    bool hasPhrase(std::string_view phrase);

    // "English", "Russian", ...
    const std::string& currentLanguage() const { return language_; }
    // Sets the language of every localized text by name. An unknown name logs a
    // warning and changes nothing (returns false).
    bool setCurrentLanguage(std::string_view languageName);

    // The table (read on first use); replacing it re-applies every LocalizedText.
    const PhraseTable& table();
    void setTable(PhraseTable table);

    // Sets the text of every LocalizedText of the scene, inactive ones too.
    void refreshTexts();

    void setPlaceholder(const std::string& name, std::string value);

  private:
    void ensureLoaded();
    std::string withPlaceholders(std::string text);

    engine::Engine* engine_;
    bool loaded_ = false;
    PhraseTable table_;
    std::string language_ = "English";
    std::string code_ = "en";
    std::set<std::string, std::less<>> warned_;
    std::map<std::string, std::string, std::less<>> placeholders_;  // "{name}" -> value
};

}  // namespace kits::localization
