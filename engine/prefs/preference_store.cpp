/*
 * Holds typed preferences in memory, loads them from a file on construction and writes them back
 * as a whole in save. A file that cannot be read is moved aside and the store starts empty; when
 * only some entries are bad, the file is copied aside and the others are kept. Changes set dirty_,
 * which save tests first and clears once the write has succeeded. keepUnreadableFile_ records that
 * a bad file could not be preserved under another name, and makes save refuse to replace it.
 */
#include "engine/prefs/preference_store.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/log_text.h"
#include "engine/core/read_regular_file.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/move_aside.h"
#include "engine/prefs/preference_codec.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool sameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    const auto* floatA = std::get_if<float>(&a);
    const auto* floatB = std::get_if<float>(&b);
    if (floatA && floatB) {
        // Bitwise, so that -0.0 replaces 0.0 and a NaN is not stored again and again.
        return std::memcmp(floatA, floatB, sizeof(float)) == 0;
    }
    // Variants holding different types are unequal, so replacing the integer 1 with the float 1.0
    // counts as a change.
    return a == b;
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

PreferenceStore::PreferenceStore(Log& log, std::filesystem::path file)
    : log_(log), file_(std::move(file)) {
    load();
}

void PreferenceStore::load() {
    if (file_.empty()) {
        return;
    }
    // Runs before the check for a missing file, so leftovers go even when the preference file
    // itself does not exist.
    removeStaleTemporaries(file_);
    std::error_code ec;
    const auto status = fs::status(file_, ec);
    // A missing file is a normal start with no entries and no warning. Other status failures go on
    // to the read, which reports the problem.
    if (status.type() == fs::file_type::not_found) {
        return;
    }
    // Not a FIFO (it would block the start-up) nor a device (it might never end).
    const RegularFileRead read = readRegularFile(file_);
    if (!read.ok()) {
        setAside("it " + read.problemText());
        return;
    }
    try {
        auto decoded = decodePreferences(read.text);
        if (!decoded.error.empty()) {
            setAside(decoded.error);
            return;
        }
        entries_ = std::move(decoded.entries);
        if (!decoded.dropped.empty()) {
            dropUnreadableEntries(decoded.dropped);
        }
    } catch (const std::exception& error) {
        // The exception may come after entries_ was filled, while the dropped entries were being
        // handled; setAside clears them again.
        setAside(error.what());
    }
}

void PreferenceStore::dropUnreadableEntries(const std::vector<DroppedPreference>& dropped) {
    // The file stays in place until the next save replaces it with the readable
    // entries, so a crash before then loses nothing; the copy keeps it as it was.
    const auto kept = copyAside(file_, ".corrupt", std::chrono::system_clock::now());
    std::string outcome;
    if (kept.keptAs.empty()) {
        keepUnreadableFile_ = true;
        outcome =
            "; the file cannot be copied aside (" + kept.error + ") and will not be saved over";
    } else {
        // Marks the store as changed, so that the next save rewrites the file without the dropped
        // entries even if no preference is set before then.
        dirty_ = true;
        outcome = "; the file as it was is kept as " + kept.keptAs.string();
    }
    for (const auto& entry : dropped) {
        log_.warning("The preference " + logQuoted(entry.key) + " in " + file_.string() +
                     " cannot be read (" + entry.problem + ") and is dropped" + outcome + ".");
    }
}

void PreferenceStore::setAside(const std::string& reason) {
    entries_.clear();
    const auto moved = moveAside(file_, ".corrupt", std::chrono::system_clock::now());
    if (moved.keptAs.empty()) {
        // The file still sits at its own path, so this flag is what keeps a later save from
        // overwriting it.
        keepUnreadableFile_ = true;
        log_.warning("The preference file " + file_.string() + " cannot be read (" + reason +
                     ") and cannot be moved aside (" + moved.error +
                     "); preferences start empty and will not be saved over it.");
        return;
    }
    log_.warning("The preference file " + file_.string() + " cannot be read (" + reason +
                 "); it was moved to " + moved.keptAs.string() + " and preferences start empty.");
}

// The getters do not convert between types: with the float 2.5 stored under a key, getInt with a
// default of 7 returns 7, just as for a missing key. The stored value stays as it is.
std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::string(defaultValue);
    }
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

std::optional<PreferenceStore::Value> PreferenceStore::get(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Inserts the key or replaces its value, whatever type was held before. Storing an equal value
// returns before dirty_ is set, so setting the same preference repeatedly does not cause a file
// write.
void PreferenceStore::set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (sameValue(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting a missing key leaves dirty_ alone, so it causes no write.
    if (it != entries_.end()) {
        entries_.erase(it);
        dirty_ = true;
    }
}

void PreferenceStore::deleteAll() {
    if (!entries_.empty()) {
        entries_.clear();
        dirty_ = true;
    }
}

bool PreferenceStore::save() {
    if (!dirty_) {
        return true;
    }
    // A store without a file lives in memory only, and saving it counts as a success.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // Reached only with unsaved changes; while nothing has changed, save returns true above even
    // if this flag is set.
    if (keepUnreadableFile_) {
        return failSave("the unreadable file there could not be moved aside and is kept");
    }
    // Encoding and writing may also throw; both ways of failing end in failSave and leave dirty_
    // set, so the next save tries again.
    try {
        if (auto error = writeFileAtomically(file_, encodePreferences(entries_))) {
            return failSave(*error);
        }
    } catch (const std::exception& error) {
        return failSave(error.what());
    }
    dirty_ = false;
    // Forgetting the last error lets the same failure be logged again if it returns after a
    // successful save.
    lastSaveError_.clear();
    return true;
}

// Logs a reason only when it differs from the last one logged, so a save repeated against a full
// disk gives one error line as long as the text stays the same. Returns false so that save can
// pass it straight on.
bool PreferenceStore::failSave(const std::string& reason) {
    if (reason != lastSaveError_) {
        lastSaveError_ = reason;
        log_.error("Cannot save preferences to " + file_.string() + " (" + reason + ").");
    }
    return false;
}

}  // namespace engine
