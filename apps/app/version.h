#pragma once
// The game's version, from the build's project version ("1.0.0"): printed by
// --version, written as the log's first line and shown in a corner of the menu
// (through engine::Application::version). QuorviSDK logs its own version line.

#include <string>

namespace boomtown {

std::string gameVersion();

}  // namespace boomtown
