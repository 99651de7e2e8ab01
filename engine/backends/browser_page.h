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
//       empty. Unknown objects and methods, and errors the method reports, are error
//       lines on the console; nothing else happens. Returns false (and logs) when the
//       object or method is not a text.
//   boomtown.uiRect(name)  {x, y, width, height} in CSS pixels of the page's viewport
//       of the active interface object `name`, or null.
//   boomtown.isActive(name)  true when a scene object `name` is active in hierarchy.
//   boomtown.timeScale()  the engine's time scale (0 while the game is stopped).
//   boomtown.pref(key)  the stored preference as text (an integer, a float as C++
//       streams print it, or the text), or null when there is none.
//   boomtown.fullscreen()  (the shell page's) asks the browser for full screen.
// A page address with ?scene=NAME starts that scene instead of the first (the game's
// start-up decides; see apps/web/web_main.cpp).

#include <optional>
#include <string>
#include <string_view>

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
bool isActiveObject(Engine& engine, std::string_view name);
// The preference `key` as text; nullopt when it is not stored.
std::optional<std::string> preferenceText(Engine& engine, std::string_view key);

}  // namespace engine::browser
