// The headless-run script parser on any text. It either gives commands or one error
// "fuzz.txt:LINE: what"; every command it gives keeps within the run's limits and
// carries no NUL byte.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "apps/app/run_limits.h"
#include "apps/app/script.h"
#include "apps/app/script_verbs.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool holdsNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const boomtown::ScriptParse parse = boomtown::parseScript(text, "fuzz.txt");
    if (!parse.script) {
        require(parse.error.rfind("fuzz.txt:", 0) == 0);
        return 0;
    }
    require(parse.error.empty());
    int previousLine = 0;
    for (const boomtown::ScriptCommand& command : parse.script->commands) {
        require(command.line > previousLine);
        previousLine = command.line;
        require(command.count >= 0 && command.count <= boomtown::maxRunFrames);
        require(std::isfinite(command.number) && std::isfinite(command.x) &&
                std::isfinite(command.y));
        if (command.verb->form == "seconds") {
            require(command.number >= 0 && command.number <= boomtown::maxRunSeconds);
        }
        require(!holdsNul(command.name) && !holdsNul(command.method) && !holdsNul(command.text));
    }
    return 0;
}
