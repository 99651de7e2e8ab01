/*
 * Turns level data into scene objects. buildLevelWorld runs the steps in turn (sun, ground, trees,
 * player, building, bomb templates) and returns handles to the ones the caller needs. The building
 * is made by recursion over nested groups, each placed relative to its parent. An exception thrown
 * while its parts are made is caught in buildBuilding, so the level still gets its surroundings.
 */
#include "game/destruction/level_builder.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log_text.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/first_person_walker.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/level_bomb_cache.h"
#include "game/destruction/object_hit.h"
#include "kits/effects/camera_shaker.h"
#include "kits/fps/camera_look.h"
#include "kits/fps/first_person_input.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MaterialPattern;
using engine::Vec3;

// The default look of a part material. lookOf fills it by position, so the order of the fields
// matters.
struct MaterialLook {
    MaterialPattern pattern;
    Color color;
    float variation;
    float smoothness;
};

MaterialLook lookOf(PartMaterial material) {
    switch (material) {
        case PartMaterial::Brick:
            return {MaterialPattern::Brick, {0.63f, 0.29f, 0.21f, 1}, 0.18f, 0.12f};
        case PartMaterial::Concrete:
            return {MaterialPattern::Concrete, {0.66f, 0.65f, 0.62f, 1}, 0.08f, 0.1f};
        case PartMaterial::Wood:
            return {MaterialPattern::Wood, {0.56f, 0.39f, 0.22f, 1}, 0.15f, 0.15f};
        case PartMaterial::Glass:
            return {MaterialPattern::Glass, {0.48f, 0.64f, 0.74f, 1}, 0.05f, 0.92f};
        case PartMaterial::Roof:
            return {MaterialPattern::Roof, {0.47f, 0.21f, 0.17f, 1}, 0.12f, 0.2f};
        // Stone shares the concrete pattern and differs by a darker colour and a stronger
        // variation, 0.12 against 0.08.
        case PartMaterial::Stone:
            return {MaterialPattern::Concrete, {0.52f, 0.51f, 0.5f, 1}, 0.12f, 0.15f};
        case PartMaterial::Metal:
            return {MaterialPattern::Plain, {0.52f, 0.55f, 0.58f, 1}, 0.04f, 0.65f};
        case PartMaterial::Plaster:
            return {MaterialPattern::Plain, {0.87f, 0.84f, 0.77f, 1}, 0.06f, 0.1f};
    }
    // Reached only by a value that matches none of the cases above; such a part comes out plain
    // grey.
    return {MaterialPattern::Plain, {0.7f, 0.7f, 0.7f, 1}, 0.0f, 0.2f};
}

void buildPart(engine::Engine& engine, const LevelPart& part, GameObject& parent) {
    GameObject& object = engine.createObject(part.name, &parent);
    engine::Transform& t = object.transform();
    t.setLocalPosition(part.position);
    t.setLocalEulerAngles(part.rotation);
    // The size is applied as scale, so the mesh and the collider, both added without a size of
    // their own, follow it together.
    t.setLocalScale(part.size);
    object.addComponent<engine::MeshRenderer>(engine::MeshKind::Box, partLook(part));
    object.addComponent<engine::BoxCollider>();
    auto& body = object.addComponent<engine::Rigidbody>();
    // A kinematic body is not moved by gravity or impacts, so the building stands as laid out
    // until a part is made dynamic. The mass set next matters from then on.
    body.setKinematic(true);
    body.setMass(part.mass);
    object.addComponent<ObjectHit>();
}

// Poses the children but not the object itself, which the caller has already placed. A part at (1,
// 0, 0) in an unrotated subgroup at (0, 3, 0) ends up at (1, 3, 0) relative to the object.
void buildGroup(engine::Engine& engine, const LevelGroup& group, GameObject& object) {
    for (const LevelPart& part : group.parts) buildPart(engine, part, object);
    for (const LevelGroup& sub : group.groups) {
        GameObject& child = engine.createObject(sub.name, &object);
        child.transform().setLocalPosition(sub.position);
        child.transform().setLocalEulerAngles(sub.rotation);
        buildGroup(engine, sub, child);
    }
}

void buildSkyAndSun(engine::Engine& engine, const LevelSettings& s) {
    GameObject& sun = engine.createObject(kLevelSun);
    sun.transform().setEulerAngles(s.sunRotation);
    auto& light = sun.addComponent<engine::Light>();
    light.intensity = s.sunIntensity;
    light.shadows = engine::LightShadows::Soft;
    light.shadowDistance = 70.0f;
    // The sky's own colour, a little darker, lights what the sun does not reach.
    light.ambient = Color{0.55f * s.skyHorizon.r + 0.45f * s.skyTop.r,
                          0.55f * s.skyHorizon.g + 0.45f * s.skyTop.g,
                          0.55f * s.skyHorizon.b + 0.45f * s.skyTop.b, 1};
    // The weights 0.55 and 0.45 add up to 1, so the mix stays between the two sky colours before
    // it is darkened. A horizon red of 0.8 and a top red of 0.4 give 0.62, then about 0.38.
    light.ambient.r *= 0.62f;
    light.ambient.g *= 0.62f;
    light.ambient.b *= 0.62f;
}

