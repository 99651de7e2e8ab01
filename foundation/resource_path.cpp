/*
 * Judges the text of a path alone, as std::filesystem splits it, without touching the disk.
 */
#include "foundation/resource_path.h"

#include <filesystem>
#include <string>

namespace foundation {

bool isSafeResourcePath(std::string_view resourcePath) {
    if (resourcePath.empty()) return false;
    std::filesystem::path p{std::string(resourcePath)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // "Profiles/" ends in an empty part, so a trailing slash is refused.
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return resourcePath.find('\\') == std::string_view::npos &&
           resourcePath.find('\0') == std::string_view::npos;
}

}  // namespace foundation
