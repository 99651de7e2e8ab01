/*
 * Turns the words of a script line into the fields of a ScriptCommand, and later carries that
 * command out on the engine, with one row of kVerbs joining the two halves. A parse function
 * returns an empty string, or the reason it refuses the line. A run function returns true when its
 * command is done, or false to be called again after a frame. What it has to remember between
 * those calls lives in the shared ScriptProgress, so inProgress must be false again when it
 * returns true, or the next waiting command would skip its start. Failures and quitting are
 * reported through the ScriptStep.
 */
#include "apps/app/script_verbs.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "apps/app/run_limits.h"
#include "apps/app/script.h"
#include "apps/app/script_blast.h"
#include "apps/app/script_ui.h"
#include "engine/core/log_text.h"
#include "engine/input/gamepad.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"

namespace boomtown {

namespace {

// Every byte that separates words, and that a blank line may hold.
constexpr const char* kSpaces = " \t\n\v\f\r";

// ---- Words into values --------------------------------------------------------

// A finite decimal number (no overflow to infinity, no "nan", "inf" or "0x10").
bool toNumber(const std::string& s, double& out) {
    // The character test comes first because strtod would also take "nan", "inf" and hexadecimal.
    // What passes it can still be malformed: "1.2.3" stops at the second point, so *end is not the
    // terminator, and "1e999" overflows and sets ERANGE.
    if (s.empty() || s.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return end != nullptr && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

// A number that a 32-bit float holds without becoming infinite.
bool toFloat(const std::string& s, double& out) {
    // 1e39 is a finite double but lies above the float maximum of about 3.4e38, so it is refused
    // here, before a caller narrows it.
    return toNumber(s, out) &&
           std::fabs(out) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Reads a whole decimal number from 0 up. "2.5" fails because strtoll stops at the point, and a
// value too large for long long fails through ERANGE, which is why errno is cleared first.
bool toCount(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && errno != ERANGE && out >= 0;
}

// Accepts exactly one of two words, in the case given, and sets `out` to whether it was the first.
// With any other word `out` keeps its value and the caller reports the error.
bool toOnOff(const std::string& s, bool& out, const char* on, const char* off) {
    if (s == on || s == off) {
        out = s == on;
        return true;
    }
    return false;
}

// Builds the refusal a parse function returns when the shape of a line is wrong. It is never
// empty, which matters because an empty string means success.
std::string expected(const char* form) {
    return std::string("expected: ") + form;
}

// Formats with the stream's default of six significant digits, so a float 0.1 widened to double
// reads "0.1" in a message and not "0.100000001".
std::string numberText(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

// The words must stay the same as those parseExpectCursor accepts, since runExpectCursor compares
// them as strings. None leaves the switch and shares the final return, which also covers a value
// outside the enum.
const char* lockName(engine::CursorLockMode mode) {
    switch (mode) {
        case engine::CursorLockMode::Locked:
            return "locked";
        case engine::CursorLockMode::Confined:
            return "confined";
        case engine::CursorLockMode::None:
            break;
    }
    return "free";
}

// ---- Waiting ------------------------------------------------------------------

std::string parseFrames(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected("frames N");
    // The order matters: c.count is compared with the limit only after toCount has filled it.
    if (!toCount(a[0], c.count) || c.count > maxRunFrames) {
        return "frames needs a whole number from 0 to " + std::to_string(maxRunFrames) + ", not '" +
               engine::logEscaped(a[0]) + "'";
    }
    return "";
}

// Lets N frames pass by returning false N times. For `frames 2` the first call stores 2 and
// returns false, leaving 1; the second returns false, leaving 0; the third finds nothing left and
// finishes. `frames 0` finishes on its first call, without a frame.
bool runFrames(ScriptStep& s, const ScriptCommand& c) {
    ScriptProgress& p = s.progress;
    if (!p.inProgress) {
        p.inProgress = true;
        p.framesLeft = c.count;
    }
    if (p.framesLeft-- > 0) return false;
    p.inProgress = false;
    return true;
}

std::string parseSeconds(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected("seconds S");
    if (!toNumber(a[0], c.number) || c.number < 0 || c.number > maxRunSeconds) {
        return "seconds needs a number from 0 to " +
               std::to_string(static_cast<long long>(maxRunSeconds)) + ", not '" +
               engine::logEscaped(a[0]) + "'";
    }
    return "";
}

// Fixes the end time on the first call and compares the real time since startup with it on each
// later one, so the wait ends at the first frame that reaches it, and may run over by part of a
// frame.
bool runSeconds(ScriptStep& s, const ScriptCommand& c) {
    ScriptProgress& p = s.progress;
    const double now = s.engine.time().realtimeSinceStartup;
    if (!p.inProgress) {
        p.inProgress = true;
        p.secondsUntil = now + c.number;
    }
    // The small margin keeps a rounding error in the sum from costing an extra frame.
    if (now + 1e-9 < p.secondsUntil) return false;
    p.inProgress = false;
    return true;
}

// ---- Keys and mouse ------------------------------------------------------------

std::string parseKeyName(const std::string& word, ScriptCommand& c) {
    auto key = engine::keyFromName(word);
    if (!key) return "unknown key '" + engine::logEscaped(word) + "'";
    c.key = *key;
    return "";
}

std::string parseKey(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected("key down|up NAME");
    // Both forms share this parser; the second word of the verb tells them apart.
    c.flag = a.leading(1) == "down";
    return parseKeyName(a[0], c);
}

// Only changes the key's state and returns true, so the key stays down until a `key up` or the
// release at the end of a `press`, and the next command runs before any frame passes.
bool runKey(ScriptStep& s, const ScriptCommand& c) {
    s.engine.input().setKey(c.key, c.flag);
    return true;
}

std::string parsePress(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected("press NAME");
    return parseKeyName(a[0], c);
}

// A key or a mouse button down for one frame, released before the next. Still down
// from an earlier press or hold, it is first let go for one frame, or this press
// would merge into that hold and be lost.
template <class Held, class Set>
bool holdOneFrame(ScriptStep& s, Held held, Set set, std::function<void()> before = {}) {
    ScriptProgress& p = s.progress;
    if (!p.inProgress) {
        // Looked at only until the press has begun. With the key already down, the command takes
        // two frames: one released, then one pressed. Otherwise it takes one.
        if (held()) {
            set(false);
            return false;
        }
        // Marks that the press is this command's own, so the next call goes straight to the
        // release instead of taking the held key for an earlier hold.
        p.inProgress = true;
        if (before) before();
        set(true);
        return false;
    }
    set(false);
    p.inProgress = false;
    return true;
}

bool runPress(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    return holdOneFrame(
        s, [&] { return input.getKey(c.key); }, [&](bool down) { input.setKey(c.key, down); });
}

// Shared by the mouse verbs that take two numbers. toFloat has already checked the range, so the
// casts to float cannot overflow; `form` is the text shown when the line does not fit.
std::string parsePoint(const ScriptArgs& a, ScriptCommand& c, const char* form) {
    double x = 0, y = 0;
    if (a.size() != 2 || !toFloat(a[0], x) || !toFloat(a[1], y)) return expected(form);
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return "";
}

std::string parseMouseAt(const ScriptArgs& a, ScriptCommand& c) {
    return parsePoint(a, c, "mouse at X Y with numbers");
}

bool runMouseAt(ScriptStep& s, const ScriptCommand& c) {
    s.engine.input().setMousePosition({c.x, c.y});
    return true;
}

std::string parseMouseMove(const ScriptArgs& a, ScriptCommand& c) {
    return parsePoint(a, c, "mouse move X Y with numbers");
}

// Feeds both views of the mouse: the movement delta, and the position. The position starts from
// the pending one, so with (100, 50) pending, `mouse move 10 -5` leads to (110, 45).
bool runMouseMove(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    input.addMouseDelta({c.x, c.y});
    input.setMousePosition(input.pendingMousePosition() + engine::Vec2(c.x, c.y));
    return true;
}

std::string parseMouseButton(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return "expected: mouse " + a.leading(1) + " left|right|middle";
    auto b = engine::mouseButtonFromName(a[0]);
    if (!b) return "unknown mouse button '" + engine::logEscaped(a[0]) + "'";
    c.button = *b;
    // runMouseButton passes this on as the new state, true for down.
    c.flag = a.leading(1) == "down";
    return "";
}

bool runMouseButton(ScriptStep& s, const ScriptCommand& c) {
    s.engine.input().setMouseButton(c.button, c.flag);
    return true;
}

std::string parseClick(const ScriptArgs& a, ScriptCommand& c) {
    const char* form = "click left|right X Y";
    if (a.size() != 3) return expected(form);
    auto b = engine::mouseButtonFromName(a[0]);
    // The middle button has a name the lookup knows, but this verb takes only left and right.
    if (!b || *b == engine::MouseButton::Middle) return expected(form);
    c.button = *b;
    double x = 0, y = 0;
    if (!toFloat(a[1], x) || !toFloat(a[2], y)) return expected(form);
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return "";
}

// Moves the pointer and presses in the same call, position first, then releases a frame later. If
// the button was still held, the pointer moves only after the frame that lets it go.
bool runClick(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    return holdOneFrame(
        s, [&] { return input.getMouseButton(c.button); },
        [&](bool down) { input.setMouseButton(c.button, down); },
        [&] {
            input.setMousePosition({c.x, c.y});
        });
}

std::string parseScroll(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1 || !toFloat(a[0], c.number)) return expected("scroll DY");
    return "";
}

bool runScroll(ScriptStep& s, const ScriptCommand& c) {
    s.engine.input().addScroll(static_cast<float>(c.number));
    return true;
}

// ---- Interface and fingers -------------------------------------------------------

std::string parseTap(const ScriptArgs& a, ScriptCommand& c) {
    // Takes the whole remainder of the line, so a button name may hold spaces.
    c.name = a.rest();
    return c.name.empty() ? expected("tap NAME") : "";
}

// The tap function is optional and may be empty; calling it then would throw, so the command fails
// with a message instead. An empty string from it means the tap worked.
bool runTap(ScriptStep& s, const ScriptCommand& c) {
    std::string error = s.tap ? s.tap(s.engine, c.name) : "this build cannot tap buttons";
    if (!error.empty()) s.fail("tap " + engine::logQuoted(c.name) + ": " + error);
    return true;
}

std::string parseSlide(const ScriptArgs& a, ScriptCommand& c) {
    // The value is the last word and everything before it is the name, so `slide Music Volume 0.5`
    // drags "Music Volume" to 0.5.
    if (a.size() < 2 || !toNumber(a.back(), c.number)) return expected("slide NAME VALUE");
    c.name = a.nameBeforeLast();
    return "";
}

bool runSlide(ScriptStep& s, const ScriptCommand& c) {
    if (auto error = slide(s.engine, c.name, static_cast<float>(c.number)))
        s.fail("slide " + c.name + ": " + *error);
    return true;
}

constexpr const char* kTouchForm = "touch down|move N X Y | touch up N";

// The number goes into c.count, which the run functions narrow to int; the limit of 9 keeps that
// cast exact.
std::string parseFinger(const std::string& word, ScriptCommand& c) {
    if (!toCount(word, c.count) || c.count > 9)
        return "touch needs a finger number from 0 to 9, not '" + engine::logEscaped(word) + "'";
    return "";
}

std::string parseTouchAt(const ScriptArgs& a, ScriptCommand& c) {
    double x = 0, y = 0;
    if (a.size() != 3 || !toNumber(a[1], x) || !toNumber(a[2], y)) return expected(kTouchForm);
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    c.flag = a.leading(1) == "down";
    return parseFinger(a[0], c);
}

// Down and move both end in setFinger, so the pending finger state is what tells them apart: down
// needs a finger that is up, move one that is already down. Either mismatch fails the script and
// leaves the finger as it was.
bool runTouchAt(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    const int finger = static_cast<int>(c.count);
    const bool down = input.fingerPending(finger);
    if (c.flag && down) {
        s.fail("touch down " + std::to_string(finger) + ": that finger is already down");
    } else if (!c.flag && !down) {
        s.fail("touch move " + std::to_string(finger) + ": that finger is not down");
    } else {
        input.setFinger(finger, {c.x, c.y});
    }
    return true;
}

std::string parseTouchUp(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected(kTouchForm);
    return parseFinger(a[0], c);
}

bool runTouchUp(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    const int finger = static_cast<int>(c.count);
    // A finger that is not down fails the script here, so a wrong finger number shows up at its
    // own line.
    if (!input.fingerPending(finger)) {
        s.fail("touch up " + std::to_string(finger) + ": that finger is not down");
    } else {
        input.releaseFinger(finger);
    }
    return true;
}

// ---- Messages, focus, preferences ------------------------------------------------

std::string parseSend(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() < 2) return expected("send OBJECT METHOD [TEXT]");
    c.name = a[0];
    c.method = a[1];
    // Whatever follows the method is one text, spaces included, and is empty when the line ends
    // there. Object and method are single words.
    c.text = a.rest(2);
    return "";
}

bool runSend(ScriptStep& s, const ScriptCommand& c) {
    s.engine.sendMessage(c.name, c.method, c.text);
    return true;
}

// Serves both focus and pause; the verb's first word goes into the message so that it names the
// right one.
std::string parseOnOff(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1 || !toOnOff(a[0], c.flag, "on", "off"))
        return "expected: " + a.leading(0) + " on|off";
    return "";
}

bool runFocus(ScriptStep& s, const ScriptCommand& c) {
    s.engine.notifyFocus(c.flag);
    return true;
}

bool runPause(ScriptStep& s, const ScriptCommand& c) {
    s.engine.notifyPause(c.flag);
    return true;
}

// Checks the value against its type now, so that a bad one is refused before the script runs, but
// keeps it as text for runPrefSet to convert. For int, 2147483647 passes and 2147483648 does not,
// and "5 6" fails because the conversion stops at the space. A text value may hold spaces.
std::string parsePrefSet(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() < 3) return expected("pref set KEY int|float|text VALUE");
    c.name = a[0];
    c.method = a[1];
    c.text = a.rest(2);
    if (c.method == "int") {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(c.text.c_str(), &end, 10);
        if (c.text.empty() || end == nullptr || *end != '\0' || errno == ERANGE || v < INT32_MIN ||
            v > INT32_MAX) {
            return "pref set int needs a 32-bit whole number";
        }
    } else if (c.method == "float") {
        double number = 0;
        if (!toFloat(c.text, number))
            return "pref set float needs a finite number within the 32-bit float range";
    } else if (c.method != "text") {
        return expected("pref set KEY int|float|text VALUE");
    }
    return "";
}

// Converts without checking, relying on parsePrefSet having accepted the same text. The last
// branch is `text`, the only type left.
bool runPrefSet(ScriptStep& s, const ScriptCommand& c) {
    engine::PreferenceStore& prefs = s.engine.prefs();
    if (c.method == "int") {
        prefs.setInt(c.name, static_cast<std::int32_t>(std::strtoll(c.text.c_str(), nullptr, 10)));
    } else if (c.method == "float") {
        prefs.setFloat(c.name, std::strtof(c.text.c_str(), nullptr));
    } else {
        prefs.setString(c.name, c.text);
    }
    return true;
}

std::string parsePrefDelete(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1) return expected("pref set KEY int|float|text VALUE | pref delete KEY");
    c.name = a[0];
    return "";
}

bool runPrefDelete(ScriptStep& s, const ScriptCommand& c) {
    s.engine.prefs().deleteKey(c.name);
    return true;
}

// ---- Checks ------------------------------------------------------------------------

std::string parseExpectLog(const ScriptArgs& a, ScriptCommand& c) {
    c.text = a.rest();
    return c.text.empty() ? expected("expect log TEXT") : "";
}

// Searches the lines logged since the mark, which starts at the log's counter when the runner is
// built. The mark then moves to the present, past lines that did not match too. If "A" and "B"
// were both logged before `expect log A`, a following `expect log B` does not see that "B".
bool runExpectLog(ScriptStep& s, const ScriptCommand& c) {
    bool found = false;
    for (const auto& line : s.engine.log().since(s.progress.logMark)) {
        if (line.text.find(c.text) != std::string::npos) found = true;
    }
    s.progress.logMark = s.engine.log().counter();
    if (!found)
        s.fail("expected a log line containing " + engine::logQuoted(c.text) +
               " since the previous expect log");
    return true;
}

std::string parseExpectPref(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() < 2) return expected("expect pref KEY VALUE");
    c.name = a[0];
    c.text = a.rest(1);
    return "";
}

