#include "game/construction/buildings_file.h"

#include <algorithm>
#include <chrono>
#include <string_view>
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
    // An empty keptAs means the rename failed, so the unusable file still has its name and a save
    // would overwrite it.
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

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is one the file named `file` is kept aside under:
// "<file>.<YYYYmmdd-HHMMSS>[-n].corrupt".
bool isKeptName(std::string_view name, std::string_view file) {
    constexpr std::string_view kSuffix = ".corrupt";
    if (name.size() < file.size() + 1 + kSuffix.size() || name.substr(0, file.size()) != file ||
        name[file.size()] != '.' || name.substr(name.size() - kSuffix.size()) != kSuffix) {
        return false;
    }
    const std::string_view stamp =
        name.substr(file.size() + 1, name.size() - file.size() - 1 - kSuffix.size());
    if (stamp.size() < 15 || !allDigits(stamp.substr(0, 8)) || stamp[8] != '-' ||
        !allDigits(stamp.substr(9, 6))) {
        return false;
    }
    return stamp.size() == 15 || (stamp[15] == '-' && allDigits(stamp.substr(16)));
}

// The earliest file kept aside beside `path` whose content is `text` (a hard link to
// `path`, or a copy of the same bytes); empty when there is none.
fs::path keptBefore(const fs::path& path, std::string_view text) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string file = path.filename().string();
    std::vector<fs::path> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isKeptName(it->path().filename().string(), file)) names.push_back(it->path());
    }
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
        fs::path kept = path;
        kept.replace_filename(name.filename());
        std::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(kept, error))) continue;
        if (fs::equivalent(kept, path, error)) return kept;
        if (fs::file_size(kept, error) != text.size() || error) continue;
        const engine::RegularFileRead read = engine::readRegularFile(kept, maxBuildingsFileBytes);
        if (read.ok() && read.text == text) return kept;
    }
    return {};
}

// Keeps the file as it is under a .corrupt name before the next save leaves the refused
// records out of it, with one error line per record; false when no copy could be made
// (the file must then not be saved over). A file already kept with this very content
// (the same unchanged file loaded again before a save) is not kept a second time.
bool keepRefusedRecords(const fs::path& path, std::string_view text,
                        const std::vector<std::string>& refused, engine::Log& log) {
    engine::AsideResult kept{keptBefore(path, text), {}};
    if (kept.keptAs.empty())
        kept = engine::copyAside(path, ".corrupt", std::chrono::system_clock::now());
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
    if (!parsed.list) return setAside(path, parsed.error, log);
    BuildingsLoad result;
    result.status = BuildingsLoad::Status::Loaded;
    result.list = std::move(*parsed.list);
    if (!parsed.skipped.empty())
        result.keepFile = !keepRefusedRecords(path, read.text, parsed.skipped, log);
    return result;
}

std::optional<std::string> saveBuildingsFile(const fs::path& path, const BuildingDataList& list) {
    return engine::writeFileAtomically(path, formatBuildings(list));
}
