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

namespace {

// Takes an exclusive flock without waiting: 0, or the errno.
int lockNow(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Whether the file at `path` is the open file `fd`.
bool sameFile(int fd, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

DataDirectoryLockAttempt DataDirectoryLock::acquire(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / fileName;
    const std::string where = "The data directory " + logEscaped(directory.string());
    const std::string shown = logEscaped(file.string());
    auto refuse = [](std::string error) {
        return DataDirectoryLockAttempt{std::nullopt, std::move(error), {}};
    };
    auto inUse = [&](int fd) {
        const std::optional<long> owner = fd >= 0 ? ownerOf(fd) : std::nullopt;
        return refuse(where + " is in use by " +
                      (owner ? describeProcess(*owner) : std::string("another process")) +
                      " (it holds the lock " + shown +
                      "). Close that one first, or choose another directory with --data-dir.");
    };

    // The directory itself is locked too: removing or replacing the lock file while a
    // run holds it cannot let a second run in.
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0 && lockNow(dirFd) == EWOULDBLOCK) {
        const int peek = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        DataDirectoryLockAttempt refused = inUse(peek);
        if (peek >= 0) ::close(peek);
        ::close(dirFd);
        return refused;
    }
    auto closeDir = [&] {
        if (dirFd >= 0) ::close(dirFd);
    };

    // The lock file: never a link (O_NOFOLLOW for symbolic ones, the link count for hard
    // ones, whose other name would be overwritten with the process id) nor anything but
    // a regular file. Non-blocking, so that a FIFO in its place cannot hold the start-up.
    for (int attempt = 0;; ++attempt) {
        const int fd =
            ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            const int error = errno;
            closeDir();
            return refuse(where + " cannot be locked: cannot open " + shown + " (" +
                          errnoText(error) + ").");
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
            const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
            ::close(fd);
            closeDir();
            return refuse(where + " cannot be locked: " + shown +
                          (regular ? " has other names (hard links); remove it first."
                                   : " is not a regular file."));
        }
        const int error = lockNow(fd);
        if (error == EWOULDBLOCK) {
            DataDirectoryLockAttempt refused = inUse(fd);
            ::close(fd);
            closeDir();
            return refused;
        }
        if (error != 0) {
            // A file system without file locks: running unprotected beats not running.
            closeDir();
            return {DataDirectoryLock(fd, -1),
                    {},
                    where + " cannot be locked (" + errnoText(error) +
                        "); a second process on it would not be stopped."};
        }
        // Locked; but a file removed or replaced between the open and the lock is no
        // longer the lock at the path: take the one that is.
        if (!sameFile(fd, file)) {
            ::close(fd);
            if (attempt < 8) continue;
            closeDir();
            return refuse(where + " cannot be locked: " + shown + " keeps being replaced.");
        }
        DataDirectoryLockAttempt acquired{DataDirectoryLock(fd, dirFd), {}, {}};
        if (!writeOwner(fd)) {
            acquired.warning = "Cannot write the process id into " + shown + " (" +
                               errnoText(errno) + "); the directory is locked all the same.";
        }
        return acquired;
    }
}

bool DataDirectoryLock::heldAt(const std::filesystem::path& directory) const {
    return fd_ >= 0 && sameFile(fd_, directory / fileName);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), dirFd_(std::exchange(other.dirFd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        dirFd_ = std::exchange(other.dirFd_, -1);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    release();
}

void DataDirectoryLock::release() {
    // Closing the last descriptor of a file releases its lock.
    if (fd_ >= 0) ::close(fd_);
    if (dirFd_ >= 0) ::close(dirFd_);
    fd_ = dirFd_ = -1;
}

}  // namespace engine
