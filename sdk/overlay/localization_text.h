#pragma once
// One SDK on-screen text in every language the SDK knows, looked up by its key.

#include <string>

#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/core/language_type.h"

namespace vendrik::QuorviGames::CoreModules {

class LocalizationText {
  public:
    LocalizationText() = default;

    // Reads one entry of the text table: "Key" plus one member per language, named as
    // the fields below. A language left out of the entry reads as the empty text.
    static LocalizationText FromAsset(const SettingsAssetReader& entry);

    const std::string& Key() const { return key_; }

    // The stored translation for the language, unchanged (an empty translation stays
    // empty). A value outside the enumeration gives the English text.
    const std::string& operator[](Interfaces::LanguageType languageType) const;

  private:
    std::string key_;
    std::string englishValue;
    std::string russianValue;
    std::string japaneseValue;
    std::string chineseValue;
    std::string turkishValue;
    std::string hindiValue;
    std::string koreanValue;
    std::string portuguese;
    std::string indonesian;
    std::string german;
    std::string spanish;
    std::string italian;
    std::string ukrainian;
    std::string polish;
    std::string french;
};

}  // namespace vendrik::QuorviGames::CoreModules
