/*
 * Answers phrase lookups in the current language from a table loaded on first use. A lookup tries
 * the current language, then English, then falls back to the phrase name, and a text that is found
 * has its placeholders filled in. Changing the language or the table pushes the new texts into the
 * scene's widgets.
 */
#include "kits/localization/localization.h"

#include <utility>

#include "engine/core/log_text.h"
#include "engine/scene/engine.h"
#include "kits/localization/localized_text.h"

namespace kits::localization {

Localization& Localization::of(engine::Engine& engine) {
    return engine.system<Localization>();
}

// The flag is set before loading, so files are read at most once even when some of them have
// problems; those are logged here a single time.
void Localization::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    table_ = PhraseTable::load(engine_->resources());
    for (const auto& problem : table_.problems())
        engine_->log().warning("Localization: " + problem);
}

const PhraseTable& Localization::table() {
    ensureLoaded();
    return table_;
}

// Marks the table as loaded so that a later lookup does not replace it with the files. Forgetting
// the earlier warnings lets phrases absent from the new table be reported again.
void Localization::setTable(PhraseTable table) {
    loaded_ = true;
    table_ = std::move(table);
    warned_.clear();
    refreshTexts();
}

bool Localization::hasPhrase(std::string_view phrase) {
    return table().contains(phrase);
}

void Localization::setPlaceholder(const std::string& name, std::string value) {
    placeholders_["{" + name + "}"] = std::move(value);
}

std::string Localization::withPlaceholders(std::string text) {
    if (placeholders_.empty() || text.find('{') == std::string::npos) return text;
    for (const auto& [mark, value] : placeholders_) {
        // Checking the table first lets a plain value such as "R" go in as it is, without an
        // unknown phrase warning.
        const std::string shown = table_.contains(value) ? translation(value) : value;
        // The search resumes after the inserted text, so a value that contains its own mark is not
        // expanded again and the loop ends.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + shown.size()))
            text.replace(at, mark.size(), shown);
    }
    return text;
}

std::string Localization::translation(std::string_view phrase) {
    ensureLoaded();
    if (auto text = table_.find(phrase, code_)) return withPlaceholders(*text);
    if (auto english = table_.find(phrase, "en")) return withPlaceholders(*english);
    if (warned_.insert(std::string(phrase)).second) {
        engine_->log().warning(std::string(table_.contains(phrase)
                                               ? "Localization: no text for phrase "
                                               : "Localization: unknown phrase ") +
                               engine::logQuoted(phrase));
    }
    return std::string(phrase);
}

bool Localization::setCurrentLanguage(std::string_view languageName) {
    auto code = languageCode(languageName);
    if (!code) {
        engine_->log().warning("Localization: unknown language " + engine::logQuoted(languageName) +
                               "; the language stays " + language_);
        return false;
    }
    // Both fields must change before the refresh, because the widgets' texts are looked up through
    // code_.
    language_ = std::string(languageName);
    code_ = *code;
    refreshTexts();
    return true;
}

void Localization::refreshTexts() {
    for (auto* text : engine_->findObjectsOfType<LocalizedText>(true)) text->refresh();
}

}  // namespace kits::localization
