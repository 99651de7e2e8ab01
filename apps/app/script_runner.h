#pragma once
// Runs a Script against an engine, frame by frame.
//
//   ScriptRunner runner(script, engine);
//   while (runner.state() == ScriptRunner::State::Running) {
//       runner.beforeFrame();     // runs commands until one needs frames to pass
//       if (runner.state() != ScriptRunner::State::Running) break;
//       engine.step();
//   }
//
// A failed expectation (or a tap that finds no button) sets State::Failed with a
// message naming the file, the line, what was expected, and the recent log lines.

#include <string>

#include "apps/app/script.h"
#include "apps/app/script_verbs.h"

namespace engine {
class Engine;
}

namespace boomtown {

class ScriptRunner {
  public:
    enum class State { Running, Finished, Quit, Failed };
    using TapFunction = ScriptTap;

    ScriptRunner(Script script, engine::Engine& engine, TapFunction tap = {});

    // Executes commands until one needs at least one frame to run, the script ends,
    // or an expectation fails.
    void beforeFrame();
    State state() const { return state_; }
    const std::string& failure() const { return failure_; }

  private:
    bool execute(const ScriptCommand& command);  // false: needs frames (stay on it)
    void fail(const ScriptCommand& command, const std::string& message);

    Script script_;
    engine::Engine& engine_;
    TapFunction tap_;
    std::size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    ScriptProgress progress_;
};

}  // namespace boomtown
