/*
 * Replaces a file by writing a sibling temporary file and renaming it over the target, and clears
 * out siblings left by dead processes. The process id in the temporary name links the two jobs:
 * the writer puts it there, and the cleanup parses it back to ask whether that process still runs.
 * In the writer the order write, sync, close, rename, folder sync matters, because renaming before
 * the data is on disk could expose an incomplete file after a crash.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string errnoText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// A bare name such as "prefs.json" has an empty parent path, which can be neither created nor
// opened as a folder, so "." stands in.
fs::path folderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// write() may take fewer bytes than asked: if 4 of 10 go out, `data` moves on by 4 and the loop
// retries with 6 left. An interrupted call wrote nothing and is repeated as it was. Empty contents
// succeed without a call.
bool writeAll(int fd, std::string_view contents, int& error) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

int syncRetrying(int fd) {
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

fs::path temporaryPathFor(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".";
    temporary += std::to_string(static_cast<long long>(::getpid()));
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> writeFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path folder = folderOf(path);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return "cannot create the folder " + folder.string() + ": " + ec.message();
    }

    const fs::path temporary = temporaryPathFor(path);
    // O_TRUNC lets a leftover with the same process id be reused without its old bytes showing
    // through.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errnoText("cannot create " + temporary.string(), errno);
    }
    int error = 0;
    std::optional<std::string> failure;
    if (!writeAll(fd, contents, error)) {
        failure = errnoText("cannot write " + temporary.string(), error);
    } else if (syncRetrying(fd) != 0) {
        failure = errnoText("cannot sync " + temporary.string(), errno);
    }
    // The descriptor is closed even after a failed write or sync, and the first failure is the one
    // reported. A close error also counts, since it can be the first sign of lost data.
    if (::close(fd) != 0 && !failure) {
        failure = errnoText("cannot close " + temporary.string(), errno);
    }
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errnoText("cannot rename " + temporary.string() + " to " + path.string(), errno);
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }

    // The rename is only durable once the folder entry itself reached the disk.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return errnoText("cannot open the folder " + folder.string() + " to sync it", errno);
    }
    if (syncRetrying(folderFd) != 0) {
        // Saved before close(), which may overwrite errno.
        error = errno;
        ::close(folderFd);
        return errnoText("cannot sync the folder " + folder.string(), error);
    }
    ::close(folderFd);
    return std::nullopt;
}

void removeStaleTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test comes first so that prefix and suffix cannot overlap: "prefs.json.tmp"
        // would otherwise match both "prefs.json." and ".tmp" through one shared dot. It also
        // guarantees at least one character between them.
        if (name.size() <= prefix.size() + suffix.size() ||
            name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string digits =
            name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Nine digits at most keep the number within a 32-bit pid_t and stop std::stol from
        // throwing.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(digits));
        // A live process (ourselves included) may be writing it right now.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace engine
