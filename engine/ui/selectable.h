#pragma once
// Selectable: the base of the elements that take the pointer (Button, Slider, Toggle).
//
// The pointer reaches a selectable through the raycast-target graphics on its object
// or below it (see graphic.h); the UiSystem routes it while an enabled EventSystem
// exists. A selectable that is not interactable still catches the pointer (it blocks
// what lies below) but does nothing with it.
//
// Visual state, for the renderer and for tests (currentState()):
//   Disabled      not interactable (or its component disabled / object inactive)
//   Pressed       pressed by a pointer (the mouse or a finger), and that pointer
//                 still over it
//   Highlighted   a pointer is over it (hover)
//   Normal        otherwise
// The renderer draws the target graphic (`targetGraphic`, or the Graphic on the
// selectable's own object when unset) with its colour multiplied by the state's tint
// from `colors`.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
const char* toString(SelectionState state);

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    // The state's colour times the multiplier (alpha included, clamped to 0..1).
    Color tint(SelectionState state) const;
    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public Component {
  public:
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic = refField(targetGraphic);

    Selectable() = default;
    Selectable(const Selectable&) = default;

    // Interactable, enabled and active in the hierarchy.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    SelectionState currentState() const;
    Color currentTint() const { return colors.tint(currentState()); }
    // `targetGraphic`, or the Graphic on this object when that is unset.
    Graphic* resolvedTargetGraphic() const;

    // Pointer events, called by the UiSystem only while this selectable is
    // interactable (pointerClick only when the release is over the pressed selectable).
    virtual void pointerDown(Vec2 /*screenPoint*/) {}
    virtual void pointerDrag(Vec2 /*screenPoint*/) {}
    virtual void pointerUp(Vec2 /*screenPoint*/) {}
    virtual void pointerClick() {}

  protected:
    void awake() override;
};

}  // namespace engine
