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

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "apps/app/script.h"

namespace engine {
class Engine;
}

namespace boomtown {

class ScriptRunner {
  public:
    enum class State { Running, Finished, Quit, Failed };
    // Clicks a button by its object's name through the interface's event system;
    // returns "" on success or why it could not.
    using TapFunction = std::function<std::string(engine::Engine&, std::string_view)>;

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
    std::size_t logMark_ = 0;
    // Progress of the current frame-consuming command.
    bool inProgress_ = false;
    long long framesLeft_ = 0;
    double secondsUntil_ = 0;
    int pendingRelease_ = 0;  // press/click: release after one frame
};

}  // namespace boomtown
