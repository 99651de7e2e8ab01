#pragma once
// The prefs module backed by the host's preference store. It owns named containers
// (EnginePrefsContainer), each made and read on first use and then kept for the run;
// HasKey and GetObject go to the default container "json-data".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/host/host.h"
#include "sdk/modules/prefs/engine_prefs_container.h"

namespace vendrik::QuorviGames::EngineModules {

class EnginePrefs final : public Interfaces::IPrefs {
  public:
    static constexpr std::string_view defaultContainer = "json-data";

    explicit EnginePrefs(Host::IHost& host);
    EnginePrefs(const Host::IPreferences& store, Host::IHostLog& log);

    // The container of that name, made (and its entry read) on first use.
    const Interfaces::IPrefsContainer& operator[](std::string_view containerKey) const;

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> SavedJson(std::string_view key) const override;

  protected:
    void ReportUnreadable(std::string_view key, std::string_view problem) const override;

  private:
    const EnginePrefsContainer& Container(std::string_view containerKey) const;

    const Host::IPreferences& store_;
    Host::IHostLog& log_;
    // Made lazily by the const lookups: reading a container does not change the module.
    mutable std::map<std::string, std::unique_ptr<EnginePrefsContainer>, std::less<>> containers_;
};

}  // namespace vendrik::QuorviGames::EngineModules
