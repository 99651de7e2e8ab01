#pragma once
// What the page API window.boomtown reaches in the engine (web builds only), and the
// engine log on the browser console.
//
// Page API (installed once the game runs; calls made earlier through the shell page's
// stand-in are delivered then, in order):
//   boomtown.send(objectName, methodName, text)  the named message `methodName(text)`
//       to the active scene object `objectName`, delivered at the start of the next
//       frame on the engine's main thread, calls in order; e.g.
//       boomtown.send("JSCallbacks", "OnExternalPause", "True"). An absent text is
//       empty; every character of the texts counts (a NUL too). Returns true, with a
//       console line, when the call was handed to the game; false, with a console
//       error and nothing sent, when the object or the method is not a text, a text is
//       above 16 MB, the object is not active or is the bridge object "JSCallbacks"
//       and has no such method, or the game's memory is full. A value the method does
//       not know, and other errors the method reports, are error lines when the call is
//       delivered. Before the game runs the shell page's stand-in answers the same way
//       and keeps what it accepts (only calls to "JSCallbacks" then).
//   boomtown.uiRect(name)  {x, y, width, height} in CSS pixels of the page's viewport
//       of the active interface object `name`, or null.
//   boomtown.isActive(name)  true when a scene object `name` is active in hierarchy.
//   boomtown.transform(name)  {position: [x, y, z], forward: [x, y, z]} in world space
//       of the active scene object `name`, or null.
//   boomtown.timeScale()  the engine's time scale (0 while the game is stopped).
//   boomtown.frames()  how many frames the game has run (tests wait for frames).
//   boomtown.pref(key)  the stored preference as text (an integer, a float as C++
//       streams print it, or the text), or null when there is none.
//   boomtown.fullscreen()  (the shell page's) asks the browser for full screen.
// A page address with ?scene=NAME starts that scene instead of the first (the game's
// start-up decides; see apps/web/web_main.cpp).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gui/gui_style.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace engine::browser {

// Every log line to console.log (info), console.warn or console.error, those
// written before this call first.
void forwardLogToConsole(Log& log);

// Posts the named message to run on the main thread at the start of the next frame.
void postPageMessage(Engine& engine, std::string objectName, std::string methodName,
                     std::string text);
// The screen rectangle (canvas pixels) of the active interface object `name`.
std::optional<GuiRect> interfaceRect(Engine& engine, std::string_view name);
struct ObjectPlacement {
    Vec3 position{0};
    Vec3 forward{0};
};
// Where the active scene object `name` is and which way it faces (world space).
std::optional<ObjectPlacement> objectPlacement(Engine& engine, std::string_view name);
bool isActiveObject(Engine& engine, std::string_view name);
// The preference `key` as text; nullopt when it is not stored.
std::optional<std::string> preferenceText(Engine& engine, std::string_view key);

}  // namespace engine::browser
