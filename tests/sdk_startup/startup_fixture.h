#pragma once
// A headless engine with the shipped resources (plus, optionally, a folder of extra
// resources), the shipped settings, and a recorder of the SDK's log records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap_factory.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/ievent_aggregator.h"

namespace startup_test {

using namespace vendrik::QuorviGames;

inline engine::EngineOptions HeadlessOptions(const std::filesystem::path& extraResources = {}) {
    engine::EngineOptions options;
    options.echoLog = false;
    options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
    if (!extraResources.empty())
        options.resourceRoots.insert(options.resourceRoots.begin(), extraResources);
    return options;
}

// "Message BootstrapFactory: text" for every log record on the bus.
class LogRecorder : public CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
  public:
    explicit LogRecorder(CoreInterfaces::IEventAggregator& bus) : bus_(bus) {
        bus.Subscribe<CoreModules::LoggerSharedEvent>(*this);
    }
    ~LogRecorder() override { bus_.Unsubscribe<CoreModules::LoggerSharedEvent>(*this); }
    void OnEvent(CoreModules::LoggerSharedEvent record) override {
        lines.push_back(ToString(record.eventType) + " " + record.sourceName + ": " +
                        record.message);
    }
    std::vector<std::string> lines;

  private:
    CoreInterfaces::IEventAggregator& bus_;
};

// A folder of resources that lives as long as the object.
class ResourceFolder {
  public:
    explicit ResourceFolder(const std::string& name)
        // The process id keeps apart the folders of tests that ctest runs side by side:
        // their fixtures may well sit at the same address in each process.
        : root_(std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(root_);
    }
    ~ResourceFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& resourcePath, const std::string& json) const {
        const std::filesystem::path file = root_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

class StartupTest : public testing::Test {
  protected:
    StartupTest()
        : extra("sdk-startup-resources"),
          engine(HeadlessOptions(extra.Root())),
          bootstrapSettings(
              CoreModules::BootstrapSettings::Load(quorvi_host::hostOf(engine).Resources())) {}

    // A factory for a profile that holds `fields`.
    std::unique_ptr<FactoryModules::BootstrapFactory> MakeFactory(
        CoreModules::PlatformMapping::Fields fields) {
        const CoreModules::PlatformMapping mapping(std::move(fields));
        return std::make_unique<FactoryModules::BootstrapFactory>(
            quorvi_host::hostOf(engine), mapping, bootstrapSettings.RuntimeAssets(),
            CoreModules::RuntimeSettings::Load(quorvi_host::hostOf(engine).Resources()),
            [&] { return adnetwork::DesktopNetwork::fromResources(engine); });
    }

    // Written to by a test before it makes its factory; searched before the shipped ones.
    ResourceFolder extra;
    engine::Engine engine;
    CoreModules::BootstrapSettings bootstrapSettings;
};

}  // namespace startup_test
