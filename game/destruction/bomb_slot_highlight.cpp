/*
 * Polls the shop late in each frame and repaints the slots only when the selected index differs
 * from the last one applied.
 */
#include "game/destruction/bomb_slot_highlight.h"

#include <cstddef>

#include "engine/scene/ref_remapper.h"
#include "engine/ui/image.h"
#include "game/destruction/items_control.h"

void BombSlotHighlight::Slot::remapRefs(const engine::RefRemapper& remap) {
    remap(fill);
    remap(frame);
}

void BombSlotHighlight::start() {
    // Applies the state at once; marked starts at -2, so even the no-selection value -1 counts as
    // a change.
    lateUpdate();
}

void BombSlotHighlight::lateUpdate() {
    const ItemsControl* shop = items.get();
    const bool chosen = shop != nullptr && shop->SelectedBomb() != nullptr;
    const int index = chosen ? shop->SelectedBombIndex() : -1;
    if (index != marked) mark(index);
}

void BombSlotHighlight::mark(int index) {
    marked = index;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An index of -1, or one past the list, matches no slot and clears them all.
        const bool on = static_cast<int>(i) == index;
        if (engine::Image* fill = slots[i].fill.get())
            fill->color = on ? selectedColor : normalColor;
        if (engine::GameObject* frame = slots[i].frame.get()) frame->setActive(on);
    }
}

void BombSlotHighlight::remapRefs(const engine::RefRemapper& remap) {
    remap(items);
    for (Slot& slot : slots) slot.remapRefs(remap);
}