// How the values are compared depends on the stored type. Integers and strings must match as text,
// so a stored 5 does not match "05". A missing key fails whatever value was expected.
bool runExpectPref(ScriptStep& s, const ScriptCommand& c) {
    auto value = s.engine.prefs().get(c.name);
    std::string actual;
    bool match = false;
    if (!value) {
        actual = "(no such key)";
    } else if (auto* i = std::get_if<std::int32_t>(&*value)) {
        actual = std::to_string(*i);
        match = actual == c.text;
    } else if (auto* f = std::get_if<float>(&*value)) {
        actual = numberText(*f);
        char* end = nullptr;
        const float wanted = std::strtof(c.text.c_str(), &end);
        // The tolerance grows with the stored value: about 0.000001 at 0 and about 0.0001 at 100.
        // Requiring *end to be the terminator refuses text that only begins with a number.
        match =
            end != nullptr && *end == '\0' && std::fabs(wanted - *f) <= 1e-6f * (1 + std::fabs(*f));
    } else {
        actual = std::get<std::string>(*value);
        match = actual == c.text;
    }
    if (!match) {
        s.fail("expected pref " + engine::logEscaped(c.name) + " = " + engine::logEscaped(c.text) +
               ", found " + engine::logEscaped(actual));
    }
    return true;
}

