/*
 * Runs the shop panel: choosing a bomb, paying for it, spawning it, or getting it through a
 * rewarded advert. SelectBomb stores the choice and sets the buttons by what the score can pay.
 * SpawnSelectedBomb and Rewarded both end in spawnSelected, which makes the copy and clears the
 * choice, so a set selectedBomb is what permits a spawn. Showing or hiding the panel goes together
 * with opening or closing the Shop reason of GameStop.
 */
#include "game/destruction/items_control.h"

#include <cstddef>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/construction/pause_game_construct.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "game/flow/game_stop.h"
#include "game/flow/key_bindings.h"
#include "game/flow/pause_game.h"
#include "kits/fps/camera_look.h"
#include "kits/localization/localization.h"
#include "sdk/bootstrap/quorvi_sdk.h"

namespace {

using vendrik::QuorviGames::QuorviSDK;

void setText(const engine::Ref<engine::Text>& widget, const std::string& text) {
    // An empty handle is ignored, so a scene may leave a label out.
    if (engine::Text* t = widget.get()) t->text = text;
}

void show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

std::string ItemsControl::phrase(const char* name) const {
    // A phrase the tables lack adds nothing to the label (rather than its bare name).
    auto& words = kits::localization::Localization::of(engine());
    return words.hasPhrase(name) ? words.translation(name) : std::string();
}

void ItemsControl::start() {
    if (!scoreControl) scoreControl = engine().findObjectOfType<ScoreControl>();
    // The sandbox counter is searched for only when no level counter was assigned or found.
    if (!scoreControl && !scoreControlOther)
        scoreControlOther = engine().findObjectOfType<ScoreControlOther>();
    if (!scoreControl && !scoreControlOther)
        engine().log().error("Neither ScoreControl nor ScoreControlOther found.");

    // Nothing is chosen yet: GET IT has nothing to give until a kind is selected.
    if (!selectedBomb) {
        if (engine::Button* button = spawnButton.get()) button->interactable = false;
    }

    const std::string priceWord = phrase(kPriceWordPhrase);
    // The first label reads 0 whatever bombCosts[0] holds, in line with affordable, which treats
    // kind 0 as free.
    if (!priceText.empty()) setText(priceText[0], "0 " + priceWord);
    // Stops at the shorter of the two lists; a label without a price keeps its text.
    for (std::size_t i = 1; i < bombCosts.size() && i < priceText.size(); ++i)
        setText(priceText[i], std::to_string(bombCosts[i]) + " " + priceWord);
}

void ItemsControl::update() {
    // The shop key as the player bound it, or the gamepad's Y; inside the open shop the
    // shoulder buttons move the choice (buying still goes through the spawn button and
    // its checks).
    engine::Input& input = engine().input();
    // Read again each frame, so a rebound key works at once and other readers of inventoryKey see
    // the current one.
    inventoryKey = Bindings(engine()).get(PlayerAction::Shop);
    if (BindingDown(input, inventoryKey) || input.getPadButtonDown(engine::GamepadButton::Y))
        InventoryControl();
    engine::GameObject* shop = InventoryUI.get();
    if (shop != nullptr && shop->activeSelf() && !bombCosts.empty()) {
        const int kinds = static_cast<int>(bombCosts.size());
        // The choice wraps at both ends. With five kinds, right from 4 gives 5 % 5 = 0, and left
        // from 0 gives (0 + 5 - 1) % 5 = 4; adding kinds first avoids a negative remainder.
        if (input.getPadButtonDown(engine::GamepadButton::RightBumper))
            SelectBomb((selectedBombIndex + 1) % kinds);
        if (input.getPadButtonDown(engine::GamepadButton::LeftBumper))
            SelectBomb((selectedBombIndex + kinds - 1) % kinds);
    }
}

bool ItemsControl::affordable(int index) const {
    // Tested before the range check, so kind 0 is free even with an empty price list.
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(bombCosts.size())) return false;
    const std::int32_t price = bombCosts[static_cast<std::size_t>(index)];
    if (const ScoreControl* level = scoreControl.get();
        level != nullptr && level->scoreInt >= price)
        return true;
    const ScoreControlOther* sandbox = scoreControlOther.get();
    return sandbox != nullptr && sandbox->scoreInt >= price;
}

bool ItemsControl::IsOpen() const {
    const engine::GameObject* panel = InventoryUI.get();
    return panel != nullptr && panel->activeSelf();
}

void ItemsControl::InventoryControl() {
    engine::GameObject* panel = InventoryUI.get();
    if (panel != nullptr && panel->activeSelf()) {
        closePanel();
        return;
    }
    if (panel != nullptr) panel->setActive(true);
    GameStop::of(engine()).open(StopReason::Shop);
}

