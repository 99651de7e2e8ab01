// After a step, bodies' poses are written into their scene transforms: under rotated
// and scaled parents, several bodies sharing a parent, and a body below another body,
// each transform ends where Bullet has its body, with the local values a plain
// Transform::setPositionAndRotation would give.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/parent_poses.h"
#include "engine/physics/physics_object.h"
#include "tests/physics/physics_fixture.h"

namespace physicstest {
namespace {

class PoseWriteBackTest : public PhysicsTest {
  protected:
    GameObject& bodyUnder(GameObject* parent, const std::string& name, Vec3 position) {
        GameObject& b = engine.createObject(name, parent);
        b.transform().setPosition(position);
        b.addComponent<engine::BoxCollider>(Vec3(0.4f));
        b.addComponent<engine::Rigidbody>().setMass(1);
        return b;
    }

    // The transform's world pose against the pose Bullet has for its body, and its
    // local values against those setPositionAndRotation makes of Bullet's pose.
    void expectWrittenBack(GameObject& object) {
        SCOPED_TRACE(object.name());
        const btRigidBody* rigid = nullptr;
        btCollisionObjectArray& all = physics.bulletWorld().getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i) {
            const auto* record =
                static_cast<const engine::physics_detail::PhysicsObject*>(all[i]->getUserPointer());
            if (record != nullptr && record->owner == &object) rigid = btRigidBody::upcast(all[i]);
        }
        ASSERT_NE(rigid, nullptr);
        btTransform pose;
        rigid->getMotionState()->getWorldTransform(pose);
        const Vec3 position = engine::physics_detail::toVec3(pose.getOrigin());
        const engine::Quat rotation = engine::physics_detail::toQuat(pose.getRotation());
        engine::Transform& t = object.transform();
        EXPECT_TRUE(near(t.position(), position, 1e-4f));
        EXPECT_GT(std::abs(glm::dot(t.rotation(), rotation)), 0.9999f);

        const Vec3 local = t.localPosition();
        const engine::Quat localRotation = t.localRotation();
        t.setPositionAndRotation(position, rotation);
        EXPECT_EQ(t.localPosition(), local);
        EXPECT_EQ(t.localRotation(), localRotation);
    }
};

TEST_F(PoseWriteBackTest, BodiesUnderSharedMovedAndNestedParentsEndWhereBulletHasThem) {
    ground();
    GameObject& building = engine.createObject("Building");
    building.transform().setPosition(Vec3(3, 1, -2));
    building.transform().setRotation(engine::angleAxisDegrees(30, Vec3(0, 1, 0)));
    building.transform().setLocalScale(Vec3(1.5f, 1, 2));
    GameObject& wing = engine.createObject("Wing", &building);
    wing.transform().setLocalPosition(Vec3(1, 0, 0));
    wing.transform().setLocalRotation(engine::angleAxisDegrees(-50, Vec3(1, 0, 1)));

    std::vector<GameObject*> bodies;
    for (int i = 0; i < 4; ++i)
        bodies.push_back(&bodyUnder(&building, "Part" + std::to_string(i),
                                    Vec3(3.0f + static_cast<float>(i), 4, -2)));
    bodies.push_back(&bodyUnder(&wing, "WingPart", Vec3(5, 6, 0)));
    // A body carrying bodies, its pose written between its riders' poses: a new collider
    // puts the carrier back into the world after the first rider, and the second rider
    // comes after it. (The first rider is written before its carrier moves, which then
    // moves it along, as the hierarchy says.)
    GameObject& carrier = bodyUnder(&building, "Carrier", Vec3(0, 8, 0));
    bodyUnder(&carrier, "EarlyRider", Vec3(2, 9, 1));
    frames(1);
    carrier.addComponent<engine::SphereCollider>(0.3f);
    bodies.push_back(&carrier);
    bodies.push_back(&bodyUnder(&carrier, "LateRider", Vec3(-2, 9, 1)));
    bodies.push_back(&bodyUnder(nullptr, "Loose", Vec3(-3, 5, 0)));
    bodies.back()->getComponent<engine::Rigidbody>()->addTorque(Vec3(0, 0, 5));

    frames(20);
    for (GameObject* b : bodies) expectWrittenBack(*b);
    EXPECT_LT(bodies[0]->transform().position().y, 4.0f) << "the parts fell";
}

// The kept parent frame is forgotten when the parent itself (here a top-level body, or
// anything with children) is written, whatever order Bullet hands the poses out in.
TEST_F(PoseWriteBackTest, WritingAParentBetweenItsChildrenLeavesNoStaleFrame) {
    GameObject& carrier = engine.createObject("Carrier");
    carrier.transform().setPosition(Vec3(1, 2, 3));
    carrier.transform().setLocalScale(Vec3(2, 1, 1));
    GameObject& first = engine.createObject("First", &carrier);
    GameObject& second = engine.createObject("Second", &carrier);
    const engine::Quat turn = engine::angleAxisDegrees(40, Vec3(0, 0, 1));

    engine::physics_detail::ParentPoses poses;
    poses.open();
    poses.place(first.transform(), Vec3(1, 1, 1), turn);
    poses.place(carrier.transform(), Vec3(-4, 6, 0), turn);
    poses.place(second.transform(), Vec3(2, 2, 2), turn);
    poses.close();

    EXPECT_TRUE(near(carrier.transform().position(), Vec3(-4, 6, 0), 1e-5f));
    EXPECT_TRUE(near(second.transform().position(), Vec3(2, 2, 2), 1e-5f));
    const Vec3 local = second.transform().localPosition();
    const engine::Quat localRotation = second.transform().localRotation();
    second.transform().setPositionAndRotation(Vec3(2, 2, 2), turn);
    EXPECT_EQ(second.transform().localPosition(), local);
    EXPECT_EQ(second.transform().localRotation(), localRotation);
}

}  // namespace
}  // namespace physicstest
