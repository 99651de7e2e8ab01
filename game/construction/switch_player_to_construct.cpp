/*
 * Moves the sandbox through three states held in two flags: construction (both false), choosing a
 * spot (isSpawned) and walking (IsConstruct, which is true in the player view despite its name).
 * SpawnPlayer leads to choosing, PlacePlayerAt to walking and SetConstruct back again, each by
 * switching objects on and off. The Construction stop reason is closed on placing the player and
 * opened on return, so those calls must stay paired with the flags.
 */
#include "game/construction/switch_player_to_construct.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera_ray.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/ui_system.h"
#include "game/construction/building_systems.h"
#include "game/construction/scene_pointer.h"
#include "game/destruction/items_control.h"
#include "game/flow/game_stop.h"
#include "game/flow/key_bindings.h"

namespace {

void setActive(const engine::ObjectRef& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

SwitchPlayerToConstruct* SwitchPlayerToConstruct::Instance(engine::Engine& engine) {
    // The slot is kept under the base type, so the cast gives null when it is empty or held by
    // another kind of switch.
    return dynamic_cast<SwitchPlayerToConstruct*>(PlayerSpawnSwitch::Instance(engine));
}

void SwitchPlayerToConstruct::awake() {
    if (!engine().system<SingleInstance<PlayerSpawnSwitch>>().claim(*this)) {
        engine().destroy(gameObject());
    }
}

void SwitchPlayerToConstruct::start() {
    if (!IsConstruct) GameStop::of(engine()).open(StopReason::Construction);
}

void SwitchPlayerToConstruct::update() {
    // Into the town (walkIn) and back to the construction view (build) share B unless
    // the player rebinds one of them.
    const bool walkIn = ActionDown(engine(), PlayerAction::WalkIn);
    const bool build = ActionDown(engine(), PlayerAction::Build);
    if (!isSpawned) {
        if (!IsConstruct && walkIn) SpawnPlayer();
    }
    // Tested again and not as an else, so a click in the same frame as the key can already place
    // the player. The repeated SpawnPlayer call only sets the same states once more.
    if (isSpawned) {
        if (walkIn) SpawnPlayer();
        if (ScenePointerPressed(engine().input()) &&
            !ScenePointerOverInterface(
                engine(), buildingSystems ? buildingSystems->LookPad.get() : nullptr)) {
            SetPlayer();
        }
    }
    // A press that merely starts a choice leaves IsConstruct false, so a shared key does not
    // trigger the way back as well.
    if (IsConstruct && build) SetConstruct();
}

void SwitchPlayerToConstruct::ActivePlayerButton() {
    setActive(playerSpawnActive, true);
}

void SwitchPlayerToConstruct::SpawnPlayer() {
    for (const auto& panel : allConstruct) setActive(panel, false);
    isSpawned = true;
    setActive(infoPlayer, true);
}

void SwitchPlayerToConstruct::SetPlayer() {
    PlacePlayerAt(ScenePointerPosition(engine().input()));
}

void SwitchPlayerToConstruct::PlacePlayerAt(engine::Vec2 screenPoint) {
    if (!isSpawned) return;
    // Cast before anything is switched, while the construction camera is still active; a miss
    // returns with the choice still open.
    auto hit = engine::raycastFromMainCamera(engine(), screenPoint);
    if (!hit) return;
    if (playerObj) {
        // With the default yOffset of 1, a hit at (3, 0, 5) puts the player at (3, 1, 5).
        const engine::Vec3 target = hit->point + engine::Vec3(0, yOffset, 0);
        playerObj->transform().setPosition(target);
        // A body on the player moves with it, not left behind at its old place.
        if (auto* body = playerObj->getComponent<engine::Rigidbody>()) body->setPosition(target);
    }
    setActive(infoPlayer, false);
    setActive(constructObj, false);
    setActive(playerAll, true);
    setActive(playerObj, true);
    setActive(cameraConstruct, false);
    isSpawned = false;
    IsConstruct = true;
    GameStop::of(engine()).close(StopReason::Construction);
    if (buildingSystems) buildingSystems->CancelPreviewObject();
}

void SwitchPlayerToConstruct::SetConstruct() {
    if (ItemsControl* shop = itemsControl.get(); shop != nullptr && shop->IsOpen())
        shop->InventoryControl();
    GameStop::of(engine()).open(StopReason::Construction);
    setActive(infoPlayer, false);
    setActive(constructObj, true);
    // The other panels stay hidden, as SpawnPlayer left them.
    if (!allConstruct.empty()) setActive(allConstruct.front(), true);
    setActive(playerAll, false);
    setActive(playerObj, false);
    setActive(cameraConstruct, true);
    IsConstruct = false;
}

void SwitchPlayerToConstruct::remapRefs(const engine::RefRemapper& remap) {
    remap(playerAll);
    remap(playerObj);
    remap(constructObj);
    remap(cameraConstruct);
    remap(allConstruct);
    remap(playerSpawnActive);
    remap(itemsControl);
    remap(infoPlayer);
    remap(buildingSystems);
}