// InventoryControl and SpawnSelectedBomb both close through here: hiding the panel without closing
// the reason would leave the game stopped.
void ItemsControl::closePanel() {
    show(InventoryUI, false);
    GameStop::of(engine()).close(StopReason::Shop);
}

void ItemsControl::SelectBomb(int index) {
    // A bad index is logged and the earlier choice stays as it was.
    if (index < 0 || index >= static_cast<int>(allBomb.size())) {
        engine().log().error("Invalid bomb index: " + std::to_string(index));
        return;
    }
    selectedBombIndex = index;
    selectedBomb = allBomb[static_cast<std::size_t>(index)];
    // The buttons reflect the score at the moment of selection. SpawnSelectedBomb asks affordable
    // again, because the score may have changed since.
    const bool canPay = affordable(index);
    if (engine::Button* button = spawnButton.get()) button->interactable = canPay;
    const auto place = static_cast<std::size_t>(index);
    // With kind 1 priced at 50 and a score of 30, canPay is false and rewardOffered[1] is true by
    // default, so the advert button shows. A kind past the end of rewardOffered gets no offer.
    show(openRewardButton, !canPay && place < rewardOffered.size() && rewardOffered[place]);
    const bool described = place < descriptionPhrases.size() && !descriptionPhrases[place].empty();
    // Writing an empty text removes the description of the kind chosen before.
    setText(bombInfoText, described ? phrase(descriptionPhrases[place].c_str()) : "");
}

void ItemsControl::SpawnSelectedBomb() {
    if (selectedBomb) {
        if (affordable(selectedBombIndex)) {
            // Spawning clears selectedBomb but leaves selectedBombIndex alone, so the price can
            // still be looked up afterwards.
            spawnSelected();
            if (selectedBombIndex != 0) {
                // Within range, since affordable accepts an index other than 0 only when bombCosts
                // has an entry for it.
                const std::int32_t price = bombCosts[static_cast<std::size_t>(selectedBombIndex)];
                if (ScoreControl* level = scoreControl.get()) {
                    level->MinusScore(price);
                } else if (ScoreControlOther* sandbox = scoreControlOther.get()) {
                    sandbox->MinusScore(price);
                }
            }
        } else {
            engine().log().info("Not enough points to spawn the bomb.");
        }
    }
    // Reached on each path, so the panel also closes when nothing was chosen or the score was too
    // low.
    closePanel();
}

void ItemsControl::spawnSelected() {
    const engine::GameObject* kind = selectedBomb.get();
    if (kind == nullptr) return;
    if (const engine::GameObject* point = spawnPoint.get()) {
        lastSpawned = engine().instantiate(*kind, point->transform().position(),
                                           point->transform().rotation());
    } else {
        lastSpawned = engine().instantiate(*kind);
    }
    // Emptying the choice makes one selection good for one bomb: a second click or a late reward
    // finds nothing to spawn.
    clearSelection();
}

void ItemsControl::clearSelection() {
    selectedBomb.reset();
    show(openRewardButton, false);
    if (engine::Button* button = spawnButton.get()) button->interactable = false;
    setText(bombInfoText, "");
}

void ItemsControl::ShowReward(const std::string& rewardTag) {
    if (!QuorviSDK::Ads().IsRewardedReady()) {
        engine().log().info("Rewarded ad is not ready.");
        return;
    }
    // Stored before the advert is requested, so that it is in place whenever Rewarded compares it.
    currentRewardTag = rewardTag;
    // The advert may call back after this scene is gone; the handle then tests empty.
    engine::Ref<ItemsControl> self(this);
    QuorviSDK::Ads().InvokeRewarded(
        [self] {
            if (ItemsControl* shop = self.get()) shop->Rewarded();
        },
        [self] {
            if (ItemsControl* shop = self.get()) shop->OnNotReady();
        });
}

void ItemsControl::Rewarded() {
    if (currentRewardTag != kRewardTag) return;
    // The reward gives the kind selected when the callback arrives. If that bomb was bought in the
    // meantime, nothing is spawned.
    if (!selectedBomb) return;
    // The panel stays open, so the cursor stays free for it (and for the advert that
    // may still be on screen when the reward arrives).
    spawnSelected();
}

void ItemsControl::OnNotReady() {
    engine().log().info("Rewarded ad is not ready.");
}

// Lists each object and component handle the class holds; a new handle field needs its own line
// here to be remapped too.
void ItemsControl::remapRefs(const engine::RefRemapper& remap) {
    remap(allBomb);
    remap(spawnPoint);
    remap(InventoryUI);
    remap(cameraLook);
    remap(spawnButton);
    remap(bombInfoText);
    remap(scoreControl);
    remap(scoreControlOther);
    remap(openRewardButton);
    remap(priceText);
    remap(pauseGame);
    remap(pauseGameConstruct);
    remap(selectedBomb);
    remap(lastSpawned);
}
