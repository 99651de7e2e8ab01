/*
 * Keeps the buttons of a price list in step with the sandbox score. On awake it writes the price
 * labels once and schedules CheckItemPrices, which compares the score with the prices every
 * second. The labels are not rewritten later, so a price changed afterwards affects only whether
 * its button is clickable.
 */
#include "game/destruction/items_price_and_unlock.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/destruction/score_control_other.h"

void ItemsPriceAndUnlock::awake() {
    _scoreControlOther = engine::Ref<ScoreControlOther>(ScoreControlOther::Instance(engine()));
    // Scheduled calls outlive a disabled component; the list only updates while enabled.
    invoke(
        [this] {
            if (isActiveAndEnabled()) CheckItemPrices();
        },
        1.0f, 1.0f);
    for (Items& item : allItems) {
        if (item.itemPriceText) item.itemPriceText->text = std::to_string(item.price);
    }
}

void ItemsPriceAndUnlock::CheckItemPrices() {
    // Made before the score controller registered (another build order): take it now.
    if (!_scoreControlOther) {
        _scoreControlOther = engine::Ref<ScoreControlOther>(ScoreControlOther::Instance(engine()));
    }
    if (!_scoreControlOther) return;
    const int score = _scoreControlOther->scoreInt;
    for (Items& item : allItems) {
        // Works both ways: a score equal to the price enables the button, and a score that drops
        // below it disables the button again.
        if (item.itemButton) item.itemButton->interactable = score >= item.price;
    }
}

void ItemsPriceAndUnlock::remapRefs(const engine::RefRemapper& remap) {
    remap(_scoreControlOther);
    for (Items& item : allItems) {
        remap(item.itemButton);
        remap(item.itemPriceText);
    }
}
