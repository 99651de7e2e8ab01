#pragma once
// The SDK's text table: an ordered list of texts, searched by key.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/core/language_type.h"
#include "sdk/overlay/localization_text.h"

namespace vendrik::QuorviGames::CoreModules {

class LocalizationTable {
  public:
    LocalizationTable() = default;
    explicit LocalizationTable(std::vector<LocalizationText> texts) : texts_(std::move(texts)) {}

    // Reads {"Texts": [entry, ...]} (see LocalizationText::FromAsset), keeping the order.
    static LocalizationTable FromAsset(const SettingsAssetReader& table);

    const std::vector<LocalizationText>& Texts() const { return texts_; }

    // The first text whose key equals `key` exactly (case-sensitive), or nullptr. The
    // pointer stays valid as long as the table. Lookups scan the list each time: they
    // run only when the overlay changes language.
    const LocalizationText* operator[](std::string_view key) const;

    // The text of `key` in `languageType`. The table must hold every key its users ask
    // for: a missing key throws std::out_of_range naming it.
    const std::string& operator()(std::string_view key,
                                  Interfaces::LanguageType languageType) const;

  private:
    std::vector<LocalizationText> texts_;
};

}  // namespace vendrik::QuorviGames::CoreModules
