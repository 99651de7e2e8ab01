#pragma once
// Who may include whom, as a rule over repository-relative paths, and a checker that
// reads every #include of the project's layers and names each forbidden one.
//
//   apps/   -> game/, kits/, sdk/, engine/
//   game/   -> kits/, sdk/, engine/
//   sdk/    -> engine/ and the ad-network kit's interface only (the headers directly
//              in kits/adnetwork/); sdk/core never
//              includes sdk/bootstrap
//   kits/K  -> engine/ (and its own folder)
//   engine/backends -> engine/
//   engine/ core    -> engine/ core only (no back-end); inside it the sequencer
//              (time) does not reach the Engine, the scene layer not the audio
//              module, physics not rendering
//
// Only includes of project paths (engine/, sdk/, kits/, game/, apps/) are judged;
// system and library headers are not.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layering {

// The folders whose sources are checked.
inline const std::vector<std::string> kCheckedFolders = {"engine", "sdk", "kits", "game", "apps"};

// Why `includingFile` may not include `includedPath` (both relative to the
// repository root, '/'-separated), or nothing when it may.
std::optional<std::string> forbiddenReason(const std::string& includingFile,
                                           const std::string& includedPath);

struct Violation {
    std::string file;  // relative to the root
    int line = 0;
    std::string included;
    std::string reason;
    // "file:line: includes "x": reason"
    std::string describe() const;
};

// Every forbidden include in the C++ sources and headers under the checked folders
// of `root`, in path and line order.
std::vector<Violation> findViolations(const std::filesystem::path& root);

// Include cycles between the files of one folder of `root` (for example "game"). A
// header and its source are one unit, named by their relative path without the
// extension ("game/destruction/level_builder"): a.cpp including b.h while b.cpp
// includes a.h is a cycle, although neither header includes the other. Each cycle is
// the units of one strongly connected part of the include graph, sorted; the cycles
// come in the order of their first unit.
std::vector<std::vector<std::string>> findUnitCycles(const std::filesystem::path& root,
                                                     const std::string& folder);

}  // namespace layering
