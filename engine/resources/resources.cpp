#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"
#include "foundation/resource_path.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> Resources::defaultRoots(const fs::path& executable) {
    std::vector<fs::path> roots;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(executable, ec);
    if (!ec && !exe.empty()) {
        fs::path beside = exe.parent_path() / "resources";
        if (fs::is_directory(beside, ec)) roots.push_back(beside);
    }
#ifdef BOOMTOWN_SOURCE_RESOURCES
    fs::path source = BOOMTOWN_SOURCE_RESOURCES;
    if (fs::is_directory(source, ec)) roots.push_back(source);
#endif
    return roots;
}

bool Resources::isSafeResourcePath(std::string_view resourcePath) {
    return foundation::isSafeResourcePath(resourcePath);
}

std::optional<fs::path> Resources::locate(std::string_view resourcePath,
                                          std::string_view extension) const {
    if (!isSafeResourcePath(resourcePath)) return std::nullopt;
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path file = root / (std::string(resourcePath) + std::string(extension));
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::string Resources::loadText(std::string_view resourcePath, std::string_view extension) const {
    std::string name(resourcePath);
    if (!isSafeResourcePath(resourcePath)) {
        throw ResourceError(
            name, "Resource path " + logQuoted(name) + " is not a relative resource path.");
    }
    auto file = locate(resourcePath, extension);
    if (!file) {
        throw ResourceError(name, "Resource " + logQuoted(name) + " not found (no " +
                                      logEscaped(name + std::string(extension)) +
                                      " in the resources folders).");
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        throw ResourceError(name,
                            "Resource " + logQuoted(name) + " cannot be read: " + file->string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Resources::loadJson(std::string_view resourcePath) const {
    std::string text = loadText(resourcePath, ".json");
    JsonRead read = readJson(text);
    if (!read.value) {
        std::string name(resourcePath);
        throw ResourceError(name, "Resource " + logQuoted(name) + " is not valid JSON (" +
                                      locate(resourcePath)->string() + "): " + read.error);
    }
    return std::move(*read.value);
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::set<std::string> found;
    if (!folder.empty() && !isSafeResourcePath(folder)) return {};
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path dir = folder.empty() ? root : root / std::string(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            fs::path relative = fs::relative(it->path(), root, ec);
            relative.replace_extension();
            found.insert(relative.generic_string());
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace engine
