#pragma once
// The verbs of headless-run scripts, each written once: its form as the README shows
// it, how the words of a line become a ScriptCommand, and what the command does when
// it runs.
//
// A verb is named by its leading words ("frames", "key down|up", "expect log"; a word
// may list alternatives with '|'). The parser picks the verb whose leading words the
// line starts with and hands the rest of the line to its parse function; the runner
// calls its run function before each frame until it says the command is done.
//
//   for (const ScriptVerb& verb : scriptVerbs()) std::cout << verb.usage << "\n";

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace boomtown {

struct ScriptCommand;

// Clicks a button by its object's name through the interface's event system; returns
// "" on success or why it could not.
using ScriptTap = std::function<std::string(engine::Engine&, std::string_view)>;

// The words of a line: runs of bytes between whitespace (any of " \t\n\v\f\r").
std::vector<std::string> scriptWords(const std::string& line);

// The words of one line after a verb's leading words.
class ScriptArgs {
  public:
    ScriptArgs(const std::string& raw, std::vector<std::string> words, std::size_t lead)
        : raw_(raw), words_(std::move(words)), lead_(lead) {}

    std::size_t size() const { return words_.size() - lead_; }
    const std::string& operator[](std::size_t i) const { return words_[lead_ + i]; }
    const std::string& back() const { return words_.back(); }
    // The leading word `i` as the line wrote it ("down" of "key down").
    const std::string& leading(std::size_t i) const { return words_[i]; }
    // The line after the first `skip` arguments, trimmed (a text that may hold spaces).
    std::string rest(std::size_t skip = 0) const;
    // The arguments after the first `skip` up to the last one: a name that may hold
    // spaces, followed by one more word.
    std::string nameBeforeLast(std::size_t skip = 0) const;

  private:
    const std::string& raw_;
    std::vector<std::string> words_;
    std::size_t lead_;
};

// What a command that takes frames keeps between them, and the log mark of
// `expect log`.
struct ScriptProgress {
    bool inProgress = false;
    long long framesLeft = 0;
    double secondsUntil = 0;
    std::size_t logMark = 0;
};

// What a verb's action works on. A failed check sets `failure`; `quit` ends the run.
struct ScriptStep {
    engine::Engine& engine;
    const ScriptTap& tap;
    ScriptProgress& progress;
    std::optional<std::string> failure;
    bool quit = false;

    void fail(std::string message) { failure = std::move(message); }
};

struct ScriptVerb {
    std::string_view form;   // leading words: "frames", "key down|up"
    std::string_view usage;  // the whole line as the README shows it: "frames N"
    // Fills the command from the words after the leading ones; "" or the error.
    std::string (*parse)(const ScriptArgs& args, ScriptCommand& command);
    // Runs the command; false while frames must pass before it is done.
    bool (*run)(ScriptStep& step, const ScriptCommand& command);
};

// Every verb, in the order the README lists them.
std::span<const ScriptVerb> scriptVerbs();

}  // namespace boomtown
