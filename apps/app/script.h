#pragma once
// Scripts for headless runs: one command a line, '#' starts a comment.
//
//   frames N | seconds S
//   key down NAME | key up NAME | press NAME
//   mouse at X Y | mouse move DX DY | mouse down|up left|right|middle
//   click left|right X Y | scroll DY
//   tap NAME | slide NAME VALUE
//   touch down|move N X Y | touch up N
//   pad button NAME down|up | pad axis NAME VALUE     (the virtual gamepad; names as
//                                                     in engine/input/gamepad.h)
//   send OBJECT METHOD [TEXT]
//   focus on|off | pause on|off
//   pref set KEY int|float|text VALUE | pref delete KEY
//   expect log TEXT | expect pref KEY VALUE | expect active NAME true|false
//   expect text NAME TEXT | expect interactable NAME true|false | expect timescale X
//   expect cursor free|locked|confined visible|hidden | expect scene NAME
//   quit

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/keys.h"

namespace boomtown {

struct ScriptCommand {
    enum class Kind {
        Frames,
        Seconds,
        KeyDown,
        KeyUp,
        Press,
        MouseAt,
        MouseMove,
        MouseDown,
        MouseUp,
        Click,
        Scroll,
        Tap,
        Send,
        Focus,
        Pause,
        PrefSet,
        PrefDelete,
        ExpectLog,
        ExpectPref,
        ExpectActive,
        TouchDown,
        TouchMove,
        TouchUp,
        Slide,
        ExpectText,
        ExpectInteractable,
        ExpectTimescale,
        ExpectCursor,
        ExpectScene,
        PadButton,
        PadAxis,
        Quit
    };
    Kind kind = Kind::Frames;
    int line = 0;
    long long count = 0;  // frames, finger id
    double number = 0;    // seconds, scroll, slider value, time scale
    float x = 0, y = 0;   // mouse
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
