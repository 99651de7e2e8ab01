#pragma once
// SwitchPlayerToConstruct: moves the sandbox between its construction view and the
// walking player. B (or the spawn control) starts choosing where the player goes: the
// construction panels hide and a hint shows; a click on the scene puts the player
// `yOffset` above the point hit and shows the player view; B there brings the
// construction view back with only its first panel shown. Leaving the player view
// with the bomb shop open closes the shop first, so the construction view never comes
// back stopped (time scale 0, its camera frozen) behind a hidden shop.
//
// A click over the interface does not place the player; the phone's look pad, which
// lies over the scene, is not interface here (as for the placing component).
//
// One per scene: a second one destroys its own object when it is created.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/construction/player_spawn_switch.h"

namespace engine {
class Engine;
}

class BuildingSystems;
class ItemsControl;

class SwitchPlayerToConstruct
    : public engine::Cloneable<SwitchPlayerToConstruct, PlayerSpawnSwitch> {
  public:
    // The live instance of the engine's scene, or nullptr.
    static SwitchPlayerToConstruct* Instance(engine::Engine& engine);

    engine::ObjectRef playerAll;
    engine::ObjectRef playerObj;
    engine::ObjectRef constructObj;
    engine::ObjectRef cameraConstruct;
    std::vector<engine::ObjectRef> allConstruct;
    engine::ObjectRef playerSpawnActive;
    engine::ObjectRef infoPlayer;
    float yOffset = 1.0f;
    engine::Ref<BuildingSystems> buildingSystems;
    // The walking player's bomb shop.
    engine::Ref<ItemsControl> itemsControl;

    void ActivePlayerButton() override;
    void SpawnPlayer();
    // While choosing: puts the player where the scene under `screenPoint` (pixels, from
    // the top left) is hit, as a click there does; a miss changes nothing.
    void PlacePlayerAt(engine::Vec2 screenPoint);
    void SetConstruct();

    bool isSpawnedNow() const { return isSpawned; }
    bool IsConstructNow() const { return IsConstruct; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void SetPlayer();

    bool isSpawned = false;
    bool IsConstruct = false;
};
