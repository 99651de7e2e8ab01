#pragma once
// Builds the 3D world of a destruction level from its data: sky and fog on the camera,
// the sun, the ground, the building of frozen parts, the player with its camera, and
// the bomb templates of the shop (made by bomb_template.h, kept by LevelBombCache).
//
// Every part becomes an object with a box renderer in its material's look, a box
// collider, a kinematic (frozen) rigid body of the part's mass and an ObjectHit, below
// plain grouping objects that mirror the file's groups; RigidbodyCounter on the root
// therefore counts exactly the file's parts. A level whose settings ask for collapse
// gets a BuildingCollapse on the building's root.
//
// The player object stands on its feet: its origin is the capsule's centre, the
// camera sits at eye height, and the bomb spawn point is a child of the player body,
// so a bomb bought anywhere appears in front of the player, in view and within arming
// reach. Bombs float where they are spawned (gravity off) until dropped: a thrown
// bomb flies straight along the view.

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/level_data.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine
namespace kits::fps {
class CameraLook;
class FirstPersonInput;
}  // namespace kits::fps
namespace kits::effects {
class CameraShaker;
}

// Names of the world objects that tests and scripts reach.
inline constexpr const char* kLevelPlayer = "Player";
inline constexpr const char* kLevelCamera = "PlayerCamera";
inline constexpr const char* kLevelSpawnPoint = "SpawnPoint";
inline constexpr const char* kLevelGround = "Ground";
inline constexpr const char* kLevelSun = "Sun";

// Player proportions: the capsule's height and radius, the eye above the feet.
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kPlayerRadius = 0.35f;
inline constexpr float kPlayerEyeHeight = 1.62f;

struct LevelWorld {
    engine::ObjectRef player;
    engine::ObjectRef camera;  // carries Camera, CameraLook and CameraShaker
    engine::ObjectRef spawnPoint;
    engine::ObjectRef building;            // the root, parent of every group and part
    std::vector<engine::ObjectRef> bombs;  // templates, shop order
};

// The look of a part: its material's pattern and colour (or the part's own colour).
engine::Material partLook(const LevelPart& part);

// The building of frozen parts below a new root object named after the group.
engine::GameObject& buildBuilding(engine::Engine& engine, const LevelGroup& building);

// The whole world of a level; the bomb templates come from LevelBombCache.
LevelWorld buildLevelWorld(engine::Engine& engine, const LevelData& level);

// Gives a camera the level's sky colours and fog.
void applyLevelSky(engine::Camera& camera, const LevelSettings& s);