// `expect active|interactable NAME true|false`: the object name may hold spaces.
std::string parseNameAndFlag(const ScriptArgs& a, ScriptCommand& c, const char* form) {
    // The flag is the last word, which leaves everything between the verb and it for the name.
    if (a.size() < 2 || !toOnOff(a.back(), c.flag, "true", "false")) return expected(form);
    c.name = a.nameBeforeLast();
    return "";
}

std::string parseExpectActive(const ScriptArgs& a, ScriptCommand& c) {
    return parseNameAndFlag(a, c, "expect active NAME true|false");
}

// A missing object counts as not active, so `expect active NAME false` passes when there is none.
// Only the failure message tells missing from inactive.
bool runExpectActive(ScriptStep& s, const ScriptCommand& c) {
    engine::GameObject* object = findAnyObject(s.engine, c.name);
    const bool active = object != nullptr && object->activeInHierarchy();
    if (active != c.flag) {
        s.fail("expected " + engine::logQuoted(c.name) + " to be " +
               (c.flag ? "active" : "inactive") + ", but it is " +
               (object == nullptr ? "missing" : (active ? "active" : "inactive")));
    }
    return true;
}

// The name is a single word here, because the text after it may hold spaces. With no text the
// command expects an empty one. Spaces inside the text are kept as written, those around it are
// dropped.
std::string parseExpectText(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() < 1) return expected("expect text NAME TEXT");
    c.name = a[0];
    c.text = a.rest(1);
    return "";
}

