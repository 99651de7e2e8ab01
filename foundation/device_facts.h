#pragma once
// Facts about the device and the application host, as plain enumerations shared by
// the engine and QuorviSDK: the runtime platform, the system language and the
// cursor's lock state. Each prints by member name (toString).
//
//   foundation::toString(foundation::RuntimePlatform::Android)  ->  "Android"
//
// The numbering of SystemLanguage is the one saved values use (a language stored as
// its number reads back as the same member): members are never reordered.

#include <string_view>

namespace foundation {

enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer
};
std::string_view toString(RuntimePlatform platform);

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};
std::string_view toString(SystemLanguage language);

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

}  // namespace foundation
