#pragma once
// KeyHint: adds the key of a control to a button's label on desktop, "BOMBS (I)" or
// "II (Esc)". The key is read from the control's binding every frame (`binding`), so a
// rebound key shows at once; whatever else writes the label (its phrase, when the
// language changes) keeps its text and gets the key added again. While the gamepad is
// the latest input the label names the pad's button instead (`padButton`, "BOMBS (Y)";
// left without one when it is empty), and a key or the mouse brings the key back. On
// a phone, which has no keys, the label is left as it is.
//
//   auto& hint = label.gameObject().addComponent<KeyHint>();
//   hint.label = label;
//   hint.binding = [shop = engine::Ref<ItemsControl>(items)] {
//       return shop ? shop->inventoryKey : KeyBinding(engine::Key::I);
//   };
//   hint.padButton = "Y";

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/destruction/key_binding.h"

namespace engine {
class Text;
}

class KeyHint : public engine::Cloneable<KeyHint> {
  public:
    engine::Ref<engine::Text> label;
    std::function<KeyBinding()> binding;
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
