// Bodies and colliders follow their components' lives: spawned copies get their own
// Bullet objects, disabled and destroyed ones leave the world, colliders find the
// body they belong to.

#include <btBulletDynamicsCommon.h>

#include "physics_fixture.h"

namespace physicstest {
namespace {

// Only one of the two copies is made kinematic, so a shared body or flag would show at once:
// either the first copy would fall or the second would hang in the air.
TEST_F(PhysicsTest, SpawnedCopiesSimulateOnTheirOwn) {
    ground(0);
    GameObject& bomb = engine.createTemplate("Bomb");
    bomb.transform().setPosition(Vec3(50, 50, 50));
    bomb.addComponent<engine::SphereCollider>(0.25f);
    bomb.addComponent<engine::Rigidbody>().setMass(2);
    GameObject& a = engine.instantiate(bomb, Vec3(0, 3, 0), engine::Quat(1, 0, 0, 0));
    GameObject& b = engine.instantiate(bomb, Vec3(5, 6, 0), engine::Quat(1, 0, 0, 0));
    bodyOf(a).setKinematic(true);
    seconds(2);
    EXPECT_TRUE(near(a.transform().position(), Vec3(0, 3, 0), 1e-5f));
    // The copy comes to rest with its centre one radius, 0.25, above the ground.
    EXPECT_TRUE(near(b.transform().position(), Vec3(5, 0.25f, 0), 0.03f));
    EXPECT_FALSE(bodyOf(b).isKinematic());
    EXPECT_FLOAT_EQ(bodyOf(b).mass(), 2.0f);
    // The template itself takes no part.
    EXPECT_TRUE(near(bomb.transform().position(), Vec3(50), 0));
    EXPECT_TRUE(physics.overlapSphere(Vec3(50), 1).empty());
}

TEST_F(PhysicsTest, DeactivatedBodiesLeaveTheWorldAndComeBackWhereTheyWere) {
    ground(0);
    GameObject& b = box("Box", Vec3(0, 0.5f, 0), Vec3(1), 1, true);
    b.setActive(false);
    // No step runs between the switch and the ray, so a query has to see the deactivation straight
    // away. The ray travels level at half the box's height and cannot meet the ground instead.
    EXPECT_FALSE(physics.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1)));
    b.setActive(true);
    auto hit = physics.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &b);
    EXPECT_TRUE(bodyOf(b).isKinematic());
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheParentsBodyAndTurnStaticWithoutIt) {
    ground(0);
    GameObject& root = engine.createObject("Root");
    root.transform().setPosition(Vec3(0, 4, 0));
    GameObject& arm = engine.createObject("Arm", &root);
    arm.transform().setLocalPosition(Vec3(2, 0, 0));
    // The collider exists before there is a body to join, so it has to find its owner afterwards.
    // The step below gives it that chance before the attachment is checked.
    auto& armCollider = arm.addComponent<engine::BoxCollider>();
    // The body comes after its collider.
    auto& body = root.addComponent<engine::Rigidbody>();
    engine.step();
    EXPECT_EQ(armCollider.attachedRigidbody(), &body);
    seconds(2);
    // The body fell until its arm landed.
    EXPECT_LT(root.transform().position().y, 1.0f);
    // Taken while the body still exists: this is the pose the arm has to keep once it has turned
    // static.
    Vec3 armAt = arm.transform().position();

    // This destroys the component alone. The root and its arm live on, and the step carries out
    // the removal before the collider is asked for its body again.
    engine.destroy(body);
    engine.step();
    EXPECT_EQ(armCollider.attachedRigidbody(), nullptr);
    seconds(1);
    EXPECT_TRUE(near(arm.transform().position(), armAt, 1e-5f));
    auto hit = physics.raycast(armAt + Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &arm);
}

TEST_F(PhysicsTest, ATriggerOnABodyFollowsItWithoutTouchingAnything) {
    ground(0);
    GameObject& b = box("Crate", Vec3(0, 5, 0));
    GameObject& sensor = engine.createObject("Sensor", &b);
    // The sensor sits 1 above the crate's centre. With the crate resting at 0.5 it ends at 1.5,
    // its lower edge at 1.1, just clear of the crate's top at 1.0.
    sensor.transform().setLocalPosition(Vec3(0, 1, 0));
    sensor.addComponent<engine::SphereCollider>(0.4f).setTrigger(true);
    seconds(2);
    // The crate landed; the trigger above it came along and did not hold it up.
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    // The probe reaches down only to 1.4, so it misses the crate, and a single result has to be
    // the sensor.
    auto found = physics.overlapSphere(Vec3(0, 1.5f, 0), 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), &sensor);
    EXPECT_EQ(found[0]->attachedRigidbody(), &bodyOf(b));
    // No step follows the move, so the child's trigger has to be at its new place for the very
    // next query.
    bodyOf(b).setPosition(Vec3(10, 0.5f, 0));
    EXPECT_EQ(physics.overlapSphere(Vec3(10, 1.5f, 0), 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, DestroyingABuildingRemovesEveryPartFromTheWorld) {
    GameObject& building = engine.createObject("Building");
    for (int i = 0; i < 50; ++i) {
        GameObject& part = engine.createObject("Part", &building);
        part.transform().setPosition(
            Vec3(static_cast<float>(i % 10), static_cast<float>(i / 10), 0));
        part.addComponent<engine::BoxCollider>();
        // Kinematic and dynamic parts alternate, 25 of each, so the removal is checked for both
        // kinds.
        part.addComponent<engine::Rigidbody>().setKinematic(i % 2 == 0);
    }
    seconds(0.2);
    EXPECT_GT(physics.bulletWorld().getNumCollisionObjects(), 49);
    engine.destroy(building);
    engine.step();
    // This test creates no ground, which is why the world has to be completely empty here.
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 0);
}

TEST_F(PhysicsTest, ChangingAShapeAtRunTimeTakesEffect) {
    ground(0);
    GameObject& b = box("Box", Vec3(0, 0.5f, 0), Vec3(1), 0);
    b.getComponent<engine::BoxCollider>()->setSize(Vec3(1, 4, 1));
    // At its first size the box ends at y = 1 and the ray at 2.2 would pass over it. With height 4
    // around 0.5 it reaches up to 2.5, so a hit proves that the new shape is in use.
    auto hit = physics.raycast(Vec3(0, 2.2f, -5), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &b);
    // Writing the transform alone leaves the collider where it was: the first ray still hits the
    // old place, and only syncTransforms carries the new pose over to the queries.
    b.transform().setPosition(Vec3(10, 0.5f, 0));
    EXPECT_TRUE(physics.raycast(Vec3(0, 2.2f, -5), Vec3(0, 0, 1)));  // not moved yet
    physics.syncTransforms();
    EXPECT_FALSE(physics.raycast(Vec3(0, 2.2f, -5), Vec3(0, 0, 1)));
}

}  // namespace
}  // namespace physicstest
