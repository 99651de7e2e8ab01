// A body's Bullet object is the same whether its colliders enter the world in the same
// flush as the body (when its first collider gives it pose, surface and shape ahead of
// the body's rebuild) or in a later one (when the rebuild reads it all itself): the same shape
// (plain or compound, with the same children), surface values, mass and pose, bit for
// bit, and the pose is the scene's. Cases: a collider on the body's own object, with
// and without an offset; one on a child; one on each; both under a moved, turned and
// scaled parent.

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

struct EntryCase {
    std::string name;
    bool ownCollider = true;
    Vec3 ownCentre{0};
    bool childCollider = false;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// Everything about the body's Bullet object that its entry decides, as raw bits.
struct Facts {
    int shapeType = -1;
    std::vector<float> floats;
    int flags = 0;

    bool operator==(const Facts& other) const {
        return shapeType == other.shapeType && flags == other.flags &&
               floats.size() == other.floats.size() &&
               std::memcmp(floats.data(), other.floats.data(), floats.size() * sizeof(float)) == 0;
    }
};

void addPose(std::vector<float>& out, const btTransform& t) {
    for (int i = 0; i < 3; ++i) out.push_back(t.getOrigin()[i]);
    const btQuaternion q = t.getRotation();
    for (int i = 0; i < 4; ++i) out.push_back(q[i]);
}

Facts factsOf(const btRigidBody& body) {
    Facts f;
    const btCollisionShape& shape = *body.getCollisionShape();
    f.shapeType = shape.getShapeType();
    if (f.shapeType == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            addPose(f.floats, compound.getChildTransform(i));
    }
    addPose(f.floats, body.getWorldTransform());
    addPose(f.floats, body.getInterpolationWorldTransform());
    f.floats.push_back(body.getFriction());
    f.floats.push_back(body.getRestitution());
    f.floats.push_back(body.getInvMass());
    for (int i = 0; i < 3; ++i) f.floats.push_back(body.getInvInertiaDiagLocal()[i]);
    f.flags = body.getCollisionFlags();
    return f;
}

struct Built {
    Facts facts;
    Vec3 scenePosition{0};
    Quat sceneRotation{1, 0, 0, 0};
};

// Builds the case; with `apart`, the body enters the world before its colliders.
Built build(const EntryCase& c, bool apart) {
    engine::EngineOptions options;
    options.echoLog = false;
    engine::Engine engine(options);
    auto& physics = engine.system<engine::PhysicsWorld>();

    GameObject& parent = engine.createObject("Parent");
    parent.transform().setPosition(Vec3(3.1f, -0.7f, 12.3f));
    parent.transform().setLocalEulerAngles(Vec3(0, 33, 0));
    parent.transform().setLocalScale(Vec3(1.5f, 0.8f, 1.1f));
    GameObject& part = engine.createObject("Part", &parent);
    part.transform().setLocalPosition(Vec3(0.3f, 1.7f, -2.2f));
    part.transform().setLocalEulerAngles(Vec3(10, 70, -5));
    GameObject& child = engine.createObject("Child", &part);
    child.transform().setLocalPosition(Vec3(0, 0.9f, 0.2f));

    auto& body = part.addComponent<engine::Rigidbody>();
    body.setMass(2.5f);
    if (apart) physics.flush();
    if (c.ownCollider) {
        auto& own = part.addComponent<engine::BoxCollider>(Vec3(1.0f, 0.5f, 2.0f));
        own.setCenter(c.ownCentre);
        own.setFriction(0.35f);
        own.setBounciness(0.25f);
    }
    if (c.childCollider) {
        auto& other = child.addComponent<engine::BoxCollider>(Vec3(0.4f));
        other.setFriction(0.9f);
    }
    physics.flush();

    Built built;
    const btCollisionObjectArray& objects = physics.bulletWorld().getCollisionObjectArray();
    EXPECT_EQ(objects.size(), 1);
    if (objects.size() == 1) built.facts = factsOf(*btRigidBody::upcast(objects[0]));
    built.scenePosition = part.transform().position();
    built.sceneRotation = part.transform().rotation();
    return built;
}

class BodyEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BodyEntryTest, IsTheSameWhenItsCollidersEnterWithItOrLater) {
    const EntryCase& c = GetParam();
    const Built together = build(c, false);
    const Built apart = build(c, true);
    EXPECT_TRUE(together.facts == apart.facts);

    // The pose is the scene's, and the surface is the first collider's.
    const std::vector<float>& f = together.facts.floats;
    const std::size_t pose = together.facts.shapeType == COMPOUND_SHAPE_PROXYTYPE
                                 ? 7 * ((c.ownCollider ? 1 : 0) + (c.childCollider ? 1 : 0))
                                 : 0;
    ASSERT_GE(f.size(), pose + 16);
    const Vec3 p = together.scenePosition;
    const Quat q = together.sceneRotation;
    std::vector<float> scene;
    addPose(scene, btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
    EXPECT_EQ(std::memcmp(&f[pose], scene.data(), scene.size() * sizeof(float)), 0);
    EXPECT_EQ(f[pose + 14], c.ownCollider ? 0.35f : 0.9f);
    EXPECT_EQ(f[pose + 15], c.ownCollider ? 0.25f : 0.0f);
    const bool plain = c.ownCollider && !c.childCollider && c.ownCentre == Vec3(0);
    EXPECT_EQ(together.facts.shapeType == BOX_SHAPE_PROXYTYPE, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyEntryTest,
    ::testing::Values(EntryCase{"own_object", true, Vec3(0), false},
                      EntryCase{"own_object_with_an_offset", true, Vec3(0, 0.5f, 0.1f), false},
                      EntryCase{"child_only", false, Vec3(0), true},
                      EntryCase{"own_object_and_child", true, Vec3(0), true}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

}  // namespace
