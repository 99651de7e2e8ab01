#include "apps/app/script_runner.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "apps/app/script_ui.h"
#include "engine/core/log_text.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/selectable.h"

namespace boomtown {

using Kind = ScriptCommand::Kind;

namespace {
std::string numberText(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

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
}  // namespace

ScriptRunner::ScriptRunner(Script script, engine::Engine& engine, TapFunction tap)
    : script_(std::move(script)),
      engine_(engine),
      tap_(std::move(tap)),
      logMark_(engine.log().counter()) {}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    std::ostringstream out;
    out << script_.file.string() << ":" << command.line << ": " << message
        << "\nRecent log lines:\n";
    auto lines = engine_.log().recent();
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
        if (state_ != State::Running) return;
        ++next_;
    }
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    engine::Input& input = engine_.input();
    switch (c.kind) {
        case Kind::Frames:
            if (!inProgress_) {
                inProgress_ = true;
                framesLeft_ = c.count;
            }
            if (framesLeft_-- > 0) return false;
            inProgress_ = false;
            return true;
        case Kind::Seconds:
            if (!inProgress_) {
                inProgress_ = true;
                secondsUntil_ = engine_.time().realtimeSinceStartup + c.number;
            }
            if (engine_.time().realtimeSinceStartup + 1e-9 < secondsUntil_) return false;
            inProgress_ = false;
            return true;
        case Kind::Press:
        case Kind::Click:
            // Down for one frame, released before the next.
            if (!inProgress_) {
                // Still down from an earlier press or hold: one frame must see it up
                // first, or this press would merge into that hold and be lost.
                bool held =
                    c.kind == Kind::Press ? input.getKey(c.key) : input.getMouseButton(c.button);
                if (held) {
                    if (c.kind == Kind::Press) {
                        input.setKey(c.key, false);
                    } else {
                        input.setMouseButton(c.button, false);
                    }
                    return false;
                }
                inProgress_ = true;
                if (c.kind == Kind::Press) {
                    input.setKey(c.key, true);
                } else {
                    input.setMousePosition({c.x, c.y});
                    input.setMouseButton(c.button, true);
                }
                return false;
            }
            if (c.kind == Kind::Press) {
                input.setKey(c.key, false);
            } else {
                input.setMouseButton(c.button, false);
            }
            inProgress_ = false;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            input.setKey(c.key, c.kind == Kind::KeyDown);
            return true;
        case Kind::PadButton:
            input.setPadConnected(true);
            input.setPadButton(static_cast<engine::GamepadButton>(c.padControl), c.flag);
            return true;
        case Kind::PadAxis:
            input.setPadConnected(true);
            input.setPadAxis(static_cast<engine::GamepadAxis>(c.padControl),
                             static_cast<float>(c.number));
            return true;
        case Kind::MouseAt:
            input.setMousePosition({c.x, c.y});
            return true;
        case Kind::MouseMove:
            input.addMouseDelta({c.x, c.y});
            input.setMousePosition(input.pendingMousePosition() + engine::Vec2(c.x, c.y));
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp:
            input.setMouseButton(c.button, c.kind == Kind::MouseDown);
            return true;
        case Kind::Scroll:
            input.addScroll(static_cast<float>(c.number));
            return true;
        case Kind::Tap: {
            std::string error =
                tap_ ? tap_(engine_, c.name) : std::string("this build cannot tap buttons");
            if (!error.empty()) fail(c, "tap " + engine::logQuoted(c.name) + ": " + error);
            return true;
        }
        case Kind::Send:
            engine_.sendMessage(c.name, c.method, c.text);
            return true;
        case Kind::Focus:
            engine_.notifyFocus(c.flag);
            return true;
        case Kind::Pause:
            engine_.notifyPause(c.flag);
            return true;
        case Kind::PrefSet:
            if (c.method == "int") {
                engine_.prefs().setInt(
                    c.name, static_cast<std::int32_t>(std::strtoll(c.text.c_str(), nullptr, 10)));
            } else if (c.method == "float") {
                engine_.prefs().setFloat(c.name, std::strtof(c.text.c_str(), nullptr));
            } else {
                engine_.prefs().setString(c.name, c.text);
            }
            return true;
        case Kind::PrefDelete:
            engine_.prefs().deleteKey(c.name);
            return true;
        case Kind::ExpectLog: {
            auto lines = engine_.log().since(logMark_);
            bool found = false;
            for (const auto& line : lines) {
                if (line.text.find(c.text) != std::string::npos) found = true;
            }
            logMark_ = engine_.log().counter();
            if (!found)
                fail(c, "expected a log line containing " + engine::logQuoted(c.text) +
                            " since the previous expect log");
            return true;
        }
        case Kind::ExpectPref: {
            auto value = engine_.prefs().get(c.name);
            std::string actual;
            bool match = false;
            if (!value) {
                actual = "(no such key)";
            } else if (auto* i = std::get_if<std::int32_t>(&*value)) {
                actual = std::to_string(*i);
                match = actual == c.text;
            } else if (auto* f = std::get_if<float>(&*value)) {
                std::ostringstream s;
                s << *f;
                actual = s.str();
                char* end = nullptr;
                float expected = std::strtof(c.text.c_str(), &end);
                match = end != nullptr && *end == '\0' &&
                        std::fabs(expected - *f) <= 1e-6f * (1 + std::fabs(*f));
            } else {
                actual = std::get<std::string>(*value);
                match = actual == c.text;
            }
            if (!match) {
                fail(c, "expected pref " + engine::logEscaped(c.name) + " = " +
                            engine::logEscaped(c.text) + ", found " + engine::logEscaped(actual));
            }
            return true;
        }
        case Kind::ExpectActive: {
            engine::GameObject* object = findAnyObject(engine_, c.name);
            bool active = object != nullptr && object->activeInHierarchy();
            if (active != c.flag) {
                fail(c, "expected " + engine::logQuoted(c.name) + " to be " +
                            (c.flag ? "active" : "inactive") + ", but it is " +
                            (object == nullptr ? "missing" : (active ? "active" : "inactive")));
            }
            return true;
        }
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: {
            const int finger = static_cast<int>(c.count);
            const bool down = input.fingerPending(finger);
            if (c.kind == Kind::TouchDown && down) {
                fail(c, "touch down " + std::to_string(finger) + ": that finger is already down");
            } else if (c.kind != Kind::TouchDown && !down) {
                fail(c, std::string(c.kind == Kind::TouchMove ? "touch move " : "touch up ") +
                            std::to_string(finger) + ": that finger is not down");
            } else if (c.kind == Kind::TouchUp) {
                input.releaseFinger(finger);
            } else {
                input.setFinger(finger, {c.x, c.y});
            }
            return true;
        }
        case Kind::Slide: {
            if (auto error = slide(engine_, c.name, static_cast<float>(c.number)))
                fail(c, "slide " + c.name + ": " + *error);
            return true;
        }
        case Kind::ExpectText: {
            engine::GameObject* object = findAnyObject(engine_, c.name);
            std::optional<std::string> shown;
            if (object != nullptr) shown = shownText(*object);
            if (object == nullptr) {
                fail(c, "expected text \"" + c.text + "\" on " + c.name +
                            ", but there is no such object");
            } else if (!shown) {
                fail(c, "expected text \"" + c.text + "\" on " + c.name +
                            ", but it has no text widget");
            } else if (*shown != c.text) {
                fail(c, "expected text \"" + c.text + "\" on " + c.name + ", found \"" + *shown +
                            "\"");
            }
            return true;
        }
        case Kind::ExpectInteractable: {
            engine::GameObject* object = findAnyObject(engine_, c.name);
            const engine::Selectable* selectable =
                object != nullptr ? object->getComponent<engine::Selectable>() : nullptr;
            if (selectable == nullptr) {
                fail(c, "expected " + c.name + " to be " + (c.flag ? "" : "not ") +
                            "interactable, but " +
                            (object == nullptr ? "there is no such object"
                                               : "it has no button, slider or toggle"));
            } else if (selectable->interactable != c.flag) {
                fail(c, "expected " + c.name + " to be " + (c.flag ? "" : "not ") +
                            "interactable, but it is " + (selectable->interactable ? "" : "not ") +
                            "interactable");
            }
            return true;
        }
        case Kind::ExpectTimescale: {
            const double actual = engine_.time().timeScale;
            if (std::fabs(actual - c.number) > 1e-6 * (1 + std::fabs(c.number)))
                fail(c, "expected time scale " + numberText(c.number) + ", found " +
                            numberText(actual));
            return true;
        }
        case Kind::ExpectCursor: {
            const engine::Cursor& cursor = engine_.cursor();
            const std::string lock = lockName(cursor.lockState);
            if (lock != c.text || cursor.visible != c.flag) {
                fail(c, "expected the cursor " + c.text + " and " +
                            (c.flag ? "visible" : "hidden") + ", found it " + lock + " and " +
                            (cursor.visible ? "visible" : "hidden"));
            }
            return true;
        }
        case Kind::ExpectScene: {
            const std::string& active = engine_.scenes().activeSceneName();
            if (active != c.name)
                fail(c, "expected scene " + c.name + ", found " +
                            (active.empty() ? "(none)" : active));
            return true;
        }
        case Kind::Quit:
            state_ = State::Quit;
            return true;
    }
    return true;
}

}  // namespace boomtown
