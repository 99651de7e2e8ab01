#include "apps/app/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include "apps/app/run_limits.h"
#include "engine/core/log_text.h"
#include "engine/input/gamepad.h"

namespace boomtown {

namespace {

using Kind = ScriptCommand::Kind;

// Every byte that separates words, and that a blank line may hold.
constexpr const char* spaces = " \t\n\v\f\r";

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t pos = line.find_first_not_of(spaces);
    while (pos != std::string::npos) {
        const std::size_t end = line.find_first_of(spaces, pos);
        out.push_back(line.substr(pos, end - pos));
        pos = end == std::string::npos ? end : line.find_first_not_of(spaces, end);
    }
    return out;
}

// The rest of the line after the first `skip` words, trimmed.
std::string restAfter(const std::string& line, std::size_t skip) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(spaces, pos);
        pos = line.find_first_of(spaces, pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(spaces, pos);
    if (pos == std::string::npos) return {};
    return line.substr(pos, line.find_last_not_of(spaces) + 1 - pos);
}

// Everything after the first `skip` words up to the last word, trimmed: an object
// name that may hold spaces, followed by one more word.
std::string nameBeforeLastWord(const std::string& line, std::size_t skip,
                               const std::vector<std::string>& w) {
    std::string rest = restAfter(line, skip);
    std::string name = rest.substr(0, rest.size() - w.back().size());
    const std::size_t last = name.find_last_not_of(spaces);
    return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

// A finite number (no overflow to infinity, no "nan" or "inf").
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

// A number that a 32-bit float holds without becoming infinite.
bool toFloat(const std::string& s, double& out) {
    return toNumber(s, out) &&
           std::fabs(out) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool toCount(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && errno != ERANGE && out >= 0;
}

bool toOnOff(const std::string& s, bool& out, const char* on, const char* off) {
    if (s == on) {
        out = true;
        return true;
    }
    if (s == off) {
        out = false;
        return true;
    }
    return false;
}

// Parses one line; returns an error text or "".
std::string parseLine(const std::string& raw, ScriptCommand& c) {
    std::vector<std::string> w = words(raw);
    const std::string& verb = w[0];
    auto need = [&](std::size_t n, const char* form) -> std::string {
        return w.size() == n ? "" : std::string("expected: ") + form;
    };
    double number = 0;
    if (verb == "frames") {
        c.kind = Kind::Frames;
        if (auto e = need(2, "frames N"); !e.empty()) return e;
        if (!toCount(w[1], c.count) || c.count > maxRunFrames) {
            return "frames needs a whole number from 0 to " + std::to_string(maxRunFrames) +
                   ", not '" + engine::logEscaped(w[1]) + "'";
        }
    } else if (verb == "seconds") {
        c.kind = Kind::Seconds;
        if (auto e = need(2, "seconds S"); !e.empty()) return e;
        if (!toNumber(w[1], c.number) || c.number < 0 || c.number > maxRunSeconds) {
            return "seconds needs a number from 0 to " +
                   std::to_string(static_cast<long long>(maxRunSeconds)) + ", not '" +
                   engine::logEscaped(w[1]) + "'";
        }
    } else if (verb == "key") {
        if (auto e = need(3, "key down|up NAME"); !e.empty()) return e;
        if (w[1] == "down") {
            c.kind = Kind::KeyDown;
        } else if (w[1] == "up") {
            c.kind = Kind::KeyUp;
        } else {
            return "expected: key down|up NAME";
        }
        auto key = engine::keyFromName(w[2]);
        if (!key) return "unknown key '" + engine::logEscaped(w[2]) + "'";
        c.key = *key;
    } else if (verb == "pad") {
        if (w.size() == 4 && w[1] == "button" && (w[3] == "down" || w[3] == "up")) {
            c.kind = Kind::PadButton;
            auto button = engine::gamepadButtonFromName(w[2]);
            if (!button) return "unknown gamepad button '" + engine::logEscaped(w[2]) + "'";
            c.padControl = static_cast<int>(*button);
            c.flag = w[3] == "down";
        } else if (w.size() == 4 && w[1] == "axis") {
            c.kind = Kind::PadAxis;
            auto axis = engine::gamepadAxisFromName(w[2]);
            if (!axis) return "unknown gamepad axis '" + engine::logEscaped(w[2]) + "'";
            c.padControl = static_cast<int>(*axis);
            if (!toNumber(w[3], c.number) || c.number < -1 || c.number > 1)
                return "pad axis needs a value from -1 to 1, not '" + engine::logEscaped(w[3]) +
                       "'";
        } else {
            return "expected: pad button NAME down|up, or pad axis NAME VALUE";
        }
    } else if (verb == "press") {
        c.kind = Kind::Press;
        if (auto e = need(2, "press NAME"); !e.empty()) return e;
        auto key = engine::keyFromName(w[1]);
        if (!key) return "unknown key '" + engine::logEscaped(w[1]) + "'";
        c.key = *key;
    } else if (verb == "mouse") {
        if (w.size() < 2) return "expected: mouse at X Y | mouse move DX DY | mouse down|up BUTTON";
        if (w[1] == "at" || w[1] == "move") {
            c.kind = w[1] == "at" ? Kind::MouseAt : Kind::MouseMove;
            double x = 0, y = 0;
            if (w.size() != 4 || !toFloat(w[2], x) || !toFloat(w[3], y)) {
                return "expected: mouse " + w[1] + " X Y with numbers";
            }
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
        } else if (w[1] == "down" || w[1] == "up") {
            c.kind = w[1] == "down" ? Kind::MouseDown : Kind::MouseUp;
            if (w.size() != 3) return "expected: mouse " + w[1] + " left|right|middle";
            auto b = engine::mouseButtonFromName(w[2]);
            if (!b) return "unknown mouse button '" + engine::logEscaped(w[2]) + "'";
            c.button = *b;
        } else {
            return "expected: mouse at X Y | mouse move DX DY | mouse down|up BUTTON";
        }
    } else if (verb == "click") {
        c.kind = Kind::Click;
        double x = 0, y = 0;
        if (w.size() != 4 || !toFloat(w[2], x) || !toFloat(w[3], y))
            return "expected: click left|right X Y";
        auto b = engine::mouseButtonFromName(w[1]);
        if (!b || *b == engine::MouseButton::Middle) return "expected: click left|right X Y";
        c.button = *b;
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
    } else if (verb == "scroll") {
        c.kind = Kind::Scroll;
        if (w.size() != 2 || !toFloat(w[1], number)) return "expected: scroll DY";
        c.number = number;
    } else if (verb == "tap") {
        c.kind = Kind::Tap;
        c.name = restAfter(raw, 1);
        if (c.name.empty()) return "expected: tap NAME";
    } else if (verb == "slide") {
        c.kind = Kind::Slide;
        if (w.size() < 3 || !toNumber(w.back(), c.number)) return "expected: slide NAME VALUE";
        c.name = nameBeforeLastWord(raw, 1, w);
    } else if (verb == "touch") {
        const char* form = "expected: touch down|move N X Y | touch up N";
        if (w.size() < 3) return form;
        if (w[1] == "down" || w[1] == "move") {
            c.kind = w[1] == "down" ? Kind::TouchDown : Kind::TouchMove;
            double x = 0, y = 0;
            if (w.size() != 5 || !toNumber(w[3], x) || !toNumber(w[4], y)) return form;
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
        } else if (w[1] == "up") {
            c.kind = Kind::TouchUp;
            if (w.size() != 3) return form;
        } else {
            return form;
        }
        if (!toCount(w[2], c.count) || c.count > 9)
            return "touch needs a finger number from 0 to 9, not '" + w[2] + "'";
    } else if (verb == "send") {
        c.kind = Kind::Send;
        if (w.size() < 3) return "expected: send OBJECT METHOD [TEXT]";
        c.name = w[1];
        c.method = w[2];
        c.text = restAfter(raw, 3);
    } else if (verb == "focus" || verb == "pause") {
        c.kind = verb == "focus" ? Kind::Focus : Kind::Pause;
        if (w.size() != 2 || !toOnOff(w[1], c.flag, "on", "off"))
            return "expected: " + verb + " on|off";
    } else if (verb == "pref") {
        if (w.size() >= 5 && w[1] == "set") {
            c.kind = Kind::PrefSet;
            c.name = w[2];
            c.method = w[3];
            c.text = restAfter(raw, 4);
            if (c.method == "int") {
                long long v = 0;
                char* end = nullptr;
                errno = 0;
                v = std::strtoll(c.text.c_str(), &end, 10);
                if (c.text.empty() || end == nullptr || *end != '\0' || errno == ERANGE ||
                    v < INT32_MIN || v > INT32_MAX) {
                    return "pref set int needs a 32-bit whole number";
                }
            } else if (c.method == "float") {
                if (!toFloat(c.text, number)) {
                    return "pref set float needs a finite number within the 32-bit float range";
                }
            } else if (c.method != "text") {
                return "expected: pref set KEY int|float|text VALUE";
            }
        } else if (w.size() == 3 && w[1] == "delete") {
            c.kind = Kind::PrefDelete;
            c.name = w[2];
        } else {
            return "expected: pref set KEY int|float|text VALUE | pref delete KEY";
        }
    } else if (verb == "expect") {
        if (w.size() >= 3 && w[1] == "log") {
            c.kind = Kind::ExpectLog;
            c.text = restAfter(raw, 2);
        } else if (w.size() >= 4 && w[1] == "pref") {
            c.kind = Kind::ExpectPref;
            c.name = w[2];
            c.text = restAfter(raw, 3);
        } else if (w.size() >= 4 && w[1] == "active") {
            c.kind = Kind::ExpectActive;
            if (!toOnOff(w.back(), c.flag, "true", "false"))
                return "expected: expect active NAME true|false";
            // The object name may hold spaces: everything between "active" and the flag.
            c.name = nameBeforeLastWord(raw, 2, w);
        } else if (w.size() >= 3 && w[1] == "text") {
            c.kind = Kind::ExpectText;
            c.name = w[2];
            c.text = restAfter(raw, 3);
        } else if (w.size() >= 4 && w[1] == "interactable") {
            c.kind = Kind::ExpectInteractable;
            if (!toOnOff(w.back(), c.flag, "true", "false"))
                return "expected: expect interactable NAME true|false";
            c.name = nameBeforeLastWord(raw, 2, w);
        } else if (w.size() >= 2 && w[1] == "timescale") {
            c.kind = Kind::ExpectTimescale;
            if (w.size() != 3 || !toNumber(w[2], c.number))
                return "expected: expect timescale X with a number";
        } else if (w.size() >= 2 && w[1] == "cursor") {
            c.kind = Kind::ExpectCursor;
            if (w.size() != 4 || (w[2] != "free" && w[2] != "locked" && w[2] != "confined") ||
                !toOnOff(w[3], c.flag, "visible", "hidden")) {
                return "expected: expect cursor free|locked|confined visible|hidden";
            }
            c.text = w[2];
        } else if (w.size() >= 3 && w[1] == "scene") {
            c.kind = Kind::ExpectScene;
            c.name = restAfter(raw, 2);
        } else {
            return "expected: expect log TEXT | expect pref KEY VALUE | expect active NAME "
                   "true|false | expect text NAME TEXT | expect interactable NAME true|false | "
                   "expect timescale X | expect cursor free|locked visible|hidden | "
                   "expect scene NAME";
        }
    } else if (verb == "quit") {
        c.kind = Kind::Quit;
        if (auto e = need(1, "quit"); !e.empty()) return e;
    } else {
        return "unknown command '" + engine::logEscaped(verb) + "'";
    }
    return "";
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::filesystem::path& file) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find('\0') != std::string::npos) {
            return {std::nullopt,
                    file.string() + ":" + std::to_string(number) + ": the line holds a NUL byte"};
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(spaces) == std::string::npos) continue;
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
    auto fail = [&](const std::string& problem) {
        return ScriptParse{std::nullopt, file.string() + ":0: " + problem};
    };
    // Non-blocking, so that a FIFO cannot hold the start-up; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::string("cannot read the script file: ") + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(status.st_mode) ? "the script is a directory, not a file"
                                            : "the script is not a regular file");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return fail(std::string("cannot read the script file: ") + std::strerror(error));
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > maxScriptBytes) {
            ::close(fd);
            return fail("the script is larger than " + std::to_string(maxScriptBytes) + " bytes");
        }
    }
    ::close(fd);
    return parseScript(text, file);
}

}  // namespace boomtown
