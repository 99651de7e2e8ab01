#pragma once
// Options for a headless engine whose log lines stay out of the test output.

#include <filesystem>
#include <vector>

#include "engine/scene/engine.h"

namespace sdk_settings_test {

inline engine::EngineOptions QuietEngineOptions(bool editor = false,
                                                std::vector<std::filesystem::path> roots = {}) {
    engine::EngineOptions options;
    options.echoLog = false;
    options.editor = editor;
    options.resourceRoots = std::move(roots);
    return options;
}

}  // namespace sdk_settings_test
