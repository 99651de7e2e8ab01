#pragma once
// The walking player's shop and hands, wired to the world and the level interface the
// same way in a destruction level and in the sandbox. The caller links the shop to
// whatever keeps its points and sets anything particular to its scene.

#include "engine/scene/ref.h"

namespace engine {
class Engine;
}
namespace kits::fps {
class CameraLook;
class FirstPersonInput;
}  // namespace kits::fps
class ItemsControl;
class RayCastActive;
class RaycastController;
struct LevelHud;
struct LevelSettings;
struct LevelWorld;

struct PlayerInput {
    kits::fps::CameraLook& look;
    kits::fps::FirstPersonInput& input;
};

// Hands the interface's look pad to the player's camera and its joystick to the
// player's input.
PlayerInput connectPlayerInput(const LevelWorld& world, const LevelHud& hud);

// An "ItemsControl" object selling the world's bombs through the interface's shop
// panel at the settings' prices; the shop's swatches take the bombs' colours.
ItemsControl& buildItemsControl(engine::Engine& engine, const LevelSettings& settings,
                                const LevelWorld& world, const LevelHud& hud,
                                kits::fps::CameraLook& look);

struct PlayerHands {
    RaycastController& grab;
    RayCastActive& arm;
};

// The grab and arm components on the player, looking through the world's camera.
PlayerHands addPlayerHands(const LevelWorld& world, const LevelHud& hud);

// The shop's buttons and the phone's use button.
void bindPlayerButtons(const engine::Ref<ItemsControl>& items,
                       const engine::Ref<RayCastActive>& arm, const LevelHud& hud);
