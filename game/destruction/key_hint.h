#pragma once
// KeyHint: adds the key of a control to a button's label on desktop, "BOMBS (I)" or
// "II (Esc)". The key is read from the control's binding every frame (`binding`), so a
// rebound key shows at once; whatever else writes the label (its phrase, when the
// language changes) keeps its text and gets the key added again. On a phone, which
// has no keys, the label is left as it is.
//
//   auto& hint = label.gameObject().addComponent<KeyHint>();
//   hint.label = label;
//   hint.binding = [shop = engine::Ref<ItemsControl>(items)] {
//       return shop ? shop->inventoryKey : KeyBinding(engine::Key::I);
//   };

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

    // " (I)" for the I key.
    static std::string suffixFor(const KeyBinding& key) { return " (" + KeyBindingName(key) + ")"; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void lateUpdate() override;

  private:
    std::string suffix_;
    KeyBinding shownKey_ = engine::Key::Escape;
    bool phoneChecked_ = false;
    bool phone_ = false;
};
