/*
 * Works through the script's commands in order: beforeFrame calls execute, which lets the verb act
 * on the engine through a ScriptStep made for that one call, while progress_ carries waiting state
 * and the log mark from call to call. Failing, quitting or reaching the end leaves Running for
 * good.
 */
#include "apps/app/script_runner.h"

#include <sstream>

#include "engine/scene/engine.h"

namespace boomtown {

ScriptRunner::ScriptRunner(Script script, engine::Engine& engine, TapFunction tap)
    : script_(std::move(script)),
      engine_(engine),
      tap_(std::move(tap)),
      progress_{.logMark = engine.log().counter()} {}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    std::ostringstream out;
    out << script_.file.string() << ":" << command.line << ": " << message
        << "\nRecent log lines:\n";
    auto lines = engine_.log().recent();
    // Of 50 lines the last 20 are shown, from index 30; the size test keeps a shorter list from
    // wrapping below zero.
    std::size_t first = lines.size() > 20 ? lines.size() - 20 : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        out << "  [" << engine::severityName(lines[i].severity) << "] " << lines[i].text << "\n";
    }
    failure_ = out.str();
    state_ = State::Failed;
}

void ScriptRunner::beforeFrame() {
    while (state_ == State::Running) {
        if (next_ >= script_.commands.size()) {
            state_ = State::Finished;
            return;
        }
        if (!execute(script_.commands[next_])) return;  // frames must pass first
        // Leaves next_ on the command that failed or quit.
        if (state_ != State::Running) return;
        ++next_;
    }
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    ScriptStep step{engine_, tap_, progress_};
    const bool finished = c.verb->run(step, c);
    if (step.failure) {
        fail(c, *step.failure);
    } else if (step.quit) {
        state_ = State::Quit;
    }
    return finished;
}

}  // namespace boomtown
