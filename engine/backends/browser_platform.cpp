/*
 * Fetches short texts from the page through zero-filled stack buffers, passing each buffer's size
 * along, and asks the page to open addresses.
 */
#include "engine/backends/browser_platform.h"

#include <array>

#include "engine/backends/browser_library.h"

namespace engine::browser {

SystemLanguage browserLanguage() {
    std::array<char, 64> buffer{};
    boomtown_browser_language(buffer.data(), static_cast<int>(buffer.size()));
    return systemLanguageFromLanguageTag(buffer.data());
}

bool openInPage(const std::string& address) {
    return boomtown_open_url(address.c_str()) != 0;
}

std::optional<std::string> pageParameter(const std::string& name) {
    std::array<char, 256> buffer{};
    // A result of 0 becomes nullopt; with any other result the buffer is returned, even if it
    // holds an empty text.
    if (boomtown_page_parameter(name.c_str(), buffer.data(), static_cast<int>(buffer.size())) == 0)
        return std::nullopt;
    return std::string(buffer.data());
}

}  // namespace engine::browser
