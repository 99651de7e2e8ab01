#pragma once
// The log file of a normal run: every line, timestamped, in
// $XDG_STATE_HOME/boomtown/ (default ~/.local/state/boomtown/), one file per run named
// "boomtown-YYYYMMDD-HHMMSS-PID.log", the newest few kept.
//
//   RunLog log = prepareRunLog(defaultStateDirectory(), std::time(nullptr), ::getpid());
//   if (log.path) engineOptions.logFile = *log.path;  // else log.error says why
//
// Runs given --log FILE write FILE instead, as before, and keep no run log.

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace boomtown {

// How many run logs are kept, the new one included.
inline constexpr std::size_t kRunLogsKept = 5;

struct RunLog {
    std::optional<std::filesystem::path> path;  // empty when the folder cannot be made
    std::string error;
};

// $XDG_STATE_HOME/boomtown when XDG_STATE_HOME is an absolute path, else
// ~/.local/state/boomtown; empty when neither is known.
std::filesystem::path defaultStateDirectory();

// Creates `folder`, removes the oldest run logs in it so that `keep` remain with the
// new one, and names the new one for the local time `now` and the process `pid`.
RunLog prepareRunLog(const std::filesystem::path& folder, std::time_t now, long pid,
                     std::size_t keep = kRunLogsKept);

}  // namespace boomtown
