#pragma once
// Reading and writing the layout file as a whole.
//
// Saving never leaves a half-written or empty file behind: the text goes to a
// temporary file beside it, which is flushed to disk and renamed over the old one.
//
// Loading a file that cannot be read or is not a layout (not JSON, nested too deep,
// no `buildings` array, a record of the wrong type) keeps it: it is renamed aside to
// "<name>.<timestamp>.corrupt" (a free name, never an earlier file), one warning line
// names both files, and the caller starts with an empty layout; the next save writes a
// fresh file. A file over maxBuildingRecords records or maxBuildingsFileBytes bytes is unusable
// too (refused before it is built into the scene, read with bounded memory). A number
// beyond even a double's range (1e999) makes the text unreadable JSON: the same.
//
// A record whose numbers are not finite as 32-bit floats (1e39), or whose rotation has
// no length, is refused alone: one error line names the file and the record, and the
// file as it was is kept as "<name>.<timestamp>.corrupt" (a hard link or a copy) before
// anything is saved over it, so the next save, which leaves the record out, loses
// nothing. Loaded again unchanged before a save (the game started once more), the file
// is not kept a second time: an earlier kept file of the same content beside it (a hard
// link to it, or the same bytes) is named instead. Should no copy be possible, the rest
// loads but the caller must not save over the file (`keepFile`).
//
// A file this process may not read (permission denied) is someone's town all the
// same: one error line says why, the file stays in place untouched, and the caller
// must not save over it (`Blocked`).

#include <filesystem>
#include <optional>
#include <string>

#include "game/construction/building_data.h"

namespace engine {
class Log;
}

struct BuildingsLoad {
    enum class Status {
        Missing,   // no file of that name: nothing to load
        Loaded,    // `list` holds the layout
        SetAside,  // unusable; renamed aside, start empty
        Blocked    // unreadable for lack of permission, or unusable and could not be
                   // renamed aside: saving would destroy it
    };
    Status status = Status::Missing;
    BuildingDataList list;
    // Loaded, but records were refused and the file could not be copied aside: saving
    // would destroy them.
    bool keepFile = false;
};

BuildingsLoad loadBuildingsFile(const std::filesystem::path& path, engine::Log& log);

// Replaces the file with the layout; an error text on failure (the old file is then
// untouched).
std::optional<std::string> saveBuildingsFile(const std::filesystem::path& path,
                                             const BuildingDataList& list);