void buildGround(engine::Engine& engine, const LevelSettings& s, Vec3 buildingPosition) {
    GameObject& ground = engine.createObject(kLevelGround);
    // The plane mesh is 10 x 10 metres.
    ground.transform().setLocalScale(Vec3(s.groundSize.x / 10.0f, 1, s.groundSize.y / 10.0f));
    auto& look = ground.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Plane,
        Material::patterned("Grass", MaterialPattern::Grass, s.groundColor, 0.2f, 0.05f));
    look.castShadows = false;
    // A thick static slab whose top is the ground, wider than the lawn so that parts
    // blown off its edge still land.
    GameObject& slab = engine.createObject("GroundCollider");
    // A centre at -1 and a height of 2 put the top face at 0. A lawn 40 m wide gets a slab 160 m
    // wide, which FoundationBoxes keeps in its list of large boxes.
    slab.transform().setPosition(Vec3(0, -1, 0));
    slab.addComponent<engine::BoxCollider>(Vec3(s.groundSize.x * 4, 2, s.groundSize.y * 4));

    // A paved path from behind the player's start to the building.
    Vec3 from = s.playerPosition;
    Vec3 to = buildingPosition;
    engine::Vec2 along(to.x - from.x, to.z - from.z);
    // The extra 6 m leave 4 m behind the player and 2 m beyond the building's position. With the
    // player at z = 0 and the building at z = 20, the length is 26 and the centre lies at 13 - 4 =
    // 9, so the path runs from -4 to 22.
    float length = glm::length(along) + 6.0f;
    // Yaw is measured from +z towards +x, hence x as the first argument: a building straight along
    // +x gives 90 degrees. When both positions nearly coincide, the path points along +z, since
    // normalizing a zero vector gives no usable direction.
    float yaw = glm::length(along) > 0.01f ? glm::degrees(std::atan2(along.x, along.y)) : 0.0f;
    engine::Vec2 dir = glm::length(along) > 0.01f ? glm::normalize(along) : engine::Vec2(0, 1);
    GameObject& path = engine.createObject("Path");
    // Raised 1 cm above the lawn, because two planes at the same height would flicker.
    path.transform().setPosition(Vec3(from.x + dir.x * (length * 0.5f - 4.0f), 0.01f,
                                      from.z + dir.y * (length * 0.5f - 4.0f)));
    path.transform().setEulerAngles(Vec3(0, yaw, 0));
    // On the 10 m plane a scale of 0.4 makes the paving 4 m wide.
    path.transform().setLocalScale(Vec3(0.4f, 1, length / 10.0f));
    auto& paving = path.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Plane, Material::patterned("Paving", MaterialPattern::Asphalt,
                                                     Color{0.42f, 0.41f, 0.4f, 1}, 0.1f, 0.1f));
    paving.castShadows = false;
}

// Scenery: a trunk with a static collider and two crowns, sized by the tree's factor.
void buildTrees(engine::Engine& engine, const LevelSettings& s) {
    if (s.trees.empty()) return;
    GameObject& grove = engine.createObject("Trees");
    const Material bark =
        Material::patterned("Bark", MaterialPattern::Wood, Color{0.36f, 0.25f, 0.16f, 1}, 0.2f);
    const Material leaves =
        Material::patterned("Leaves", MaterialPattern::Grass, Color{0.24f, 0.42f, 0.2f, 1}, 0.25f);
    for (const Vec3& t : s.trees) {
        // A tree is packed into one vector: x and y are its ground position along x and z, and z
        // is the size factor.
        const float k = t.z;
        GameObject& tree = engine.createObject("Tree", &grove);
        tree.transform().setPosition(Vec3(t.x, 0, t.y));
        GameObject& trunk = engine.createObject("Trunk", &tree);
        // The cylinder mesh is 2 units high, as the collider size below also assumes, so a scale
        // of 1.5k makes a trunk 3k high and a centre at 1.5k stands it on the ground. For k = 2
        // that is 6 m high, centred at 3 m.
        trunk.transform().setLocalPosition(Vec3(0, 1.5f * k, 0));
        trunk.transform().setLocalScale(Vec3(0.35f * k, 1.5f * k, 0.35f * k));
        trunk.addComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder, bark);
        trunk.addComponent<engine::BoxCollider>(Vec3(1, 2, 1));
        // At factor 1 the lower crown spans 2.0 to 5.2 m, hiding the trunk's top at 3 m, and the
        // upper one 3.9 to 6.1 m, so the shapes overlap without gaps. The crowns get no collider.
        const float crowns[2][2] = {{3.6f, 3.2f}, {5.0f, 2.2f}};  // height, diameter
        for (const auto& c : crowns) {
            GameObject& crown = engine.createObject("Crown", &tree);
            crown.transform().setLocalPosition(Vec3(0, c[0] * k, 0));
            crown.transform().setLocalScale(Vec3(c[1] * k));
            crown.addComponent<engine::MeshRenderer>(engine::MeshKind::Sphere, leaves);
        }
    }
}

