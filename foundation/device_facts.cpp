/*
 * Turns platform and language values into their member names by indexing constant tables, whose
 * entries must stand in the same order as the enumerators in the header.
 */
#include "foundation/device_facts.h"

#include <array>
#include <cstddef>

namespace foundation {

// The value is the index: Android is 6 and selects the seventh name. There is no range check, so a
// number cast from outside the enumeration would read past the table. The views point at string
// literals and stay valid for the whole run.
std::string_view toString(RuntimePlatform platform) {
    static constexpr std::array<std::string_view, 9> names = {
        "LinuxPlayer", "LinuxEditor", "WindowsPlayer", "WindowsEditor", "OSXPlayer",
        "OSXEditor",   "Android",     "IPhonePlayer",  "WebGLPlayer"};
    return names[static_cast<std::size_t>(platform)];
}

// The size follows from Unknown, which must therefore stay the last member. A forgotten name still
// compiles: later names shift by one and the last entry is left empty.
std::string_view toString(SystemLanguage language) {
    static constexpr std::array<std::string_view,
                                static_cast<std::size_t>(SystemLanguage::Unknown) + 1>
        names = {
            "Afrikaans",
            "Arabic",
            "Basque",
            "Belarusian",
            "Bulgarian",
            "Catalan",
            "Chinese",
            "Czech",
            "Danish",
            "Dutch",
            "English",
            "Estonian",
            "Faroese",
            "Finnish",
            "French",
            "German",
            "Greek",
            "Hebrew",
            "Hungarian",
            "Icelandic",
            "Indonesian",
            "Italian",
            "Japanese",
            "Korean",
            "Latvian",
            "Lithuanian",
            "Norwegian",
            "Polish",
            "Portuguese",
            "Romanian",
            "Russian",
            "SerboCroatian",
            "Slovak",
            "Slovenian",
            "Spanish",
            "Swedish",
            "Thai",
            "Turkish",
            "Ukrainian",
            "Vietnamese",
            "ChineseSimplified",
            "ChineseTraditional",
            "Hindi",
            "Unknown",
        };
    return names[static_cast<std::size_t>(language)];
}

}  // namespace foundation
