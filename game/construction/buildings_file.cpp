/*
 * Loads and saves the layout file in a way that keeps old contents when something fails. Loading
 * checks that the file is there, reads it whole, parses it and returns a status with the layout. A
 * failure in reading or parsing goes through setAside(), whose status tells the caller whether it
 * may save later.
 */
#include "game/construction/buildings_file.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/move_aside.h"

namespace {

namespace fs = std::filesystem;

// The file's whole text, or an error text.
bool readWhole(const fs::path& path, std::string& text, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A folder or a device is refused before it is opened. An empty file is no error here: it
    // gives an empty text, which parseBuildings() then turns down.
    if (!fs::is_regular_file(status)) {
        error = fs::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "it cannot be read";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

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

}  // namespace

BuildingsLoad loadBuildingsFile(const fs::path& path, engine::Log& log) {
    engine::removeStaleTemporaries(path);
    std::error_code ec;
    // Tests the link itself, not its target: a link that points nowhere counts as present, fails
    // in readWhole() and is set aside. A missing file returns the default status, Missing.
    if (!fs::exists(fs::symlink_status(path, ec))) return {};

    std::string text;
    std::string error;
    if (!readWhole(path, text, error)) return setAside(path, error, log);
    BuildingsParse parsed = parseBuildings(text);
    if (!parsed.list) return setAside(path, parsed.error, log);
    for (const std::string& skipped : parsed.skipped) {
        log.warning("The layout file " + path.string() + ": skipped the " + skipped +
                    ", whose numbers are not finite.");
    }
    BuildingsLoad result;
    result.status = BuildingsLoad::Status::Loaded;
    result.list = std::move(*parsed.list);
    return result;
}

std::optional<std::string> saveBuildingsFile(const fs::path& path, const BuildingDataList& list) {
    return engine::writeFileAtomically(path, formatBuildings(list));
}
