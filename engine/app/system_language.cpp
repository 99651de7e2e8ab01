/*
 * Turns locale names and browser language tags into SystemLanguage values. The environment reader
 * hands the first variable with a value to the locale parser, which cuts off codeset and modifier,
 * lower-cases the code and looks it up in a table. The tag parser settles Chinese itself, from
 * script or region, and leaves other languages to the locale parser. No state is kept between
 * calls.
 */
#include "engine/app/system_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Keys must be lower case, as the lookup compares them with a lower-cased code. "zh" has no row
// because the territory decides it before the table is reached.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};
}  // namespace

SystemLanguage systemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::string_view code = base.substr(0, base.find('_'));
    // The npos test matters: npos + 1 wraps to 0, so without it "zh" would become its own
    // territory.
    std::string_view territory = base.find('_') == std::string_view::npos
                                     ? std::string_view{}
                                     : base.substr(base.find('_') + 1);
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "zh") {
        if (territory == "CN" || territory == "SG") return SystemLanguage::ChineseSimplified;
        if (territory == "TW" || territory == "HK" || territory == "MO") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (const auto& [name, language] : kCodes) {
        if (name == lower) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguageFromLanguageTag(std::string_view tag) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag.substr(0, tag.find_first_of(".@"))) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            part += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // The last part has no separator after it, so it is added here. An empty tag thus still yields
    // one empty part, which keeps parts[0] valid.
    parts.push_back(part);
    // Only the language part goes on: "pt-BR" is passed as "PT", which the locale parser
    // lower-cases to "pt".
    if (parts[0] != "ZH") return systemLanguageFromLocale(parts[0]);
    // The first deciding part wins, so "zh-Hans-HK" is ChineseSimplified: HANS is met before HK.
    // Parts that decide nothing are passed over.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "HANT" || p == "TW" || p == "HK" || p == "MO") {
            return SystemLanguage::ChineseTraditional;
        }
        if (p == "HANS" || p == "CN" || p == "SG") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

SystemLanguage systemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but a set one ends the search even when it maps to
        // Unknown: LC_ALL=C hides LANG=ru_RU.UTF-8.
        if (value != nullptr && *value != '\0') return systemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
