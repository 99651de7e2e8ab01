#include "engine/app/system_browser.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#define BOOMTOWN_HAS_POSIX_SPAWN 1
#endif

#include <string>
#include <thread>
#include <vector>

#ifdef BOOMTOWN_HAS_POSIX_SPAWN
extern char** environ;
#endif

namespace engine {

bool openInSystemBrowser(const std::string& address, const std::string& opener) {
#ifdef BOOMTOWN_HAS_POSIX_SPAWN
    std::string program = opener;
    std::string argument = address;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // The frame loop never waits for the opener; a small waiter collects its exit so
    // that it leaves no zombie process behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
#else
    static_cast<void>(address);
    static_cast<void>(opener);
    return false;
#endif
}

}  // namespace engine
