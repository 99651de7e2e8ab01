/*
 * Opens a path once and does everything else on that descriptor: type check, size check, then
 * reading in chunks up to the end. Each failure passes through one lambda that records the reason
 * and drops the partial text, and the result keeps the bound and the errno so that the wording can
 * be made later.
 */
#include "engine/core/read_regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor on every way out.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool RegularFileRead::denied() const {
    // The problem is tested too because a failed read also stores an errno.
    return problem == Problem::CannotOpen && (errorNumber == EACCES || errorNumber == EPERM);
}

std::string RegularFileRead::problemText() const {
    switch (problem) {
        case Problem::None:
            return {};
        case Problem::Folder:
            return "is a folder, not a file";
        case Problem::NotRegular:
            return "is not a regular file";
        case Problem::TooLarge:
            return "is larger than " + std::to_string(maxBytes) + " bytes";
        case Problem::CannotOpen:
        case Problem::CannotRead:
            break;
    }
    // Uses the stored number, since errno itself may have changed since the failure.
    return std::string("cannot be read (") + std::strerror(errorNumber) + ")";
}

RegularFileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    RegularFileRead read;
    read.maxBytes = maxBytes;
    // errno comes in as an argument, so it is captured before the descriptor's destructor calls
    // close(), which could overwrite it.
    auto refuse = [&read](RegularFileRead::Problem problem, int errorNumber = 0) {
        read.problem = problem;
        read.errorNumber = errorNumber;
        read.text = std::string();
        return std::move(read);
    };
    // O_NONBLOCK lets the open of a FIFO without a writer return at once; O_CLOEXEC keeps the
    // descriptor from programs started later.
    const OpenFile open{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (open.fd < 0) return refuse(RegularFileRead::Problem::CannotOpen, errno);
    struct stat status {};
    if (::fstat(open.fd, &status) != 0) return refuse(RegularFileRead::Problem::CannotRead, errno);
    if (S_ISDIR(status.st_mode)) return refuse(RegularFileRead::Problem::Folder);
    if (!S_ISREG(status.st_mode)) return refuse(RegularFileRead::Problem::NotRegular);
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return refuse(RegularFileRead::Problem::TooLarge);
    // Comes after the size check, so the reservation can't exceed `maxBytes`.
    read.text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(open.fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return refuse(RegularFileRead::Problem::CannotRead, errno);
        if (count == 0) break;
        // The text never exceeds `maxBytes`, so the subtraction can't wrap, while a sum could
        // overflow. With a bound of 100 and 90 bytes held, 10 more are accepted and 11 refused.
        if (static_cast<std::size_t>(count) > maxBytes - read.text.size())
            return refuse(RegularFileRead::Problem::TooLarge);
        read.text.append(buffer, static_cast<std::size_t>(count));
    }
    return read;
}

}  // namespace engine
