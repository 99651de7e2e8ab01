#pragma once
// Who may include whom, as a rule over repository-relative paths, and a checker that
// reads every #include of the project's layers and names each forbidden one.
//
//   apps/   -> game/, kits/, sdk/, engine/, foundation/
//   game/   -> kits/, sdk/, engine/, foundation/
//   sdk/    -> foundation/ and the ad-network kit's interface only (the headers
//              directly in kits/adnetwork/); never engine/: the SDK runs on its host
//              interfaces. sdk/core never includes sdk/bootstrap; sdk/host (the host
//              interfaces) includes only itself and foundation/; sdk/samples (games
//              of their own) may use the installed test network too
//   kits/quorvi_host -> engine/, foundation/ and the SDK's host interfaces (sdk/host/)
//   kits/K  -> engine/, foundation/ (and its own folder)
//   engine/backends -> engine/, foundation/
//   engine/ core    -> engine/ core and foundation/ only (no back-end); inside it the
//              sequencer (time) does not reach the Engine, the scene layer not the
//              audio module, physics not rendering
//   foundation/ -> foundation/ only
//
// Only includes of project paths (engine/, sdk/, kits/, game/, apps/, foundation/) are
// judged; system and library headers are not.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layering {

// The folders whose sources are checked.
inline const std::vector<std::string> kCheckedFolders = {"engine", "sdk",  "kits",
                                                         "game",   "apps", "foundation"};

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
