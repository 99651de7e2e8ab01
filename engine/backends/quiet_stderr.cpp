#include "engine/backends/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine::desktop {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) return;  // nothing to silence with: leave standard error as it is
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(devNull, STDERR_FILENO);
    ::close(devNull);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace engine::desktop
