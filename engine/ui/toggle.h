#pragma once
// Toggle: an on/off switch; a click flips it. setIsOn() raises onValueChanged with the
// new state when it changes (also from code); setIsOnWithoutNotify() is silent. The
// `graphic` (the check mark) is enabled exactly while the toggle is on.

#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Cloneable<Toggle, Selectable> {
  public:
    UiEvent1<bool> onValueChanged = refField(onValueChanged);
    Ref<Graphic> graphic = refField(graphic);

    Toggle() = default;
    explicit Toggle(bool on) : isOn_(on) {}

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    void pointerClick() override { setIsOn(!isOn_); }

  protected:
    void awake() override;
    void start() override { updateGraphic(); }

  private:
    void set(bool on, bool notify);
    void updateGraphic();
    bool isOn_ = true;
};

}  // namespace engine
