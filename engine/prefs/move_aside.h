#pragma once
// Moving an unreadable file out of the way without losing it: the file is renamed to
// "<name>.<YYYYmmdd-HHMMSS><suffix>" in the same folder (local time), with "-1", "-2",
// ... added before the suffix when that name is already taken, so that no earlier
// file is ever replaced.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct MoveAsideResult {
    std::filesystem::path movedTo;  // empty when the move failed
    std::string error;              // why it failed
};

MoveAsideResult moveAside(const std::filesystem::path& path, std::string_view suffix,
                          std::chrono::system_clock::time_point when);

}  // namespace engine
