#pragma once
// The system language (foundation's enumeration, shared with QuorviSDK), and how it is read from
// the process locale (LC_ALL, then LC_MESSAGES, then LANG).

#include <string_view>

#include "foundation/device_facts.h"

namespace engine {

using foundation::SystemLanguage;
using foundation::toString;

// "ru_RU.UTF-8" -> Russian; "zh_CN" -> ChineseSimplified; "zh_TW" -> ChineseTraditional;
// "zh" -> Chinese; "C", "POSIX", "" or an unknown code -> Unknown.
SystemLanguage systemLanguageFromLocale(std::string_view locale);

// Reads LC_ALL, LC_MESSAGES and LANG, in that order, the first one set and not empty.
SystemLanguage systemLanguageFromEnvironment();
// The language of a browser's language tag (navigator.language: "ru-RU", "pt-BR", "en",
// "zh-TW", "zh-Hans-CN"); tags are read without regard to case. Chinese with a
// traditional script or a Taiwan, Hong Kong or Macau region is ChineseTraditional, with
// a simplified script or a mainland or Singapore region ChineseSimplified, otherwise
// Chinese.
SystemLanguage systemLanguageFromLanguageTag(std::string_view tag);

}  // namespace engine