GameObject& buildPlayer(engine::Engine& engine, const LevelSettings& s, LevelWorld& world) {
    GameObject& player = engine.createObject(kLevelPlayer);
    // The capsule's centre sits half its height above the feet.
    player.transform().setPosition(s.playerPosition + Vec3(0, kPlayerHeight * 0.5f + 0.02f, 0));
    player.transform().setEulerAngles(Vec3(0, s.playerYaw, 0));
    player.addComponent<engine::CharacterController>(kPlayerRadius, kPlayerHeight);
    player.addComponent<engine::FirstPersonWalker>();
    player.addComponent<kits::fps::FirstPersonInput>();
    // Arming click.
    player.addComponent<engine::AudioSource>();

    GameObject& camera = engine.createObject(kLevelCamera, &player);
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    // Turns a height above the feet into one above the capsule's centre: an eye height of 1.6 in a
    // body of 1.8 would give 0.7.
    camera.transform().setLocalPosition(Vec3(0, kPlayerEyeHeight - kPlayerHeight * 0.5f, 0));
    auto& cam = camera.addComponent<engine::Camera>();
    cam.fieldOfView = 65.0f;
    applyLevelSky(cam, s);
    auto& look = camera.addComponent<kits::fps::CameraLook>();
    look.body = player;
    camera.addComponent<kits::effects::CameraShaker>();

    // The spawn point rides with the body (not with the view's pitch), given relative
    // to the feet.
    GameObject& spawn = engine.createObject(kLevelSpawnPoint, &player);
    // Takes off the amount the body was raised by, so a spawn height of 1 ends up 1 m above
    // playerPosition.
    spawn.transform().setLocalPosition(s.spawnPosition - Vec3(0, kPlayerHeight * 0.5f + 0.02f, 0));
    spawn.transform().setLocalEulerAngles(s.spawnRotation);

    world.player = player;
    world.camera = camera;
    world.spawnPoint = spawn;
    return player;
}

}  // namespace

engine::Material partLook(const LevelPart& part) {
    MaterialLook look = lookOf(part.material);
    // A part's own colour replaces only the material's colour; pattern, variation and smoothness
    // still come from lookOf.
    Material m = Material::patterned(std::string(partMaterialName(part.material)), look.pattern,
                                     part.hasColor ? part.color : look.color, look.variation,
                                     look.smoothness);
    return m;
}

engine::GameObject& buildBuilding(engine::Engine& engine, const LevelGroup& building) {
    GameObject& root = engine.createObject(building.name.empty() ? "Building" : building.name);
    // The root is placed in world space before its parts are made, and they then follow it through
    // their local poses.
    root.transform().setPosition(building.position);
    root.transform().setEulerAngles(building.rotation);
    try {
        buildGroup(engine, building, root);
    } catch (const std::exception& e) {
        // The root stays, empty, with ground, player and interface around it, so that
        // the player can still leave the level.
        const std::vector<engine::Transform*> children = root.transform().children();
        // Walks a copy of the child list, so changes to the transform's own list during
        // destruction cannot disturb the loop.
        for (engine::Transform* child : children) engine.destroy(child->gameObject());
        engine.log().error("The building " + engine::logQuoted(root.name()) + " cannot be built (" +
                           engine::logEscaped(e.what()) + "); the level has no parts.");
    }
    return root;
}

LevelWorld buildLevelWorld(engine::Engine& engine, const LevelData& level) {
    LevelWorld world;
    const LevelSettings& s = level.settings;
    buildSkyAndSun(engine, s);
    buildGround(engine, s, level.building.position);
    buildTrees(engine, s);
    buildPlayer(engine, s, world);
    world.building = buildBuilding(engine, level.building);
    // Added once the parts are in place; if building them failed, it goes on the empty root.
    if (s.collapse) world.building->addComponent<BuildingCollapse>();
    // The position in the list is the shop place passed to the cache, so world.bombs keeps the
    // order of the settings.
    for (std::size_t i = 0; i < s.bombs.size(); ++i)
        world.bombs.push_back(
            engine.system<LevelBombCache>().bomb(s.bombs[i], static_cast<int>(i)));
    return world;
}

void applyLevelSky(engine::Camera& camera, const LevelSettings& s) {
    // Sets the camera only. The ambient light that buildSkyAndSun mixed from the same two colours
    // is not updated here.
    camera.skyTop = s.skyTop;
    camera.skyHorizon = s.skyHorizon;
    camera.fogStart = s.fogStart;
    camera.fogEnd = s.fogEnd;
}
