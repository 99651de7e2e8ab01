#pragma once
// The four fonts of the SDK's texts: one base font, and one each for Japanese, Chinese
// and Korean, whose scripts the base font lacks. A font is a font file path, as the
// GUI style names it; fonts come from Debian packages and are never copied into the
// resources.

#include <filesystem>
#include <functional>
#include <string>

#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/core/language_type.h"

namespace vendrik::QuorviGames::CoreModules {

class LocalizationFonts {
  public:
    using FontExists = std::function<bool(const std::filesystem::path&)>;
    using Warn = std::function<void(const std::string&)>;

    LocalizationFonts() = default;
    LocalizationFonts(std::string baseFont, std::string japaneseFont, std::string chineseFont,
                      std::string koreanFont);

    // Reads {"baseFont", "japaneseFont", "chineseFont", "koreanFont"}. A CJK font whose
    // file does not exist (its package is not installed) is replaced by the base font,
    // and `warn` is called once, naming every font replaced.
    static LocalizationFonts FromAsset(const SettingsAssetReader& fonts, const Warn& warn,
                                       const FontExists& fontExists = DefaultFontExists);

    // Japanese, Chinese and Korean get their own fonts; every other language the base font.
    const std::string& operator[](Interfaces::LanguageType languageType) const;

    static bool DefaultFontExists(const std::filesystem::path& path);

  private:
    std::string baseFont;
    std::string japaneseFont;
    std::string chineseFont;
    std::string koreanFont;
};

}  // namespace vendrik::QuorviGames::CoreModules
