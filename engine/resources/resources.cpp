#include "engine/resources/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"
#include "foundation/resource_path.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> Resources::defaultRoots(const fs::path& executable) {
    std::vector<fs::path> roots;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(executable, ec);
    if (ec || exe.empty()) return roots;
    // An installed game is <prefix>/bin/boomtown with its data in
    // <prefix>/share/boomtown/resources; the build tree has the same layout (its
    // share/boomtown/resources links to the source tree's folder), so no path is
    // compiled in. A "resources" folder right beside the executable (a copied-out game)
    // comes first.
    const fs::path folder = exe.parent_path();
    const fs::path share = folder.parent_path() / "share" / "boomtown";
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
        fs::path file = root / (std::string(resourcePath) + std::string(extension));
        if (fs::exists(fs::status(file, ec))) return file;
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
    auto fail = [&](const std::string& why) {
        return ResourceError(
            name, "Resource " + logQuoted(name) + " " + why + ": " + logEscaped(file->string()));
    };
    // Non-blocking, so that a FIFO in the resources cannot hold the game; checked to be
    // a regular file on the open descriptor.
    const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw fail(S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            throw fail(std::string("cannot be read (") + std::strerror(error) + ")");
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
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
