/*
 * Builds an element's box from anchors and pivot or from edge offsets, and resolves it against a
 * parent rectangle.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect UiRect::fill(Vec2 insetTopLeft, Vec2 insetBottomRight) {
    UiRect r;
    r.anchorMin = Vec2(0);
    r.anchorMax = Vec2(1);
    r.setOffsets(insetTopLeft, -insetBottomRight);
    return r;
}

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size) {
    return at(anchor, position, size, anchor);
}

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    UiRect r;
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

void UiRect::setOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // Reads pivot, so pivot must be set first: offsets 10 and -20 with pivot 0.5 give a size delta
    // of -30 and a position of -5.
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

LayoutRect UiRect::rectIn(const LayoutRect& parent) const {
    const Vec2 anchorLow = parent.min + parent.size * anchorMin;
    const Vec2 anchorHigh = parent.min + parent.size * anchorMax;
    LayoutRect r;
    r.size = (anchorHigh - anchorLow) + sizeDelta;
    const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    // With pivot 1, reference 600, position -40 and size 60, the top edge lands at 500.
    r.min = reference + anchoredPosition - r.size * pivot;
    return r;
}

}  // namespace engine
