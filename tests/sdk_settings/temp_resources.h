/*
 * Gives a test a private folder on disk to fill with JSON assets and read back through the host's
 * resource interface. Construction makes an empty folder named from the process id and a counter,
 * so test processes running side by side and several objects in one process do not collide.
 * Writing and removing turn a resource path into a ".json" file below that folder, and destruction
 * deletes the whole tree.
 */
#pragma once
// A resources folder of its own for one test, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "kits/quorvi_host/engine_adapters.h"

namespace sdk_settings_test {

class TempResources {
  public:
    TempResources() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("sdk_settings_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engineResources_ = engine::Resources({root_});
    }
    ~TempResources() { std::filesystem::remove_all(root_); }
    // A copy would share the folder, and the first of the two destroyed would delete it under the
    // other.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes `text` as the JSON asset at `resourcePath`.
    void Write(std::string_view resourcePath, std::string_view text) const {
        const auto file = root_ / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Remove(std::string_view resourcePath) const {
        std::filesystem::remove(root_ / (std::string(resourcePath) + ".json"));
    }

    const std::filesystem::path& Root() const { return root_; }
    // The folder as the SDK's host reads it.
    const quorvi_host::EngineResources& Resources() const { return hostResources_; }

  private:
    std::filesystem::path root_;
    engine::Resources engineResources_;
    // Has to stay declared after engineResources_, which it is built from, since members are
    // initialised in declaration order.
    quorvi_host::EngineResources hostResources_{engineResources_};
};

}  // namespace sdk_settings_test
