#pragma once
// PadNavigator: drives a scene's interface with a gamepad, so a pad player is never
// stuck. The d-pad moves a focus between the buttons, toggles and sliders that a
// pointer could click now (active, interactable, not covered by a panel above them),
// to the nearest one in the pressed direction; A clicks the focused button or flips
// the focused toggle; left and right move the focused slider by a tenth of its range.
// When the focus is gone (its panel closed) or none was set, the first press goes to
// the element nearest the top-left corner (height counting twice, so the panel's
// first row wins) that the pointer can reach. The focused
// element is drawn brighter and framed (a child "PadFocus" of four bars just outside
// its edges) while the pad is the latest input.
// Nothing happens while no event system is on
// (an advert's pause), when the immediate GUI's own pad focus serves its pop-ups.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

class PadNavigator : public engine::Cloneable<PadNavigator> {
  public:
    static constexpr float kFocusBrightness = 1.45f;
    static constexpr engine::Color kFrameColor{1, 1, 1, 1};

    // The focused element, if any.
    engine::Selectable* focused() const { return focused_.get(); }

  protected:
    void update() override;
    void onDisable() override { setFocus(nullptr); }

  private:
    void setFocus(engine::Selectable* selectable);

    engine::Ref<engine::Selectable> focused_;
    engine::ObjectRef frame_;
    float focusedMultiplier_ = 1;
};
