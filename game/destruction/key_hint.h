#pragma once
// KeyHint: adds the key of a control to a button's label on desktop, "BOMBS (I)" or
// "II (Esc)". The key is read from the control's binding every frame (`binding`), so a
// rebound key shows at once; whatever else writes the label (its phrase, when the
// language changes) keeps its text and gets the key added again. While the gamepad is
// the latest input the label names the pad's button instead (`padButton`, "BOMBS (Y)";
// left without one when it is empty), and a key or the mouse brings the key back. On
// a phone, which has no keys, the label is left as it is. Without `binding` the key is
// the engine's binding of `action` (KeyBindings).
//
//   auto& hint = label.gameObject().addComponent<KeyHint>();
//   hint.label = label;
//   hint.binding = [shop = engine::Ref<ItemsControl>(items)] {
//       return shop ? shop->inventoryKey : KeyBinding(engine::Key::I);
//   };
//   hint.padButton = "Y";
//
// addKeyHint(button, action) puts one on the button's first text, with the pad's
// button of the action (padLabel) and, unless `binding` is given, the action's key.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/destruction/key_binding.h"
#include "game/flow/key_bindings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class KeyHint : public engine::Cloneable<KeyHint> {
  public:
    engine::Ref<engine::Text> label;
    std::function<KeyBinding()> binding;
    std::optional<PlayerAction> action;
    std::string padButton;

    // " (I)" for the I key; nothing for an unbound control.
    static std::string suffixFor(const KeyBinding& key) {
        const std::string name = KeyBindingName(key);
        return name.empty() ? std::string() : " (" + name + ")";
    }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void lateUpdate() override;

  private:
    std::string suffix_;
    bool phoneChecked_ = false;
    bool phone_ = false;
};

KeyHint* addKeyHint(engine::Button& button, PlayerAction action,
                    std::function<KeyBinding()> binding = {});
