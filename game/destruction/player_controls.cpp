/*
 * Connects the player's components to the interface and the world by filling their reference
 * fields. connectPlayerInput returns the look that buildItemsControl takes, and bindPlayerButtons
 * needs the shop and the arm component to exist, so the clicks are bound last. Bombs, icons,
 * buttons and frames are matched by index throughout: position 2 in the settings is also position
 * 2 in the shop's lists and the number its button sends.
 */
#include "game/destruction/player_controls.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/destruction/bomb_slot_highlight.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_hud.h"
#include "game/destruction/ray_cast_active.h"
#include "game/destruction/raycast_controller.h"
#include "game/destruction/throw_preview.h"
#include "game/flow/interface_builder.h"
#include "kits/fps/camera_look.h"
#include "kits/fps/first_person_input.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"

PlayerInput connectPlayerInput(const LevelWorld& world, const LevelHud& hud) {
    // Both components are dereferenced unchecked, so the camera must already carry a CameraLook
    // and the player a FirstPersonInput.
    auto& look = *world.camera->getComponent<kits::fps::CameraLook>();
    look.lookPad = hud.lookPad;
    auto& input = *world.player->getComponent<kits::fps::FirstPersonInput>();
    input.joystick = hud.joystick;
    return {look, input};
}

ItemsControl& buildItemsControl(engine::Engine& engine, const LevelSettings& settings,
                                const LevelWorld& world, const LevelHud& hud,
                                kits::fps::CameraLook& look) {
    auto& items = engine.createObject("ItemsControl").addComponent<ItemsControl>();
    items.allBomb = world.bombs;
    items.spawnPoint = world.spawnPoint;
    items.InventoryUI = hud.inventoryPanel;
    items.cameraLook = look;
    items.spawnButton = hud.spawnButton;
    items.bombInfoText = hud.bombInfo;
    items.openRewardButton = hud.rewardButton->gameObject();
    // The three lists are emptied and refilled in one loop, so they keep equal lengths and one
    // index reads the price, description and reward of the same bomb.
    items.bombCosts.clear();
    items.descriptionPhrases.clear();
    items.rewardOffered.clear();
    for (const BombKind& kind : settings.bombs) {
        items.bombCosts.push_back(kind.price);
        items.descriptionPhrases.push_back(kind.description);
        items.rewardOffered.push_back(kind.reward);
    }
    items.priceText = hud.prices;
    // The counts may differ: with 5 icons and 3 bombs, icons 0 to 2 are tinted and the last two
    // keep their colour.
    for (std::size_t i = 0; i < hud.bombIcons.size() && i < settings.bombs.size(); ++i)
        hud.bombIcons[i]->color = settings.bombs[i].color;

    auto& mark = items.gameObject().addComponent<BombSlotHighlight>();
    mark.items = items;
    // Each button gets a slot, frame or not: with 4 buttons and 3 frames the fourth slot holds a
    // null frame, and slot numbers still match button numbers.
    for (std::size_t i = 0; i < hud.bombButtons.size(); ++i) {
        engine::Image* fill = hud.bombButtons[i]->gameObject().getComponent<engine::Image>();
        mark.slots.push_back({fill, i < hud.bombFrames.size() ? hud.bombFrames[i] : nullptr});
    }
    mark.normalColor = ui_palette::kGrey;
    return items;
}

PlayerHands addPlayerHands(const LevelWorld& world, const LevelHud& hud) {
    engine::GameObject& player = *world.player;
    auto& grab = player.addComponent<RaycastController>();
    grab.rayOrigin = world.camera;
    grab.objectToActivate = hud.hand;
    grab.anim = hud.handAnim;
    grab.activateButton = hud.grabButton;
    grab.selectButton = hud.selectButton;

    auto& preview = player.addComponent<ThrowPreview>();
    // The preview takes its throw from the grab component made above, so that one is added first.
    preview.grab = grab;
    preview.meter = hud.throwMeter;
    preview.meterLabel = hud.throwLabel;
    preview.meterFill = hud.throwFill;
    preview.meterFillImage = hud.throwFillImage;
    preview.meterMark = hud.throwMark;
    preview.meterWidth = hud.throwMeterWidth;
    preview.canvas = *hud.canvas->getComponent<engine::Canvas>();
    preview.target = hud.throwTarget;
    preview.targetParts = hud.throwTargetParts;
    preview.targetDistance = hud.throwTargetDistance;

    auto& arm = player.addComponent<RayCastActive>();
    arm.textActive = hud.armHint;
    arm.raycastOrigin = world.camera;
    arm.bombActive = engine::synthesizeClick();
    // Needs an AudioSource already on the player, since the lookup result is dereferenced.
    arm.audioSource = *player.getComponent<engine::AudioSource>();
    arm.useButton = hud.useButton->gameObject();
    return {grab, arm};
}

void bindPlayerButtons(const engine::Ref<ItemsControl>& items,
                       const engine::Ref<RayCastActive>& arm, const LevelHud& hud) {
    // Both buttons call the same method, with no argument to tell it which one was pressed.
    hud.inventoryButton->onClick.bind(items, &ItemsControl::InventoryControl);
    hud.closeInventoryButton->onClick.bind(items, &ItemsControl::InventoryControl);
    // The index is bound with the click, so the third button calls SelectBomb with 2.
    for (std::size_t i = 0; i < hud.bombButtons.size(); ++i)
        hud.bombButtons[i]->onClick.bind(items, &ItemsControl::SelectBomb, static_cast<int>(i));
    hud.spawnButton->onClick.bind(items, &ItemsControl::SpawnSelectedBomb);
    hud.rewardButton->onClick.bind<ItemsControl>(
        items, [](ItemsControl& i) { i.ShowReward(ItemsControl::kRewardTag); });
    hud.useButton->onClick.bind(arm, &RayCastActive::ActivateExplosion);
}
