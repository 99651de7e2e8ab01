/*
 * Decodes one container's saved JSON object into a dictionary at construction and answers key
 * lookups from that copy. A lookup undoes one more layer: the dictionary member is Base64, and
 * SavedJson returns the JSON text inside it without parsing it. Values that cannot be read are
 * reported through one shared log message.
 */
#include "sdk/modules/prefs/engine_prefs_container.h"

#include "engine/core/log.h"
#include "engine/core/log_text.h"
#include "engine/prefs/preference_store.h"
#include "sdk/modules/prefs/serialization_tools.h"

namespace vendrik::QuorviGames::EngineModules {

using CommonModules::DictionaryExtensions;
using CommonModules::PrefsDictionary;
using CommonModules::SerializationTools;

EnginePrefsContainer::EnginePrefsContainer(std::string containerName,
                                           const engine::PreferenceStore& store, engine::Log& log)
    : containerName_(std::move(containerName)), log_(log) {
    // Uses the member containerName_, because the parameter of nearly the same name has already
    // been moved from.
    dictionary_ =
        SerializationTools::DecodeJSON<PrefsDictionary>(store.getString(containerName_, ""), log_);
}

bool EnginePrefsContainer::HasKey(std::string_view key) const {
    return dictionary_.find(key) != dictionary_.end();
}

std::optional<std::string> EnginePrefsContainer::SavedJson(std::string_view key) const {
    // A missing key returns here without a log line; only a key that is present but fails to
    // decode is reported below.
    if (!HasKey(key)) return std::nullopt;
    std::optional<std::string> json =
        SerializationTools::DecodeBase64(DictionaryExtensions::GetString(dictionary_, key, ""));
    if (!json) WarnUnreadable(log_, containerName_, key, "not valid Base64");
    return json;
}

void EnginePrefsContainer::ReportUnreadable(std::string_view key, std::string_view problem) const {
    WarnUnreadable(log_, containerName_, key, problem);
}

void EnginePrefsContainer::WarnUnreadable(engine::Log& log, std::string_view container,
                                          std::string_view key, std::string_view problem) {
    log.warning("EnginePrefs: the value saved under " + engine::logQuoted(key) + " in " +
                engine::logQuoted(container) + " cannot be read (" + std::string(problem) +
                "); the default value is used.");
}

}  // namespace vendrik::QuorviGames::EngineModules
