#pragma once
// The boomtown executable's whole run: options, data directory, engine, scenes, the
// SDK start-up, an optional script, and the exit code.
//
// Exit codes: 0 on a normal end, 1 when a script expectation failed, 2 on a bad
// option or a script error.

#include <string>
#include <vector>

namespace boomtown {

int runBoomtown(const std::vector<std::string>& arguments);

}  // namespace boomtown
