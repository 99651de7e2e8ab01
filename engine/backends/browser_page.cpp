/*
 * Connects the web page with the running engine by name: log lines go out to the browser console,
 * while lookups of objects and preferences return an empty optional when nothing is found. A page
 * message is queued with Engine::post, whereas the lookups read the engine's state during the call
 * itself.
 */
#include "engine/backends/browser_page.h"

#include <sstream>
#include <utility>
#include <variant>

#include "engine/backends/browser_library.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine::browser {

namespace {

void toConsole(const LogLine& line) {
    int severity = line.severity == LogSeverity::Error     ? 2
                   : line.severity == LogSeverity::Warning ? 1
                                                           : 0;
    boomtown_console(severity, line.text.c_str());
}

}  // namespace

void forwardLogToConsole(Log& log) {
    // What the engine logged while it was being made (a preference file set aside, say).
    for (const LogLine& line : log.recent()) toConsole(line);
    // Added after the replay, so the earlier lines reach the console first.
    log.addSink(&toConsole);
}

void postPageMessage(Engine& engine, std::string objectName, std::string methodName,
                     std::string text) {
    // The queued task owns its texts, since the caller's may be gone when it runs, but holds the
    // engine by pointer, so the engine must outlive it.
    Engine* target = &engine;
    engine.post([target, objectName = std::move(objectName), methodName = std::move(methodName),
                 text = std::move(text)] { target->sendMessage(objectName, methodName, text); });
}

std::optional<GuiRect> interfaceRect(Engine& engine, std::string_view name) {
    FramePtr<GameObject> object = engine.find(name);
    if (object == nullptr) return std::nullopt;
    return engine.system<UiSystem>().screenRect(*object);
}

std::optional<ObjectPlacement> objectPlacement(Engine& engine, std::string_view name) {
    FramePtr<GameObject> object = engine.find(name);
    if (object == nullptr) return std::nullopt;
    return ObjectPlacement{object->transform().position(), object->transform().forward()};
}

bool isActiveObject(Engine& engine, std::string_view name) {
    return engine.find(name) != nullptr;
}

std::optional<std::string> preferenceText(Engine& engine, std::string_view key) {
    std::optional<PreferenceStore::Value> value = engine.prefs().get(key);
    if (!value) return std::nullopt;
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&*value)) {
        // A stream prints 0.5f as "0.5", where std::to_string would give "0.500000".
        std::ostringstream text;
        text << *f;
        return text.str();
    }
    // Only text is left here; a further alternative in Value would make std::get throw.
    return std::get<std::string>(*value);
}

}  // namespace engine::browser