bool runExpectText(ScriptStep& s, const ScriptCommand& c) {
    engine::GameObject* object = findAnyObject(s.engine, c.name);
    const std::string wanted = "expected text \"" + c.text + "\" on " + c.name;
    std::optional<std::string> shown;
    if (object != nullptr) shown = shownText(*object);
    // The order of the tests matters: `shown` is also empty when the object is missing, and it may
    // be dereferenced only once both cases are ruled out.
    if (object == nullptr) {
        s.fail(wanted + ", but there is no such object");
    } else if (!shown) {
        s.fail(wanted + ", but it has no text widget");
    } else if (*shown != c.text) {
        s.fail(wanted + ", found \"" + *shown + "\"");
    }
    return true;
}

std::string parseExpectInteractable(const ScriptArgs& a, ScriptCommand& c) {
    return parseNameAndFlag(a, c, "expect interactable NAME true|false");
}

// Looks for the Selectable on the object itself, not on its children. Unlike `expect active`, a
// missing object or component fails the check even when `false` was expected.
bool runExpectInteractable(ScriptStep& s, const ScriptCommand& c) {
    engine::GameObject* object = findAnyObject(s.engine, c.name);
    const engine::Selectable* selectable =
        object != nullptr ? object->getComponent<engine::Selectable>() : nullptr;
    const std::string wanted =
        "expected " + c.name + " to be " + (c.flag ? "" : "not ") + "interactable, but ";
    if (selectable == nullptr) {
        s.fail(wanted + (object == nullptr ? "there is no such object"
                                           : "it has no button, slider or toggle"));
    } else if (selectable->interactable != c.flag) {
        s.fail(wanted + "it is " + (selectable->interactable ? "" : "not ") + "interactable");
    }
    return true;
}

