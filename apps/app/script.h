#pragma once
// Scripts for headless runs: one command a line, '#' starts a comment, any whitespace
// separates words. The verbs and what each does are listed in script_verbs.h (and the
// README, which a test holds to that list).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/keys.h"

namespace boomtown {

struct ScriptVerb;

struct ScriptCommand {
    const ScriptVerb* verb = nullptr;  // never null in a parsed script
    int line = 0;
    long long count = 0;  // frames, finger id
    double number = 0;    // seconds, scroll, slider value, time scale
    float x = 0, y = 0;   // mouse
    float z = 0;          // blast point (with x and y)
    engine::Key key = engine::Key::A;
    engine::MouseButton button = engine::MouseButton::Left;
    bool flag = false;   // on/off, true/false, cursor visible
    std::string name;    // object, key, button name
    std::string method;  // send method; pref type
    std::string text;    // send text, pref value, expected text, cursor lock state
    int padControl = 0;  // gamepad button or axis (engine::GamepadButton / GamepadAxis)
};

struct Script {
    std::filesystem::path file;
    std::vector<ScriptCommand> commands;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // "FILE:LINE: what" on failure
};

ScriptParse parseScript(const std::string& text, const std::filesystem::path& file);
ScriptParse loadScript(const std::filesystem::path& file);

}  // namespace boomtown
