#pragma once
// Command-line options of the boomtown executable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace boomtown {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    // A resources folder searched before the usual ones: a file there replaces the
    // shipped one of the same resource path (e.g. AdNetwork/TestNetwork.json).
    std::optional<std::filesystem::path> resources;
    bool editor = false;
    std::optional<std::string> scene;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;  // --size was given
    // Phone mode: the engine reports Android, the mouse is one finger, the cursor
    // stays visible, and the screen defaults to a portrait 540x960.
    bool phone = false;
    bool help = false;
    bool version = false;  // --version: print the version and stop
    // --verbose: every log line on the terminal (a windowed run otherwise shows errors
    // only and writes every line to its run log).
    bool verbose = false;
};

struct ParseResult {
    std::optional<Options> options;  // empty on a bad option
    std::string error;               // what was wrong
};

ParseResult parseOptions(const std::vector<std::string>& arguments);
// The usage text listing every option.
std::string usage();

// The default per-user data directory: $XDG_DATA_HOME/boomtown, else
// ~/.local/share/boomtown; empty when neither variable is set (the caller asks for
// --data-dir instead of writing into the current folder).
std::optional<std::filesystem::path> defaultDataDirectory();

// The longest data directory path (in bytes) whose files' temporary and kept-aside
// names still fit the system's path limit.
inline constexpr std::size_t maxDataDirectoryBytes = 4095 - 1 - 64;

// Why `directory` (absolute) cannot serve as the data directory, or empty.
std::string dataDirectoryProblem(const std::filesystem::path& directory);

}  // namespace boomtown
