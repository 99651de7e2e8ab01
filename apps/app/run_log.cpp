/*
 * Chooses the log file of a run and clears old ones out of its folder. prepareRunLog creates the
 * folder, prunes it and returns the new name, but does not create the file itself.
 */
#include "apps/app/run_log.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace boomtown {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = "boomtown-";
constexpr std::string_view kSuffix = ".log";

// Decides what pruning may delete, so it is strict: a regular file with text between prefix and
// suffix. An entry whose type cannot be read does not count.
bool isRunLog(const fs::directory_entry& entry) {
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    const std::string name = entry.path().filename().string();
    return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix);
}
}  // namespace

fs::path defaultStateDirectory() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg != nullptr && *xdg == '/') return fs::path(xdg) / "boomtown";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "state" / "boomtown";
    return {};
}

RunLog prepareRunLog(const fs::path& folder, std::time_t now, long pid, std::size_t keep) {
    if (folder.empty()) return {std::nullopt, "no home folder is known (HOME is not set)"};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {std::nullopt, "cannot create " + folder.string() + ": " + ec.message()};

    // The names start with the time, so name order is age order.
    std::vector<fs::path> old;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (isRunLog(*it)) old.push_back(it->path());
    }
    std::sort(old.begin(), old.end());
    // One place is kept for the new log. With keep 5 and six old logs, keepOld is 4 and indexes 0
    // and 1 go. Adding keepOld to `i`, rather than subtracting it from the size, avoids unsigned
    // wrap-around when there are few logs.
    const std::size_t keepOld = keep > 0 ? keep - 1 : 0;
    for (std::size_t i = 0; i + keepOld < old.size(); ++i) fs::remove(old[i], ec);

    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return {
        folder / (std::string(kPrefix) + stamp + "-" + std::to_string(pid) + std::string(kSuffix)),
        {}};
}

}  // namespace boomtown
