/*
 * Loads the texts in asset order and finds them by a linear scan. The lookup by key and language
 * builds on the lookup by key alone and turns its null result into an exception.
 */
#include "sdk/overlay/localization_table.h"

#include <stdexcept>

#include "sdk/overlay/nested_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

LocalizationTable LocalizationTable::FromAsset(const SettingsAssetReader& table) {
    std::vector<LocalizationText> entries;
    // The callback fills a local list by reference, so it has to run before ForEachNestedObject
    // returns; the list is moved into the table right after.
    ForEachNestedObject(table, "Texts", [&entries](const SettingsAssetReader& entry) {
        entries.push_back(LocalizationText::FromAsset(entry));
    });
    return LocalizationTable(std::move(entries));
}

const LocalizationText* LocalizationTable::operator[](std::string_view key) const {
    for (const auto& text : texts_) {
        if (text.Key() == key) return &text;
    }
    return nullptr;
}

const std::string& LocalizationTable::operator()(std::string_view key,
                                                 Interfaces::LanguageType languageType) const {
    const LocalizationText* text = (*this)[key];
    // Tested before the dereference below. Only a missing key throws; a text that is present but
    // empty in this language is returned as it is.
    if (text == nullptr) {
        throw std::out_of_range("The SDK text table has no text \"" + std::string(key) + "\".");
    }
    return (*text)[languageType];
}

}  // namespace vendrik::QuorviGames::CoreModules
