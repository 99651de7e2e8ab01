#pragma once
// UiRect: where an interface element sits inside its parent's rectangle.
//
// Coordinates are screen-like: origin at the top left, x to the right, y DOWN, in the
// canvas's reference pixels (see canvas.h). Anchors are fractions 0..1 of the parent's
// rectangle: (0, 0) is its top-left corner, (1, 1) its bottom-right.
//
//   anchorMin, anchorMax   the anchor box inside the parent. Equal anchors pin the
//                          element to a point; different ones stretch it with the parent.
//   pivot                  the point of the element (0..1 of its own size) that
//                          anchoredPosition places; also the centre of its scale.
//   anchoredPosition       offset of the pivot from the anchor reference point (the
//                          anchor box's point at the pivot fraction)
//   sizeDelta              the element's size minus the anchor box's size: the size
//                          itself when the anchors are equal
//
// An object below a canvas without a UiRect (a plain panel or group) fills its
// parent's rectangle. The object's transform local scale (x, y) scales the element
// and its children about the pivot (animations use it); rotation is ignored.
//
//   UiRect::fill()                                    stretch over the whole parent
//   UiRect::at({0.5f, 1}, {0, -40}, {300, 60})         300x60, centred, 40 above the bottom

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A rectangle in some layout space: top-left corner and size.
struct LayoutRect {
    Vec2 min{0};
    Vec2 size{0};
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool operator==(const LayoutRect&) const = default;
};

class UiRect : public Cloneable<UiRect> {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};

    // Stretched over the parent, with the edges moved inward by the insets.
    static UiRect fill(Vec2 insetTopLeft = Vec2(0), Vec2 insetBottomRight = Vec2(0));
    // Pinned to `anchor` of the parent; the pivot defaults to the same fraction, so
    // at({1, 0}, ...) places the element's top-right corner at the parent's.
    static UiRect at(Vec2 anchor, Vec2 position, Vec2 size);
    static UiRect at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot);

    // Edges as offsets from the anchor box: offsetMin from its top-left corner to the
    // element's, offsetMax from its bottom-right corner to the element's.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void setOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // This element's rectangle inside a parent rectangle of the same layout space.
    LayoutRect rectIn(const LayoutRect& parent) const;
};

}  // namespace engine
