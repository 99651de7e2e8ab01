#include "engine/app/data_directory_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/core/log_text.h"

namespace engine {

namespace {

std::string errnoText(int error) {
    return std::strerror(error);
}

// The owner's process id as the lock file holds it, when it names a live process.
std::optional<long> ownerOf(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    if (count <= 0) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || pid <= 0 || (*end != '\n' && *end != '\0')) {
        return std::nullopt;
    }
    // A process that is gone cannot hold the lock: the file is left from an earlier run
    // and its owner has not written its own number yet.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return std::nullopt;
    return pid;
}

// "process 1234 (boomtown)", or "process 1234" when its name cannot be read.
std::string describeProcess(long pid) {
    std::string text = "process " + std::to_string(pid);
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    if (std::getline(comm, name) && !name.empty()) text += " (" + logEscaped(name) + ")";
    return text;
}

bool writeOwner(int fd) {
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0) return false;
    return ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

}  // namespace

DataDirectoryLockAttempt DataDirectoryLock::acquire(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / fileName;
    const std::string where = "The data directory " + directory.string();
    // Non-blocking, so that a FIFO in its place cannot hold the start-up.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int error = errno;
        return {std::nullopt,
                where + " cannot be locked: cannot open " + file.string() + " (" +
                    errnoText(error) + ").",
                {}};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {std::nullopt,
                where + " cannot be locked: " + file.string() + " is not a regular file.",
                {}};
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::optional<long> owner = ownerOf(fd);
            ::close(fd);
            return {std::nullopt,
                    where + " is in use by " +
                        (owner ? describeProcess(*owner) : std::string("another process")) +
                        " (it holds the lock " + file.string() +
                        "). Close that one first, or choose another directory with --data-dir.",
                    {}};
        }
        // A file system without file locks: running unprotected beats not running.
        return {DataDirectoryLock(fd),
                {},
                where + " cannot be locked (" + errnoText(error) +
                    "); a second process on it would not be stopped."};
    }
    DataDirectoryLockAttempt acquired{DataDirectoryLock(fd), {}, {}};
    if (!writeOwner(fd)) {
        acquired.warning = "Cannot write the process id into " + file.string() + " (" +
                           errnoText(errno) + "); the directory is locked all the same.";
    }
    return acquired;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the last descriptor of the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
