/*
 * Reads the four font paths and settles once, at load time, which of them can be used. FromAsset
 * replaces each unusable CJK path with the base font, so operator[] can pick by language alone
 * without touching the file system. The file check and the warning are passed in as functions,
 * which lets a caller substitute its own.
 */
#include "sdk/overlay/localization_fonts.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/log_text.h"

namespace vendrik::QuorviGames::CoreModules {

using Interfaces::LanguageType;

LocalizationFonts::LocalizationFonts(std::string baseFont, std::string japaneseFont,
                                     std::string chineseFont, std::string koreanFont)
    : baseFont(std::move(baseFont)),
      japaneseFont(std::move(japaneseFont)),
      chineseFont(std::move(chineseFont)),
      koreanFont(std::move(koreanFont)) {}

bool LocalizationFonts::DefaultFontExists(const std::filesystem::path& path) {
    // The error_code overload makes a path that cannot be examined count as missing instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

LocalizationFonts LocalizationFonts::FromAsset(const SettingsAssetReader& fonts, const Warn& warn,
                                               const FontExists& fontExists) {
    LocalizationFonts result;
    fonts.Read("baseFont", result.baseFont);
    fonts.Read("japaneseFont", result.japaneseFont);
    fonts.Read("chineseFont", result.chineseFont);
    fonts.Read("koreanFont", result.koreanFont);

    std::vector<std::string> missing;
    for (std::string* font : {&result.japaneseFont, &result.chineseFont, &result.koreanFont}) {
        // A font equal to the base font is skipped without a file check, as replacing it would
        // change nothing. An empty path counts as missing without calling fontExists.
        if (*font == result.baseFont || (!font->empty() && fontExists(*font))) continue;
        const std::string shown = font->empty() ? "(none)" : foundation::logEscaped(*font);
        // Languages may share a file: if Japanese and Chinese both name the same missing path, the
        // warning lists it once, yet both are replaced.
        if (std::find(missing.begin(), missing.end(), shown) == missing.end()) {
            missing.push_back(shown);
        }
        *font = result.baseFont;
    }
    // Calling an empty std::function throws, so a caller that passes no warn still gets the
    // replacements, just silently.
    if (!missing.empty() && warn) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        warn("CJK font not installed (" + names +
             "); Japanese, Chinese and Korean texts use the base font " +
             foundation::logEscaped(result.baseFont) + ".");
    }
    return result;
}

const std::string& LocalizationFonts::operator[](LanguageType languageType) const {
    switch (languageType) {
        case LanguageType::Japanese:
            return japaneseFont;
        case LanguageType::Chinese:
            return chineseFont;
        case LanguageType::Korean:
            return koreanFont;
        default:
            return baseFont;
    }
}

}  // namespace vendrik::QuorviGames::CoreModules
