/*
 * Looks up objects by name and reads or drives their widgets on behalf of script commands, keeping
 * no state between calls. slide lays out the interface, casts a ray at the centre of each node
 * with the name, and sets the value only if pressedBy finds that very slider under the pointer.
 * The two lookups make no such test, so they also work on objects a pointer could not reach.
 */
#include "apps/app/script_ui.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace boomtown {

namespace {
std::string inQuotes(std::string_view name) {
    std::string s;
    s.reserve(name.size() + 2);
    s += '\'';
    s.append(name);
    s += '\'';
    return s;
}

// The slider that a press at `hits` reaches: the first enabled selectable on the
// topmost hit object or above it, if that is a slider.
const engine::Selectable* pressedBy(const std::vector<engine::UiHit>& hits) {
    // The walk goes upwards because the topmost hit may be a child graphic of the widget. A
    // disabled selectable is passed over, while an enabled one of another kind ends the search and
    // so blocks a slider above it. interactable plays no part here.
    if (hits.empty()) return nullptr;
    for (const engine::Transform* t = hits.front().object ? &hits.front().object->transform()
                                                          : nullptr;
         t != nullptr; t = t->parent()) {
        for (auto* s : t->gameObject().getComponents<engine::Selectable>()) {
            if (s->isActiveAndEnabled()) return s;
        }
    }
    return nullptr;
}
}  // namespace

engine::GameObject* findAnyObject(engine::Engine& engine, std::string_view name) {
    engine::GameObject* object = engine.find(name);
    return object != nullptr ? object : engine.findIncludingInactive(name);
}

std::optional<std::string> shownText(const engine::GameObject& object) {
    const engine::Text* text = object.getComponent<engine::Text>();
    if (text == nullptr) text = object.getComponentInChildren<engine::Text>(true);
    if (text == nullptr) return std::nullopt;
    // The string is copied into the result, so it stays valid if the widget changes. An empty text
    // still yields a value, distinct from nullopt.
    return text->text;
}

std::optional<std::string> slide(engine::Engine& engine, std::string_view objectName, float value) {
    auto& ui = engine.system<engine::UiSystem>();
    // These two conditions block the whole interface, so they are settled before any layout work
    // is done.
    if (ui.currentEventSystem() == nullptr)
        return std::string("no enabled event system: the interface takes no input");
    if (engine.cursor().lockState == engine::CursorLockMode::Locked)
        return std::string("the cursor is locked: the pointer cannot reach the interface");
    std::optional<std::string> firstProblem;
    bool named = false;
    for (const engine::UiNode& node : engine::layoutInterface(engine)) {
        if (node.object->name() != objectName) continue;
        named = true;
        engine::Slider* slider = node.object->getComponent<engine::Slider>();
        std::string problem;
        if (slider == nullptr || !slider->isActiveAndEnabled()) {
            problem = inQuotes(objectName) + " has no enabled slider";
        } else if (!slider->interactable) {
            problem = inQuotes(objectName) + " is not interactable";
        } else {
            // A node at x 100 with width 40 is probed at x 120.
            const engine::Vec2 centre(node.rect.x + node.rect.width * 0.5f,
                                      node.rect.y + node.rect.height * 0.5f);
            const auto hits = ui.raycast(centre);
            if (pressedBy(hits) == slider) {
                slider->setValue(value);
                return std::nullopt;
            }
            problem = hits.empty() ? inQuotes(objectName) + " catches no pointer at its centre"
                                   : inQuotes(objectName) + " is covered by " +
                                         inQuotes(hits.front().object->name());
        }
        // Several nodes can share the name, so the loop goes on after a problem: a later one that
        // can be reached still succeeds, and otherwise the first reason is reported.
        if (!firstProblem) firstProblem = std::move(problem);
    }
    // No laid-out node has the name. The extra lookup tells an object that is absent or inactive
    // from one that exists outside an enabled canvas.
    if (!named) {
        if (engine.find(objectName) == nullptr)
            return "no active object named " + inQuotes(objectName);
        return inQuotes(objectName) + " is not part of an enabled canvas";
    }
    // At least one node had the name and each such node left a problem, so this holds a reason and
    // cannot be taken for the nullopt of success.
    return firstProblem;
}

}  // namespace boomtown
