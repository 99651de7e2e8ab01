/*
 * Gathers phrases from JSON files into a map of phrase name to texts by language code, and answers
 * lookups from it. Loading does not stop at bad data: each fault becomes a line in problems_,
 * which the caller can log, and reading goes on with the next text, phrase or file.
 */
#include "kits/localization/phrase_table.h"

#include <array>
#include <utility>

#include "engine/core/log_text.h"
#include "engine/resources/resources.h"

namespace kits::localization {

namespace {
constexpr std::string_view kFolder = "Localization";

struct LanguageName {
    std::string_view name;
    std::string_view code;
};
constexpr std::array<LanguageName, 15> kLanguages{{
    {"English", "en"},
    {"Russian", "ru"},
    {"Japanese", "ja"},
    {"Chinese", "zh"},
    {"Turkish", "tr"},
    {"Hindi", "hi"},
    {"Korean", "ko"},
    {"Portuguese", "pt"},
    {"Indonesian", "id"},
    {"German", "de"},
    {"Spanish", "es"},
    {"Italian", "it"},
    {"Ukrainian", "uk"},
    {"Polish", "pl"},
    {"French", "fr"},
}};
}  // namespace

// The match is exact, including case: "Russian" gives "ru", while "russian" gives nullopt.
std::optional<std::string> languageCode(std::string_view languageName) {
    for (const auto& language : kLanguages) {
        if (language.name == languageName) return std::string(language.code);
    }
    return std::nullopt;
}

void PhraseTable::add(const nlohmann::json& phrases, std::string_view source) {
    const std::string where = engine::logEscaped(source);
    if (!phrases.is_object()) {
        problems_.push_back(where + ": expected an object of phrases");
        return;
    }
    for (const auto& [name, texts] : phrases.items()) {
        if (!texts.is_object()) {
            problems_.push_back(where + ": phrase " + engine::logQuoted(name) +
                                " is not an object of texts");
            continue;
        }
        // Checks against everything added so far, from earlier files too, so the order of add()
        // calls decides which definition wins.
        if (phrases_.count(name) != 0) {
            problems_.push_back(where + ": phrase " + engine::logQuoted(name) +
                                " is already defined; kept the first");
            continue;
        }
        std::map<std::string, std::string> byCode;
        for (const auto& [code, text] : texts.items()) {
            if (!text.is_string()) {
                problems_.push_back(where + ": phrase " + engine::logQuoted(name) +
                                    " has a non-text " + engine::logQuoted(code));
                continue;
            }
            byCode.emplace(code, text.get<std::string>());
        }
        // A phrase is stored even when none of its texts were usable. contains() is then true
        // while find() returns nullopt, which lets a caller tell a phrase without a text from an
        // unknown one.
        phrases_.emplace(name, std::move(byCode));
    }
}

PhraseTable PhraseTable::load(const engine::Resources& resources) {
    PhraseTable table;
    for (const auto& path : resources.list(kFolder)) {
        // The try sits inside the loop so that one unreadable file costs only its own phrases.
        try {
            table.add(resources.loadJson(path), path);
        } catch (const std::exception& e) {
            table.problems_.push_back(engine::logEscaped(path) + ": " + e.what());
        }
    }
    return table;
}

// Returns nullopt both for an unknown phrase and for a known one lacking this language. The code
// is copied to a string because the inner map, unlike the outer one, has no transparent comparator
// to search by string_view.
std::optional<std::string> PhraseTable::find(std::string_view phrase, std::string_view code) const {
    auto entry = phrases_.find(phrase);
    if (entry == phrases_.end()) return std::nullopt;
    auto text = entry->second.find(std::string(code));
    if (text == entry->second.end()) return std::nullopt;
    return text->second;
}

bool PhraseTable::contains(std::string_view phrase) const {
    return phrases_.find(phrase) != phrases_.end();
}

}  // namespace kits::localization
