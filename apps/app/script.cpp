#include "apps/app/script.h"

#include <sstream>
#include <string_view>

#include "apps/app/run_limits.h"
#include "apps/app/script_verbs.h"
#include "engine/core/log_text.h"
#include "engine/core/read_regular_file.h"

namespace boomtown {

namespace {

constexpr const char* kSpaces = " \t\n\v\f\r";

// Whether `word` is one of the '|'-separated alternatives of `choices`.
bool oneOf(std::string_view choices, std::string_view word) {
    while (true) {
        const std::size_t bar = choices.find('|');
        if (choices.substr(0, bar) == word) return true;
        if (bar == std::string_view::npos) return false;
        choices.remove_prefix(bar + 1);
    }
}

// How many leading words of the line the verb's form matches: all of them, or 0.
std::size_t matchedWords(std::string_view form, const std::vector<std::string>& words) {
    std::size_t count = 0;
    while (!form.empty()) {
        const std::size_t space = form.find(' ');
        if (count >= words.size() || !oneOf(form.substr(0, space), words[count])) return 0;
        ++count;
        form = space == std::string_view::npos ? std::string_view() : form.substr(space + 1);
    }
    return count;
}

// Parses one line; returns an error text or "".
std::string parseLine(const std::string& raw, ScriptCommand& c) {
    std::vector<std::string> words = scriptWords(raw);
    std::string family;  // the usages of the verbs that share the line's first word
    for (const ScriptVerb& verb : scriptVerbs()) {
        if (const std::size_t lead = matchedWords(verb.form, words); lead > 0) {
            c.verb = &verb;
            return verb.parse(ScriptArgs(raw, std::move(words), lead), c);
        }
        if (verb.form.substr(0, verb.form.find(' ')) == words[0])
            family += (family.empty() ? "" : " | ") + std::string(verb.usage);
    }
    if (!family.empty()) return "expected: " + family;
    return "unknown command '" + engine::logEscaped(words[0]) + "'";
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::filesystem::path& file) {
    Script script;
    script.file = file;
    // A UTF-8 byte-order mark (as some editors write) is not part of the first line.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(bom, 0) == 0 ? text.substr(bom.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find('\0') != std::string::npos) {
            return {std::nullopt,
                    file.string() + ":" + std::to_string(number) + ": the line holds a NUL byte"};
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(kSpaces) == std::string::npos) continue;
        ScriptCommand command;
        command.line = number;
        std::string error = parseLine(line, command);
        if (!error.empty()) {
            return {std::nullopt, file.string() + ":" + std::to_string(number) + ": " + error};
        }
        script.commands.push_back(std::move(command));
    }
    return {std::move(script), {}};
}

ScriptParse loadScript(const std::filesystem::path& file) {
    engine::RegularFileRead read = engine::readRegularFile(file, maxScriptBytes);
    if (!read.ok()) return {std::nullopt, file.string() + ":0: the script " + read.problemText()};
    return parseScript(read.text, file);
}

}  // namespace boomtown
