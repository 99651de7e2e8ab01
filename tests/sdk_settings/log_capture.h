#pragma once
// An engine log that keeps its lines for the test instead of echoing them.

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace sdk_settings_test {

class QuietLog : public engine::Log {
  public:
    QuietLog() { setEcho(false); }

    // Every line written so far.
    std::vector<engine::LogLine> Lines() const { return since(0); }
};

}  // namespace sdk_settings_test
