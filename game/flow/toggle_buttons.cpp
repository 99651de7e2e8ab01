#include "game/flow/toggle_buttons.h"

#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/button.h"

namespace {

// The objects of every button below `root`, inactive ones included, each once, except
// `root` itself (hiding it would end the routine that shows them again).
std::vector<engine::ObjectRef> buttonObjects(engine::GameObject& root) {
    std::vector<engine::ObjectRef> found;
    for (engine::Button* button : root.getComponentsInChildren<engine::Button>(true)) {
        engine::GameObject& object = button->gameObject();
        if (&object == &root) continue;
        bool known = false;
        for (const auto& ref : found) known = known || ref.get() == &object;
        if (!known) found.emplace_back(object);
    }
    return found;
}

engine::Routine showAfterRealTime(engine::ObjectRef root, float seconds) {
    co_await engine::WaitRealtime{seconds};
    if (engine::GameObject* object = root.get()) {
        for (auto& button : buttonObjects(*object)) button->setActive(true);
    }
}

}  // namespace

void ToggleButtons::start() {
    if (gameObject().getComponent<engine::Button>() != nullptr) {
        engine().log().warning("ToggleButtons on " + objectName() +
                               ": its own button stays shown; put the buttons below it.");
    }
    for (auto& button : buttonObjects(gameObject())) button->setActive(false);
    startRoutine(showAfterRealTime(engine::ObjectRef(gameObject()), kHiddenSeconds));
}
