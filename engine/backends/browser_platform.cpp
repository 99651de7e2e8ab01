#include "engine/backends/browser_platform.h"

#include <algorithm>
#include <array>

#include "engine/backends/browser_library.h"

namespace engine::browser {

SystemLanguage browserLanguage() {
    std::array<char, 64> buffer{};
    boomtown_browser_language(buffer.data(), static_cast<int>(buffer.size()));
    // A BCP 47 tag ("zh-TW") reads like a locale name ("zh_TW").
    std::string tag(buffer.data());
    std::replace(tag.begin(), tag.end(), '-', '_');
    return systemLanguageFromLocale(tag);
}

bool openInPage(const std::string& address) {
    return boomtown_open_url(address.c_str()) != 0;
}

}  // namespace engine::browser