std::string parseExpectTimescale(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 1 || !toNumber(a[0], c.number))
        return expected("expect timescale X with a number");
    return "";
}

bool runExpectTimescale(ScriptStep& s, const ScriptCommand& c) {
    const double actual = s.engine.time().timeScale;
    // Compares with a tolerance that scales with the expected number, 0.0000015 for 0.5, so
    // rounding in the stored scale does not fail the check.
    if (std::fabs(actual - c.number) > 1e-6 * (1 + std::fabs(c.number)))
        s.fail("expected time scale " + numberText(c.number) + ", found " + numberText(actual));
    return true;
}

std::string parseExpectCursor(const ScriptArgs& a, ScriptCommand& c) {
    // The lock word is checked against the list first, then toOnOff reads the second word into
    // c.flag, true meaning visible.
    if (a.size() != 2 || (a[0] != "free" && a[0] != "locked" && a[0] != "confined") ||
        !toOnOff(a[1], c.flag, "visible", "hidden")) {
        return expected("expect cursor free|locked|confined visible|hidden");
    }
    c.text = a[0];
    return "";
}

bool runExpectCursor(ScriptStep& s, const ScriptCommand& c) {
    const engine::Cursor& cursor = s.engine.cursor();
    const std::string lock = lockName(cursor.lockState);
    if (lock != c.text || cursor.visible != c.flag) {
        s.fail("expected the cursor " + c.text + " and " + (c.flag ? "visible" : "hidden") +
               ", found it " + lock + " and " + (cursor.visible ? "visible" : "hidden"));
    }
    return true;
}

