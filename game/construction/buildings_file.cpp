#include "game/construction/buildings_file.h"

#include <chrono>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/read_regular_file.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/move_aside.h"

namespace {

namespace fs = std::filesystem;

BuildingsLoad setAside(const fs::path& path, const std::string& reason, engine::Log& log) {
    BuildingsLoad result;
    const engine::AsideResult moved =
        engine::moveAside(path, ".corrupt", std::chrono::system_clock::now());
    if (moved.keptAs.empty()) {
        log.error("The layout file " + path.string() + " is unusable (" + reason +
                  ") and cannot be moved aside (" + moved.error +
                  "); it is left untouched and the town will not be saved.");
        result.status = BuildingsLoad::Status::Blocked;
        return result;
    }
    log.warning("The layout file " + path.string() + " is unusable (" + reason + "); kept it as " +
                moved.keptAs.string() + " and started an empty town.");
    result.status = BuildingsLoad::Status::SetAside;
    return result;
}

// Keeps the file as it is under a .corrupt name before the next save leaves the refused
// records out of it, with one error line per record; false when no copy could be made
// (the file must then not be saved over).
bool keepRefusedRecords(const fs::path& path, const std::vector<std::string>& refused,
                        engine::Log& log) {
    const engine::AsideResult kept =
        engine::copyAside(path, ".corrupt", std::chrono::system_clock::now());
    const std::string outcome =
        kept.keptAs.empty() ? "; the file cannot be copied aside (" + kept.error +
                                  ") and the town will not be saved over it."
                            : "; the file as it was is kept as " + kept.keptAs.string() + ".";
    for (const std::string& record : refused) {
        log.error("The layout file " + path.string() + ": the " + record +
                  " has numbers that are not finite and is left out" + outcome);
    }
    return !kept.keptAs.empty();
}

}  // namespace

BuildingsLoad loadBuildingsFile(const fs::path& path, engine::Log& log) {
    engine::removeStaleTemporaries(path);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return {};

    engine::RegularFileRead read = engine::readRegularFile(path, maxBuildingsFileBytes);
    if (read.denied()) {
        log.error("The layout file " + path.string() + " " + read.problemText() +
                  "; it is left in place untouched and the town will not be saved over it.");
        BuildingsLoad result;
        result.status = BuildingsLoad::Status::Blocked;
        return result;
    }
    if (!read.ok()) return setAside(path, "it " + read.problemText(), log);
    BuildingsParse parsed = parseBuildings(read.text);
    read.text = std::string();
    if (!parsed.list) return setAside(path, parsed.error, log);
    BuildingsLoad result;
    result.status = BuildingsLoad::Status::Loaded;
    result.list = std::move(*parsed.list);
    if (!parsed.skipped.empty()) result.keepFile = !keepRefusedRecords(path, parsed.skipped, log);
    return result;
}

std::optional<std::string> saveBuildingsFile(const fs::path& path, const BuildingDataList& list) {
    return engine::writeFileAtomically(path, formatBuildings(list));
}
