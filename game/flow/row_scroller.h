#pragma once
// RowScroller: a grid of interface elements taller than the room it has, shown a
// window of rows at a time: the menu's level buttons, the shop's bomb slots.
//
// Each item is an element (anchored at its parent's top left) in a row of the grid;
// the scroller shows the items of rows `firstRow()` to `firstRow() + visibleRows - 1`
// at `top`, `top + rowStep`, ... and hides the others, so a hidden button can be
// neither seen nor clicked. The window moves a row at a time:
//   the mouse wheel  over `viewport`, a row a notch;
//   a drag           a finger (or the left mouse button) pressed in `viewport` and
//                    moved up or down by half a row scrolls along with it; once a drag
//                    has scrolled, `dragShield` (a raycast target over the viewport,
//                    hidden otherwise) takes the release, so lifting the finger clicks
//                    nothing;
//   the gamepad      the d-pad pressed up (down) while the PadNavigator's focus is on
//                    an item of the first (last) shown row brings the row before (after)
//                    into view first, so the focus moves into it; the scroller runs
//                    before the navigator when it came to life first (the scenes create
//                    it so), and otherwise the next press reaches the row;
//   a marker         an item whose `marker` turns active (the shop's frame around the
//                    chosen kind) is brought into view.
// With `bar` and `barThumb` set, the bar is shown while there are rows out of view and
// the thumb's height and place along it tell how many and where.
//
//   auto& scroller = object.addComponent<RowScroller>();
//   scroller.viewport = list; scroller.top = 0; scroller.rowStep = 122;
//   scroller.visibleRows = 3;
//   scroller.items.push_back({button.gameObject(), row});

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"

class RowScroller : public engine::Cloneable<RowScroller> {
  public:
    struct Item {
        engine::ObjectRef object;
        int row = 0;
        engine::ObjectRef marker;  // optional
    };

    std::vector<Item> items;
    engine::ObjectRef viewport;
    engine::ObjectRef dragShield;  // optional
    engine::ObjectRef bar;         // optional, with barThumb
    engine::Ref<engine::UiRect> barThumb;
    float top = 0;        // where the first shown row's items sit in their parent
    float rowStep = 100;  // from one row to the next, in reference pixels
    int visibleRows = 1;

    int rowCount() const;
    int firstRow() const { return first_; }
    // Shows the rows from `row` on (kept within the grid) and lays them out.
    void scrollTo(int row);
    // Scrolls as little as shows `row`.
    void bringIntoView(int row);

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override { scrollTo(first_); }
    void update() override;
    void lateUpdate() override;

  private:
    void followPad();
    void followWheel();
    void followDrag();
    void followMarkers();
    // The item whose object is `object`, or nullptr.
    const Item* itemOf(const engine::GameObject* object) const;
    // Screen pixels per reference pixel of the viewport, and whether `point` is in it.
    bool inViewport(engine::Vec2 point, float* scale = nullptr);

    int first_ = 0;
    bool dragging_ = false;
    bool dragScrolled_ = false;
    float dragStartY_ = 0;
    int dragStartRow_ = 0;
    std::vector<bool> markerShown_;
};
