/*
 * Decodes saved values in two stages: the constructor parses the whole entry into a dictionary,
 * and SavedJson undoes the Base64 of one member when asked. A damaged member therefore costs a
 * warning only when it is read, and its neighbours stay readable.
 */
#include "sdk/modules/prefs/engine_prefs_container.h"

#include "foundation/log_text.h"
#include "sdk/modules/prefs/serialization_tools.h"

namespace vendrik::QuorviGames::EngineModules {

using CommonModules::DictionaryExtensions;
using CommonModules::PrefsDictionary;
using CommonModules::SerializationTools;

EnginePrefsContainer::EnginePrefsContainer(std::string containerName,
                                           const Host::IPreferences& store, Host::IHostLog& log)
    : containerName_(std::move(containerName)), log_(log) {
    // Uses the member containerName_, as the parameter was already moved from in the initializer
    // list.
    dictionary_ =
        SerializationTools::DecodeJSON<PrefsDictionary>(store.GetString(containerName_, ""), log_);
}

bool EnginePrefsContainer::HasKey(std::string_view key) const {
    return dictionary_.find(key) != dictionary_.end();
}

std::optional<std::string> EnginePrefsContainer::SavedJson(std::string_view key) const {
    // A missing key returns before the warning, so only a value that is present but undecodable is
    // logged.
    if (!HasKey(key)) return std::nullopt;
    // A member that is not a string arrives as its JSON text, so the number 30 is decoded as the
    // text 30.
    std::optional<std::string> json =
        SerializationTools::DecodeBase64(DictionaryExtensions::GetString(dictionary_, key, ""));
    if (!json) WarnUnreadable(log_, containerName_, key, "not valid Base64");
    return json;
}

void EnginePrefsContainer::ReportUnreadable(std::string_view key, std::string_view problem) const {
    WarnUnreadable(log_, containerName_, key, problem);
}

// Static, so that EnginePrefs can write the same line without looking up a container.
void EnginePrefsContainer::WarnUnreadable(Host::IHostLog& log, std::string_view container,
                                          std::string_view key, std::string_view problem) {
    log.Write(Host::LogSeverity::Warning,
              "EnginePrefs: the value saved under " + foundation::logQuoted(key) + " in " +
                  foundation::logQuoted(container) + " cannot be read (" + std::string(problem) +
                  "); the default value is used.");
}

}  // namespace vendrik::QuorviGames::EngineModules
