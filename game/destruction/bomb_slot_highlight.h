#pragma once
// BombSlotHighlight: marks the shop slot of the selected bomb kind, so the player sees
// which kind the spawn button will buy. While the shop holds a selection, the slot of
// that kind is filled in `selectedColor` and shows its frame; every other slot is in
// `normalColor` with its frame hidden. Once the selection is spent (spawned or
// granted by the advert) no slot is marked; an invalid choice keeps the mark where it
// was, and the mark survives closing and reopening the shop, as the selection does.
//
//   auto& mark = panel.addComponent<BombSlotHighlight>();
//   mark.items = shop;
//   mark.slots.push_back({slotImage, slotFrame});   // one per bomb button, in shop order

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}
class ItemsControl;

class BombSlotHighlight : public engine::Cloneable<BombSlotHighlight> {
  public:
    struct Slot {
        engine::Ref<engine::Image> fill;  // the bomb button's own image
        engine::ObjectRef frame;          // drawn around the slot while it is chosen

        void remapRefs(const engine::RefRemapper& remap);
    };

    engine::Ref<ItemsControl> items;
    std::vector<Slot> slots;
    engine::Color normalColor{0.3f, 0.32f, 0.37f, 1};
    engine::Color selectedColor{0.42f, 0.47f, 0.6f, 1};

    // The index of the marked slot, or -1 when none is.
    int MarkedSlot() const { return marked; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    // Late, so a choice made by a click this frame shows in this frame's picture.
    void lateUpdate() override;

  private:
    void mark(int index);

    int marked = -2;  // nothing applied yet
};