std::string parseExpectScene(const ScriptArgs& a, ScriptCommand& c) {
    c.name = a.rest();
    return c.name.empty() ? expected("expect scene NAME") : "";
}

bool runExpectScene(ScriptStep& s, const ScriptCommand& c) {
    const std::string& active = s.engine.scenes().activeSceneName();
    // The whole name must match; an empty active name is shown as "(none)" so that the message
    // stays readable.
    if (active != c.name)
        s.fail("expected scene " + c.name + ", found " + (active.empty() ? "(none)" : active));
    return true;
}

// ---- The virtual gamepad -------------------------------------------------------

std::string parsePadButton(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 2 || !toOnOff(a[1], c.flag, "down", "up"))
        return expected("pad button NAME down|up");
    auto button = engine::gamepadButtonFromName(a[0]);
    if (!button) return "unknown gamepad button '" + engine::logEscaped(a[0]) + "'";
    // Buttons and axes share this one int. Which enum it came from is known only by the verb, so
    // each run function must cast back to the type its own parser stored.
    c.padControl = static_cast<int>(*button);
    return "";
}

bool runPadButton(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    // Connects the pad before setting its state, so a script needs no separate step for that.
    // Repeating it with each pad command keeps the commands independent of their order.
    input.setPadConnected(true);
    input.setPadButton(static_cast<engine::GamepadButton>(c.padControl), c.flag);
    return true;
}

std::string parsePadAxis(const ScriptArgs& a, ScriptCommand& c) {
    if (a.size() != 2) return expected("pad axis NAME VALUE");
    auto axis = engine::gamepadAxisFromName(a[0]);
    if (!axis) return "unknown gamepad axis '" + engine::logEscaped(a[0]) + "'";
    c.padControl = static_cast<int>(*axis);
    // The ends are allowed: -1 and 1 pass, 1.01 does not.
    if (!toNumber(a[1], c.number) || c.number < -1 || c.number > 1)
        return "pad axis needs a value from -1 to 1, not '" + engine::logEscaped(a[1]) + "'";
    return "";
}

bool runPadAxis(ScriptStep& s, const ScriptCommand& c) {
    engine::Input& input = s.engine.input();
    input.setPadConnected(true);
    input.setPadAxis(static_cast<engine::GamepadAxis>(c.padControl), static_cast<float>(c.number));
    return true;
}

