/*
 * Names platforms from a table that must keep the order of RuntimePlatform, and filters addresses
 * before recording them and handing them to the hook.
 */
#include "engine/app/application.h"

#include <array>

namespace engine {

std::string_view toString(RuntimePlatform platform) {
    static constexpr std::array<std::string_view, 9> names = {
        "LinuxPlayer", "LinuxEditor", "WindowsPlayer", "WindowsEditor", "OSXPlayer",
        "OSXEditor",   "Android",     "IPhonePlayer",  "WebGLPlayer"};
    return names[static_cast<std::size_t>(platform)];
}

bool Application::openUrl(std::string_view url) const {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // be refused.
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    std::string address(url);
    openedUrls.push_back(address);
    return urlOpener ? urlOpener(address) : true;
}

}  // namespace engine
