#pragma once
// Keeping an unreadable file without losing it: the file is kept as
// "<name>.<YYYYmmdd-HHMMSS><suffix>" in the same folder (local time), with "-1", "-2",
// ... added before the suffix when that name is already taken, so that no earlier
// file is ever replaced.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AsideResult {
    std::filesystem::path keptAs;  // empty when it failed
    std::string error;             // why it failed
};

// Renames `path` to the aside name; `path` no longer exists afterwards.
AsideResult moveAside(const std::filesystem::path& path, std::string_view suffix,
                      std::chrono::system_clock::time_point when);

// Keeps the present content of `path` under the aside name and leaves `path` in place:
// a hard link where the file system has them (so a later atomic replacement of `path`
// leaves the kept file as it was), a byte copy otherwise.
AsideResult copyAside(const std::filesystem::path& path, std::string_view suffix,
                      std::chrono::system_clock::time_point when);

}  // namespace engine
