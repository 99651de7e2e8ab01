#pragma once
// ItemsPriceAndUnlock: the sandbox's price list. Each item's button becomes clickable
// whenever the sandbox score reaches its price, checked every second of game time.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ScoreControlOther;

class ItemsPriceAndUnlock : public engine::Cloneable<ItemsPriceAndUnlock> {
  public:
    struct Items {
        int price = 0;
        engine::Ref<engine::Button> itemButton;
        engine::Ref<engine::Text> itemPriceText;
    };

    std::vector<Items> allItems;

    void CheckItemPrices();

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;

  private:
    engine::Ref<ScoreControlOther> _scoreControlOther;
};
