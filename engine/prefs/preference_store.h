#pragma once
// Preference store: typed keys (32-bit integer, 32-bit float, text), persistent
// across runs in one file of the data directory.
//
// Changes are kept in memory and written by save(); the engine calls save() at the
// end of every frame in which something changed, and on quit. Writing is atomic
// (temporary file, flush, fsync, rename, fsync of the folder), so a crash at any
// moment leaves either the previous or the new content on disk, never a broken file.
// A store file that cannot be read (or is not a regular file) is moved aside under a
// timestamped ".corrupt" name, a warning line names both paths, and the store starts
// empty. A readable file with some unreadable entries (a wrong shape, an unknown type,
// a number out of range) keeps the others: the file as it was is copied aside under
// the same kind of name, each dropped entry gets a warning line naming the key and
// the copy, and the next save writes the entries that were kept.
//
// Reading a key with the wrong type returns the caller's default, as if absent.
//
// A file that cannot be read and cannot be moved aside either is never written over:
// the store then runs from memory and every save() fails with an error line.
// Consecutive failed saves with the same cause log their error line once.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/preference_codec.h"

namespace engine {

class Log;

class PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // A store that lives in memory only (tests, and runs without a data directory).
    explicit PreferenceStore(Log& log);
    // A store backed by `file`, loaded at once.
    PreferenceStore(Log& log, std::filesystem::path file);

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<Value> get(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // True when something changed since the last save.
    bool dirty() const { return dirty_; }
    // Writes the store if it changed; returns false (with an error line) when the
    // write failed, in which case the store stays dirty and the old file stays intact.
    bool save();

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, Value, std::less<>>& entries() const { return entries_; }

  private:
    void load();
    void setAside(const std::string& reason);
    void dropUnreadableEntries(const std::vector<DroppedPreference>& dropped);
    void set(std::string_view key, Value value);
    bool failSave(const std::string& reason);

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside, so saving would replace it.
    bool keepUnreadableFile_ = false;
    // The cause of the last failed save, so that a save retried every frame logs once.
    std::string lastSaveError_;
};

}  // namespace engine
