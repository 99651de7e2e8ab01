/*
 * Turns resource paths into files by trying the root folders in order, the first hit winning.
 * loadJson parses what loadText returns, loadText reads the file that locate picks, and locate
 * checks the path before it touches the disk. list goes the other way, from files back to paths
 * without extension. The loaders throw ResourceError for a refused path, while locate and list
 * return an empty result.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"
#include "engine/core/read_regular_file.h"
#include "foundation/resource_path.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> Resources::defaultRoots(const fs::path& executable) {
    std::vector<fs::path> roots;
    std::error_code ec;
    // Resolves symbolic links, so a program started through a link looks beside the real file.
    fs::path exe = fs::weakly_canonical(executable, ec);
    if (ec || exe.empty()) return roots;
    // An installed game is <prefix>/bin/boomtown with its data in
    // <prefix>/share/boomtown/resources; the build tree has the same layout (its
    // share/boomtown/resources links to the source tree's folder), so no path is
    // compiled in. A "resources" folder right beside the executable (a copied-out game)
    // comes first.
    const fs::path folder = exe.parent_path();
    const fs::path share = folder.parent_path() / "share" / "boomtown";
    // For /opt/x/bin/boomtown these are /opt/x/bin/resources, /opt/x/share/boomtown/resources and
    // /opt/x/share/boomtown. Returning from inside the loop keeps the result to one root at most.
    for (const fs::path& candidate : {folder / "resources", share / "resources", share}) {
        if (fs::is_directory(candidate, ec)) {
            roots.push_back(candidate);
            return roots;
        }
    }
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
        // The extension is appended as text because replace_extension would cut a dotted name:
        // v1.2 must become v1.2.json, not v1.json.
        fs::path file = root / (std::string(resourcePath) + std::string(extension));
        if (fs::exists(fs::status(file, ec))) return file;
    }
    return std::nullopt;
}

std::string Resources::loadText(std::string_view resourcePath, std::string_view extension) const {
    std::string name(resourcePath);
    // locate refuses such a path too, but its empty result would be reported below as a missing
    // file.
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
    RegularFileRead read = readRegularFile(*file);
    if (!read.ok()) {
        throw ResourceError(name, "Resource " + logQuoted(name) + " " + read.problemText() + ": " +
                                      logEscaped(file->string()));
    }
    // A member of a local is not moved implicitly on return; without std::move the text would be
    // copied.
    return std::move(read.text);
}

nlohmann::json Resources::loadJson(std::string_view resourcePath) const {
    std::string text = loadText(resourcePath, ".json");
    JsonRead read = readJson(text);
    if (!read.value) {
        std::string name(resourcePath);
        throw ResourceError(name, "Resource " + logQuoted(name) + " is not valid JSON (" +
                                      logEscaped(locate(resourcePath)->string()) +
                                      "): " + read.error);
    }
    return std::move(*read.value);
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    // The set sorts the paths and merges one found under several roots.
    std::set<std::string> found;
    // An empty folder stands for the whole of each root, so it skips the check.
    if (!folder.empty() && !isSafeResourcePath(folder)) return {};
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path dir = folder.empty() ? root : root / std::string(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            // Taken from root, not dir, so the folder stays in the path: ui/menu.json listed under
            // ui gives ui/menu.
            fs::path relative = fs::relative(it->path(), root, ec);
            relative.replace_extension();
            found.insert(relative.generic_string());
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace engine
