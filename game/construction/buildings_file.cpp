#include "game/construction/buildings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/move_aside.h"

namespace {

namespace fs = std::filesystem;

// How reading the file went.
enum class Read { Ok, Unusable, Denied };

// The file's whole text, or an error text. A file this process may not read is
// `Denied`: it is someone's town all the same.
Read readWhole(const fs::path& path, std::string& text, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        error = ec.message();
        return ec == std::errc::permission_denied ? Read::Denied : Read::Unusable;
    }
    if (!fs::is_regular_file(status)) {
        error = fs::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return Read::Unusable;
    }
    // Non-blocking, so that a file replaced by a FIFO meanwhile cannot hold the scene.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        error = std::string("it cannot be opened: ") + std::strerror(code);
        return code == EACCES || code == EPERM ? Read::Denied : Read::Unusable;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = std::string("it cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return Read::Unusable;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > maxBuildingsFileBytes) {
            error = "it is larger than " + std::to_string(maxBuildingsFileBytes) + " bytes";
            ::close(fd);
            return Read::Unusable;
        }
    }
    ::close(fd);
    return Read::Ok;
}

BuildingsLoad setAside(const fs::path& path, const std::string& reason, engine::Log& log) {
    BuildingsLoad result;
    const engine::AsideResult moved =
        engine::moveAside(path, ".corrupt", std::chrono::system_clock::now());
    if (moved.keptAs.empty()) {
        log.error("The layout file " + path.string() + " is unusable (" + reason +
                  ") and cannot be moved aside (" + moved.error +
                  "); it is left untouched and the town will not be saved.");
        result.status = BuildingsLoad::Status::Blocked;
        return result;
    }
    log.warning("The layout file " + path.string() + " is unusable (" + reason + "); kept it as " +
                moved.keptAs.string() + " and started an empty town.");
    result.status = BuildingsLoad::Status::SetAside;
    return result;
}

}  // namespace

BuildingsLoad loadBuildingsFile(const fs::path& path, engine::Log& log) {
    engine::removeStaleTemporaries(path);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return {};

    std::string text;
    std::string error;
    switch (readWhole(path, text, error)) {
        case Read::Ok:
            break;
        case Read::Unusable:
            return setAside(path, error, log);
        case Read::Denied: {
            log.error("The layout file " + path.string() + " cannot be read (" + error +
                      "); it is left in place untouched and the town will not be saved over it.");
            BuildingsLoad result;
            result.status = BuildingsLoad::Status::Blocked;
            return result;
        }
    }
    BuildingsParse parsed = parseBuildings(text);
    text = std::string();
    if (!parsed.list) return setAside(path, parsed.error, log);
    for (const std::string& skipped : parsed.skipped) {
        log.warning("The layout file " + path.string() + ": skipped the " + skipped +
                    ", whose numbers are not finite.");
    }
    BuildingsLoad result;
    result.status = BuildingsLoad::Status::Loaded;
    result.list = std::move(*parsed.list);
    return result;
}

std::optional<std::string> saveBuildingsFile(const fs::path& path, const BuildingDataList& list) {
    return engine::writeFileAtomically(path, formatBuildings(list));
}
