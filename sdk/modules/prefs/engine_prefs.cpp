/*
 * Serves prefs lookups by container name, creating a container the first time its name is asked
 * for and finding it in containers_ afterwards. The calls that take only a key go through the same
 * lookup with the default container's name, so they share its cached contents with operator[].
 */
#include "sdk/modules/prefs/engine_prefs.h"

namespace vendrik::QuorviGames::EngineModules {

EnginePrefs::EnginePrefs(Host::IHost& host) : EnginePrefs(host.Preferences(), host.Log()) {}

EnginePrefs::EnginePrefs(const Host::IPreferences& store, Host::IHostLog& log)
    : store_(store), log_(log) {}

const EnginePrefsContainer& EnginePrefs::Container(std::string_view containerKey) const {
    auto found = containers_.find(containerKey);
    if (found == containers_.end()) {
        // The map holds each container by pointer and no entry is erased here, so a returned
        // reference stays valid while this object lives, even as more names are added.
        found =
            containers_
                .emplace(std::string(containerKey), std::make_unique<EnginePrefsContainer>(
                                                        std::string(containerKey), store_, log_))
                .first;
    }
    return *found->second;
}

const Interfaces::IPrefsContainer& EnginePrefs::operator[](std::string_view containerKey) const {
    return Container(containerKey);
}

bool EnginePrefs::HasKey(std::string_view key) const {
    return Container(defaultContainer).HasKey(key);
}

std::optional<std::string> EnginePrefs::SavedJson(std::string_view key) const {
    return Container(defaultContainer).SavedJson(key);
}

// Names the default container because HasKey and SavedJson above read from that one.
void EnginePrefs::ReportUnreadable(std::string_view key, std::string_view problem) const {
    EnginePrefsContainer::WarnUnreadable(log_, defaultContainer, key, problem);
}

}  // namespace vendrik::QuorviGames::EngineModules
