#pragma once
// PhraseTable: the game's phrases in every language, read from data files.
//
// Every JSON file under the resources folder "Localization" is one part of the table
// (each game area owns its own file). A file maps a phrase name to its texts by
// language code:
//
//   { "Bomb1": { "en": "Small bomb", "ru": "Маленькая бомба" }, ... }
//
// Language names ("English", "Russian") map to codes with languageCode(). A phrase
// named in two files keeps the first file's texts (files in sorted order) and the
// loader reports the clash.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace kits::localization {

class PhraseTable {
  public:
    // Adds the phrases of one file's JSON; `source` names it in the problems. Each
    // malformed entry is skipped with a problem line; the rest are kept.
    void add(const nlohmann::json& phrases, std::string_view source);
    // Reads every "Localization/*.json" resource. A file that cannot be read or
    // parsed is a problem line and contributes nothing.
    static PhraseTable load(const engine::Resources& resources);

    // The text of `phrase` in the language with code `code`, if the table has it.
    std::optional<std::string> find(std::string_view phrase, std::string_view code) const;
    bool contains(std::string_view phrase) const;
    std::size_t size() const { return phrases_.size(); }

    // What went wrong while loading, one line each (for the log).
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::map<std::string, std::map<std::string, std::string>, std::less<>> phrases_;
    std::vector<std::string> problems_;
};

// The code of a language name: "English" -> "en", "Russian" -> "ru", and the other
// languages the SDK knows; nullopt for an unknown name.
std::optional<std::string> languageCode(std::string_view languageName);

}  // namespace kits::localization