// ---- Blasts and positions ------------------------------------------------------

std::string parseBlast(const ScriptArgs& a, ScriptCommand& c) {
    // Only the lower bound of the kind is checked here. How many kinds there are depends on the
    // shop of the scene current when the command runs, so setOffBlast reports a number that is too
    // high.
    double x = 0, y = 0, z = 0;
    if (a.size() != 4 || !toFloat(a[0], x) || !toFloat(a[1], y) || !toFloat(a[2], z) ||
        !toCount(a[3], c.count) || c.count < 1)
        return expected("blast X Y Z KIND with numbers and a bomb kind from 1");
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    c.z = static_cast<float>(z);
    return "";
}

bool runBlast(ScriptStep& s, const ScriptCommand& c) {
    if (auto error = setOffBlast(s.engine, {c.x, c.y, c.z}, c.count)) s.fail("blast: " + *error);
    return true;
}

std::string parseExpectPosition(const ScriptArgs& a, ScriptCommand& c) {
    const char* form = "expect position OBJECT x|y|z <|> VALUE";
    // The object, axis, sign and value make at least four words. This also ensures that the
    // backward walk below finds a space before each of the last three words.
    if (a.size() < 4) return expected(form);
    const std::string& axis = a[a.size() - 3];
    c.text = a[a.size() - 2];
    if ((axis != "x" && axis != "y" && axis != "z") || (c.text != "<" && c.text != ">") ||
        !toFloat(a.back(), c.number))
        return expected(form);
    c.method = axis;
    // The object name may hold spaces: everything before the last three words.
    const std::string all = a.rest();
    // Each round steps back over one word: first to its last letter, then to the space before it.
    // In "Big Box x < 5" the cut starts at 13 and moves to 11, 9 and 7; dropping the spaces that
    // end there leaves "Big Box".
    std::size_t cut = all.size();
    for (int i = 0; i < 3; ++i) {
        cut = all.find_last_not_of(kSpaces, cut - 1);
        cut = all.find_last_of(kSpaces, cut);
    }
    c.name = all.substr(0, all.find_last_not_of(kSpaces, cut) + 1);
    return "";
}

bool runExpectPosition(ScriptStep& s, const ScriptCommand& c) {
    auto object = s.engine.find(c.name);
    if (!object) {
        s.fail("expected the position of " + engine::logQuoted(c.name) +
               ", but there is no such active object");
        return true;
    }
    const engine::Vec3 at = object->transform().position();
    // Needs no check for other letters, since the parser let only x, y and z through.
    const int axis = c.method == "x" ? 0 : (c.method == "y" ? 1 : 2);
    const double actual = at[axis];
    const bool below = c.text == "<";
    // Both comparisons are strict, so a y of exactly 2 fails `y < 2` and `y > 2` alike. Negating
    // the wanted comparison makes a NaN position fail as well.
    if (below ? !(actual < c.number) : !(actual > c.number))
        s.fail("expected " + engine::logQuoted(c.name) + " at " + c.method + " " + c.text + " " +
               numberText(c.number) + ", found " + c.method + " = " + numberText(actual));
    return true;
}

std::string parseQuit(const ScriptArgs& a, ScriptCommand&) {
    return a.size() == 0 ? "" : expected("quit");
}

// Only raises the flag. The runner turns it into State::Quit after this returns and stops before
// the next command.
bool runQuit(ScriptStep& s, const ScriptCommand&) {
    s.quit = true;
    return true;
}

