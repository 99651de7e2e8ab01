#pragma once
// Interface steps of scripts that go beyond a button tap: dragging a slider, and
// reading what a text widget or a selectable shows.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace boomtown {

// Drags the slider on the active object `objectName` to `value` through the interface
// (engine::UiSystem::slide): nullopt when it was dragged, or the reason a pointer could
// not: no enabled event system, the cursor locked, no such active object with an
// enabled slider below a canvas, not interactable, or covered by another element.
std::optional<std::string> slide(engine::Engine& engine, std::string_view objectName, float value);

// The active object with the name, else an inactive one; nullptr when none.
engine::GameObject* findAnyObject(engine::Engine& engine, std::string_view name);

// The text of the Text widget on the object, else of the first one below it
// (inactive ones too); nullopt when it has none.
std::optional<std::string> shownText(const engine::GameObject& object);

}  // namespace boomtown
