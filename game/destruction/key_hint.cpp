/*
 * Keeps a key name in brackets at the end of a label that other code may rewrite. Each late update
 * works out the wanted suffix, removes the previous one if it differs, and appends the new one
 * where it is missing.
 */
#include "game/destruction/key_hint.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/device_kind.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return !end.empty() && text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void KeyHint::lateUpdate() {
    if (!phoneChecked_) {
        // The device is asked once and the answer kept for later frames.
        phoneChecked_ = true;
        phone_ = IsMobileDevice();
    }
    engine::Text* text = label.get();
    if (phone_ || text == nullptr || (!binding && !action)) return;
    const bool pad = engine().input().lastDevice() == engine::InputDevice::Gamepad;
    const std::string suffix =
        pad && !padButton.empty()
            ? " (" + padButton + ")"
            : suffixFor(binding ? binding() : Bindings(engine()).get(*action));
    if (suffix != suffix_) {
        // A new key or device: take the old one off before adding the new one.
        if (endsWith(text->text, suffix_)) text->text.erase(text->text.size() - suffix_.size());
        suffix_ = suffix;
    }
    // The ending is checked first, or the suffix would be added again each frame.
    if (!suffix_.empty() && !endsWith(text->text, suffix_)) text->text += suffix_;
}

void KeyHint::remapRefs(const engine::RefRemapper& remap) {
    remap(label);
}

KeyHint* addKeyHint(engine::Button& button, PlayerAction action,
                    std::function<KeyBinding()> binding) {
    // Returns during the first pass, so binding is moved from only once.
    for (engine::Text* label : button.gameObject().getComponentsInChildren<engine::Text>()) {
        auto& hint = label->gameObject().addComponent<KeyHint>();
        hint.label = *label;
        hint.binding = std::move(binding);
        hint.action = action;
        hint.padButton = padLabel(action).value_or("");
        return &hint;
    }
    return nullptr;
}
