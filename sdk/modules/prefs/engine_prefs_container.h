#pragma once
// One prefs container: the preference store's text entry named after the container,
// holding a JSON object whose members are Base64 of UTF-8 JSON texts:
//
//     json-data = {"Unknown-language-current": "MzA="}      ("30", the number of Russian)
//
// The entry is read and decoded once, when the container is made; later changes to the
// preference store are not seen. An absent, empty, null or unreadable entry gives an
// empty container (only unreadable text writes a log line, see SerializationTools).
//
// A member that is not valid Base64, or whose text is not JSON of the type asked for,
// reads as the caller's default and writes one warning line to the host's log.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/host/host_log.h"
#include "sdk/host/preferences.h"
#include "sdk/modules/prefs/dictionary_extensions.h"

namespace vendrik::QuorviGames::EngineModules {

class EnginePrefsContainer final : public Interfaces::IPrefsContainer {
  public:
    EnginePrefsContainer(std::string containerName, const Host::IPreferences& store,
                         Host::IHostLog& log);

    const std::string& ContainerName() const { return containerName_; }

    bool HasKey(std::string_view key) const override;
    // The decoded JSON text under `key`; nothing when the key is missing or its value
    // is not valid Base64 (after the warning line).
    std::optional<std::string> SavedJson(std::string_view key) const override;

    // The warning for a value under `key` of `container` that cannot be read.
    static void WarnUnreadable(Host::IHostLog& log, std::string_view container,
                               std::string_view key, std::string_view problem);

  protected:
    void ReportUnreadable(std::string_view key, std::string_view problem) const override;

  private:
    std::string containerName_;
    CommonModules::PrefsDictionary dictionary_;
    Host::IHostLog& log_;
};

}  // namespace vendrik::QuorviGames::EngineModules
