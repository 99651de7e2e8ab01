#pragma once
// Three host interfaces over single engine parts, for code that has the part but no
// engine (tests of one SDK module, tools): EngineHost uses the same three.
//
//   quorvi_host::EngineResources resources(engine::Resources(roots));
//   auto style = ElementStyle::Load(resources, "QuorviSDK/Styles/ShadowStyle");
//
// Each keeps a reference to its part, which must outlive it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resources.h"
#include "sdk/host/host_log.h"
#include "sdk/host/preferences.h"
#include "sdk/host/resources.h"

namespace quorvi_host {

// The engine's resources (its ResourceError is the host's: foundation's).
class EngineResources final : public vendrik::QuorviGames::Host::IResources {
  public:
    explicit EngineResources(const engine::Resources& resources) : resources_(resources) {}
    nlohmann::json LoadJson(std::string_view resourcePath) const override;
    std::string LoadText(std::string_view resourcePath, std::string_view extension) const override;
    bool Exists(std::string_view resourcePath, std::string_view extension) const override;
    std::vector<std::string> List(std::string_view folder) const override;

  private:
    const engine::Resources& resources_;
};

// The engine log: each line written unchanged with its severity.
class EngineLog final : public vendrik::QuorviGames::Host::IHostLog {
  public:
    explicit EngineLog(engine::Log& log) : log_(log) {}
    void Write(vendrik::QuorviGames::Host::LogSeverity severity, std::string_view line) override;

  private:
    engine::Log& log_;
};

// The engine's preference store, read only.
class EnginePreferences final : public vendrik::QuorviGames::Host::IPreferences {
  public:
    explicit EnginePreferences(const engine::PreferenceStore& store) : store_(store) {}
    bool HasKey(std::string_view key) const override { return store_.hasKey(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return store_.getString(key, defaultValue);
    }

  private:
    const engine::PreferenceStore& store_;
};

}  // namespace quorvi_host
