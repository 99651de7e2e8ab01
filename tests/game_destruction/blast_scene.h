#pragma once
// Building parts and bombs for the blast and grab tests.

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/object_hit.h"

namespace game_test {

inline const engine::Material kBrick =
    engine::Material::patterned("Brick", engine::MaterialPattern::Brick, {0.6f, 0.3f, 0.2f, 1});

// A one-metre box at `position`: frozen unless told otherwise, scoring unless told not.
inline engine::GameObject& buildingPart(engine::Engine& engine, const std::string& name,
                                        engine::Vec3 position, bool frozen = true,
                                        bool scoring = true) {
    engine::GameObject& part = engine.createObject(name);
    part.transform().setPosition(position);
    part.addComponent<engine::BoxCollider>(engine::Vec3(1));
    part.addComponent<engine::MeshRenderer>(engine::MeshKind::Box, kBrick);
    auto& body = part.addComponent<engine::Rigidbody>();
    body.setKinematic(frozen);
    if (!frozen) body.setUseGravity(false);
    if (scoring) part.addComponent<ObjectHit>();
    return part;
}

// A bomb as the shop's templates make it: tag "Interact", layer "Bomb", a sphere
// collider, a rigid body and ExplosionCol.
inline ExplosionCol& bomb(engine::Engine& engine, engine::Vec3 position, bool armed = true,
                          const std::string& name = "Bomb") {
    engine::GameObject& b = engine.createObject(name);
    b.setTag("Interact");
    b.setLayer(engine::layers::kBomb);
    b.transform().setPosition(position);
    b.addComponent<engine::SphereCollider>(0.25f);
    b.addComponent<engine::Rigidbody>();
    auto& explosive = b.addComponent<ExplosionCol>();
    explosive.isActivate = armed;
    return explosive;
}

inline engine::Rigidbody& bodyOf(engine::GameObject& object) {
    return *object.getComponent<engine::Rigidbody>();
}

}  // namespace game_test
