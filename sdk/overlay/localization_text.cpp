/*
 * Holds one text in each supported language: FromAsset fills a field per language from the asset
 * entry, and the index operator picks the field for a language. The two lists must be kept in
 * step, so a new language needs a field, a Read and a case.
 */
#include "sdk/overlay/localization_text.h"

namespace vendrik::QuorviGames::CoreModules {

using Interfaces::LanguageType;

LocalizationText LocalizationText::FromAsset(const SettingsAssetReader& entry) {
    LocalizationText text;
    // The quoted names must match the asset's spelling exactly, since they are the only link
    // between an entry and these fields.
    entry.Read("Key", text.key_);
    entry.Read("englishValue", text.englishValue);
    entry.Read("russianValue", text.russianValue);
    entry.Read("japaneseValue", text.japaneseValue);
    entry.Read("chineseValue", text.chineseValue);
    entry.Read("turkishValue", text.turkishValue);
    entry.Read("hindiValue", text.hindiValue);
    entry.Read("koreanValue", text.koreanValue);
    // From here on the member names carry no "Value" suffix: Portuguese is read from "portuguese",
    // while Korean above is read from "koreanValue".
    entry.Read("portuguese", text.portuguese);
    entry.Read("indonesian", text.indonesian);
    entry.Read("german", text.german);
    entry.Read("spanish", text.spanish);
    entry.Read("italian", text.italian);
    entry.Read("ukrainian", text.ukrainian);
    entry.Read("polish", text.polish);
    entry.Read("french", text.french);
    return text;
}

const std::string& LocalizationText::operator[](LanguageType languageType) const {
    // There is no default case, which lets compilers that check switches over enumerations point
    // out a language added without a case. The chosen field is returned even when it is empty; an
    // absent translation is not replaced by the English one.
    switch (languageType) {
        case LanguageType::English:
            return englishValue;
        case LanguageType::Russian:
            return russianValue;
        case LanguageType::Japanese:
            return japaneseValue;
        case LanguageType::Chinese:
            return chineseValue;
        case LanguageType::Turkish:
            return turkishValue;
        case LanguageType::Hindi:
            return hindiValue;
        case LanguageType::Korean:
            return koreanValue;
        case LanguageType::Portuguese:
            return portuguese;
        case LanguageType::Indonesian:
            return indonesian;
        case LanguageType::German:
            return german;
        case LanguageType::Spanish:
            return spanish;
        case LanguageType::Italian:
            return italian;
        case LanguageType::Ukrainian:
            return ukrainian;
        case LanguageType::Polish:
            return polish;
        case LanguageType::French:
            return french;
    }
    // Reached only for a value that matches no case, such as a number cast to LanguageType;
    // without this return the function would end without a result, which is undefined behavior.
    return englishValue;
}

}  // namespace vendrik::QuorviGames::CoreModules
