/*
 * Finds objects by name, reads the text they show and hands slider drags to the interface system.
 */
#include "apps/app/script_ui.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace boomtown {

engine::GameObject* findAnyObject(engine::Engine& engine, std::string_view name) {
    engine::GameObject* object = engine.find(name);
    // The wider search runs only after the first found nothing.
    return object != nullptr ? object : engine.findIncludingInactive(name);
}

std::optional<std::string> shownText(const engine::GameObject& object) {
    const engine::Text* text = object.getComponent<engine::Text>();
    if (text == nullptr) text = object.getComponentInChildren<engine::Text>(true);
    if (text == nullptr) return std::nullopt;
    // Returns a copy, which stays valid after the widget changes or goes away.
    return text->text;
}

std::optional<std::string> slide(engine::Engine& engine, std::string_view objectName, float value) {
    return engine.system<engine::UiSystem>().slide(objectName, value);
}

}  // namespace boomtown