// Each row holds the verb's words, the form of the whole line, and its parse and run functions. A
// verb without a row here is not in what scriptVerbs returns. Where the first column has a `|`,
// one parser serves both words and reads leading(1) to learn which was written, so a new
// alternative also needs a look at that parser.
constexpr ScriptVerb kVerbs[] = {
    {"frames", "frames N", parseFrames, runFrames},
    {"seconds", "seconds S", parseSeconds, runSeconds},
    {"key down|up", "key down|up NAME", parseKey, runKey},
    {"press", "press NAME", parsePress, runPress},
    {"mouse at", "mouse at X Y", parseMouseAt, runMouseAt},
    {"mouse move", "mouse move DX DY", parseMouseMove, runMouseMove},
    {"mouse down|up", "mouse down|up left|right|middle", parseMouseButton, runMouseButton},
    {"click", "click left|right X Y", parseClick, runClick},
    {"scroll", "scroll DY", parseScroll, runScroll},
    {"tap", "tap BUTTON_OBJECT_NAME", parseTap, runTap},
    {"touch down|move", "touch down|move N X Y", parseTouchAt, runTouchAt},
    {"touch up", "touch up N", parseTouchUp, runTouchUp},
    {"slide", "slide NAME VALUE", parseSlide, runSlide},
    {"send", "send OBJECT METHOD [TEXT]", parseSend, runSend},
    {"focus", "focus on|off", parseOnOff, runFocus},
    {"pause", "pause on|off", parseOnOff, runPause},
    {"pref set", "pref set KEY int|float|text VALUE", parsePrefSet, runPrefSet},
    {"pref delete", "pref delete KEY", parsePrefDelete, runPrefDelete},
    {"expect log", "expect log TEXT", parseExpectLog, runExpectLog},
    {"expect pref", "expect pref KEY VALUE", parseExpectPref, runExpectPref},
    {"expect active", "expect active NAME true|false", parseExpectActive, runExpectActive},
    {"expect text", "expect text NAME TEXT", parseExpectText, runExpectText},
    {"expect interactable", "expect interactable NAME true|false", parseExpectInteractable,
     runExpectInteractable},
    {"expect timescale", "expect timescale X", parseExpectTimescale, runExpectTimescale},
    {"expect cursor", "expect cursor free|locked|confined visible|hidden", parseExpectCursor,
     runExpectCursor},
    {"expect scene", "expect scene NAME", parseExpectScene, runExpectScene},
    {"quit", "quit", parseQuit, runQuit},
    {"pad button", "pad button NAME down|up", parsePadButton, runPadButton},
    {"pad axis", "pad axis NAME VALUE", parsePadAxis, runPadAxis},
    {"blast", "blast X Y Z KIND", parseBlast, runBlast},
    {"expect position", "expect position OBJECT x|y|z <|> VALUE", parseExpectPosition,
     runExpectPosition},
};

}  // namespace

// Splits at runs of separators, so no word is empty and a blank line gives an empty list.
std::vector<std::string> scriptWords(const std::string& line) {
    std::vector<std::string> out;
    std::size_t pos = line.find_first_not_of(kSpaces);
    while (pos != std::string::npos) {
        const std::size_t end = line.find_first_of(kSpaces, pos);
        // For a last word that reaches the end of the line, `end` is npos and the length becomes
        // huge; substr cuts it to what is there.
        out.push_back(line.substr(pos, end - pos));
        pos = end == std::string::npos ? end : line.find_first_not_of(kSpaces, end);
    }
    return out;
}

// Returns the raw line after the verb's own words and `skip` more, with its inner spacing intact.
// For `send Door Open now  please` with a skip of 2 it passes three words and returns "now
// please", both spaces kept. It splits by the same separators as scriptWords, so the two count
// words alike.
std::string ScriptArgs::rest(std::size_t skip) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < lead_ + skip; ++i) {
        pos = raw_.find_first_not_of(kSpaces, pos);
        pos = raw_.find_first_of(kSpaces, pos);
        // The line ended with a skipped word. A search that starts at npos also gives npos, so
        // running out of words earlier ends here too.
        if (pos == std::string::npos) return {};
    }
    pos = raw_.find_first_not_of(kSpaces, pos);
    if (pos == std::string::npos) return {};
    return raw_.substr(pos, raw_.find_last_not_of(kSpaces) + 1 - pos);
}

// The remainder has no trailing spaces, so cutting as many characters as the last word has removes
// exactly that word. "Music Volume 0.5" loses 3 characters and then the space. There must be at
// least one argument, because back() is read.
std::string ScriptArgs::nameBeforeLast(std::size_t skip) const {
    const std::string all = rest(skip);
    const std::string name = all.substr(0, all.size() - back().size());
    const std::size_t last = name.find_last_not_of(kSpaces);
    return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

// The table is static, so pointers to its rows stay valid for the whole run of the program.
std::span<const ScriptVerb> scriptVerbs() {
    return kVerbs;
}

}  // namespace boomtown
