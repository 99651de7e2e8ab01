#pragma once
// An engine log that keeps its lines for the test instead of echoing them; it converts
// to the SDK's host log over itself, so SDK code can write to it.

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kits/quorvi_host/engine_adapters.h"

namespace sdk_settings_test {

class QuietLog : public engine::Log {
  public:
    QuietLog() { setEcho(false); }

    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    // Every line written so far.
    std::vector<engine::LogLine> Lines() const { return since(0); }

    operator vendrik::QuorviGames::Host::IHostLog&() { return hostLog_; }

  private:
    quorvi_host::EngineLog hostLog_{*this};
};

}  // namespace sdk_settings_test
