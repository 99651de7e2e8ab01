#pragma once
// Canvas: the root of a screen-space interface. Everything below an object with an
// enabled Canvas is laid out in its reference pixels, drawn over the 3D view and
// reached by the pointer. A canvas always covers the whole screen (a UiRect on its
// own object is ignored); nested canvases count as plain objects of the outer one.
//
// Scaling: with ScaleWithScreenSize (the default) one reference pixel is
// scaleFor(screen) screen pixels, so a layout made for `referenceResolution` fills
// any screen the same way:
//   MatchWidthOrHeight   interpolates, in log space, between matching the width
//                        (matchWidthOrHeight 0) and the height (1)
//   Expand               the smaller of the two ratios (everything stays on screen)
//   Shrink               the larger one
// With ScaleWithScreenSize and a `minimumResolution`, the scale is lowered where needed
// so that at least that many reference pixels fit across and down: a layout that needs
// that area is never cut off, however wide, narrow or short the screen (the match above
// still decides on screens where the area fits anyway).
// With ConstantPixelSize one reference pixel is `scaleFactor` screen pixels.
//
// Several root canvases draw in the order of `sortingOrder` (lower first), then in
// hierarchy order.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Cloneable<Canvas> {
  public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0: match the width, 1: match the height
    Vec2 minimumResolution{0};     // ScaleWithScreenSize only; 0: no minimum on that side
    float scaleFactor = 1;         // ConstantPixelSize only
    int sortingOrder = 0;

    Canvas() = default;
    Canvas(Vec2 referenceResolution, float matchWidthOrHeight)
        : referenceResolution(referenceResolution), matchWidthOrHeight(matchWidthOrHeight) {}

    // Screen pixels per reference pixel on a screen of that size (always above 0).
    float scaleFor(int screenWidth, int screenHeight) const;

  protected:
    void awake() override;
};

}  // namespace engine
