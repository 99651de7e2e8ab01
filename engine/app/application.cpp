/*
 * Vets an address, records it, then passes it to the host's hook.
 */
#include "engine/app/application.h"

#include <array>

namespace engine {

bool Application::openUrl(std::string_view url) const {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    for (char c : url) {
        // Compared as unsigned, so UTF-8 bytes above 0x7F are not refused.
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    std::string address(url);
    openedUrls.push_back(address);
    return urlOpener ? urlOpener(address) : true;
}

}  // namespace engine
