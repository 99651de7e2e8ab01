#pragma once
// ItemsControl: the bomb shop. Five bomb kinds in shop order, a price label each, a
// description of the selected kind, a spawn button that is clickable only when the
// selected kind is affordable, and, for kinds 1 and 2 when they are not affordable, a
// button that grants the bomb for watching a rewarded advert ("reward_1").
//
// Opening the inventory (the I key or the inventory button) holds the Shop reason of the
// scene's GameStop: pause key off, cursor shown and free, time scale 0, look off.
// Spawning (or closing) lets it go. A reward leaves the panel open and the cursor free.
// GET IT (spawnButton) is not clickable while no kind is chosen: from the start, and
// again once the chosen bomb has been given. A spawned bomb appears unarmed at spawnPoint; kind 0
// is free, the others are paid from the scene's ScoreControl or, without one, its
// ScoreControlOther.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/key_binding.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace kits::fps {
class CameraLook;
}
class PauseGame;
class PauseGameConstruct;
class ScoreControl;
class ScoreControlOther;

class ItemsControl : public engine::Cloneable<ItemsControl> {
  public:
    static constexpr const char* kRewardTag = "reward_1";
    static constexpr const char* kPriceWordPhrase = "Очков";

    // The bomb kinds (templates), index 0 to 4 in shop order.
    std::vector<engine::ObjectRef> allBomb;
    // Position and rotation of a spawned bomb.
    engine::ObjectRef spawnPoint;
    // The inventory panel.
    engine::ObjectRef InventoryUI;
    engine::Ref<kits::fps::CameraLook> cameraLook;
    engine::Ref<engine::Button> spawnButton;
    engine::Ref<engine::Text> bombInfoText;
    // Set in the scene or found when the shop starts.
    engine::Ref<ScoreControl> scoreControl;
    engine::Ref<ScoreControlOther> scoreControlOther;
    engine::ObjectRef openRewardButton;
    // Price of each kind, by index (five entries of 0 to begin with); entry 0 is never
    // charged, and a kind without a price entry cannot be bought.
    std::vector<std::int32_t> bombCosts = std::vector<std::int32_t>(5, 0);
    // Price label of each kind, index 0 to 4.
    std::vector<engine::Ref<engine::Text>> priceText;
    // The phrase describing each kind, by index; a kind without one (or with an empty
    // one) shows no description. The level scenes set them from the catalogue.
    std::vector<std::string> descriptionPhrases{"Bomb1", "Bomb2", "Bomb3", "Bomb4", "Bomb5"};
    // The kinds offered for watching a rewarded advert while they are unaffordable.
    std::vector<bool> rewardOffered{false, true, true, false, false};
    // Disabled while the panel is open, so the pause key does nothing there.
    engine::Ref<PauseGame> pauseGame;
    // The sandbox's pause component, disabled while the panel is open in the same way:
    // Escape does nothing in the sandbox's shop either.
    engine::Ref<PauseGameConstruct> pauseGameConstruct;

    // The key that opens and closes the panel.
    KeyBinding inventoryKey = engine::Key::I;

    // Opens or closes the panel (the inventory button; the inventory key).
    void InventoryControl();
    // Selects a kind (the five bomb buttons, with 0 to 4).
    void SelectBomb(int index);
    // Buys and spawns the selected kind, then closes the panel.
    void SpawnSelectedBomb();
    // Requests a rewarded advert for the selected kind.
    void ShowReward(const std::string& rewardTag);
    // The advert's success: grants the selected bomb free of charge.
    void Rewarded();
    // The advert's not-ready callback.
    void OnNotReady();

    // The panel is shown.
    bool IsOpen() const;
    int SelectedBombIndex() const { return selectedBombIndex; }
    // The selected kind, or nullptr once it has been spawned.
    engine::GameObject* SelectedBomb() const { return selectedBomb.get(); }
    // The copy spawned last, if it still exists.
    engine::GameObject* LastSpawned() const { return lastSpawned.get(); }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;

  private:
    bool affordable(int index) const;
    void spawnSelected();
    void clearSelection();
    void closePanel();
    std::string phrase(const char* name) const;

    int selectedBombIndex = 0;
    engine::ObjectRef selectedBomb;
    engine::ObjectRef lastSpawned;
    std::string currentRewardTag;
};
