// Contact-begin hooks: once per new pair, with the impact speed; none for triggers,
// resting bodies or layers that do not collide.

#include "physics_fixture.h"

namespace physicstest {
namespace {

// Height from which a fall reaches `speed` (m/s) under the default gravity.
float dropHeightFor(float speed) {
    // From v² = 2·g·h: a speed of 12 needs 144 / 19.62, about 7.34 m, 4 needs about 0.82 m and 6
    // about 1.83 m.
    return speed * speed / (2 * 9.81f);
}

TEST_F(PhysicsTest, BoxHittingTheGroundAtTwelveReportsTheImpactSpeedOnceToBothSides) {
    GameObject& g = ground(0);
    auto& groundLog = g.addComponent<ContactLog>();
    // The extra 0.5 is half the box's height, so the bottom face, not the centre, starts the drop
    // height above the ground's top at y = 0. The fall takes 12 / 9.81, about 1.22 s, and so ends
    // well within the two seconds.
    GameObject& b = box("Box", Vec3(0, 0.5f + dropHeightFor(12), 0));
    auto& boxLog = b.addComponent<ContactLog>();
    seconds(2);

    // The sizes are asserted, not just expected: the lines below index the first entry, which must
    // not happen on an empty log.
    ASSERT_EQ(boxLog.entries.size(), 1u);
    ASSERT_EQ(groundLog.entries.size(), 1u);
    const engine::Collision& hit = boxLog.entries[0].collision;
    EXPECT_NEAR(hit.relativeSpeed, 12.0f, 0.5f);
    EXPECT_EQ(hit.otherCollider.get(), g.getComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.otherObject.get(), &g);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.3f);
    const engine::Collision& seen = groundLog.entries[0].collision;
    EXPECT_EQ(seen.otherObject.get(), &b);
    EXPECT_FLOAT_EQ(seen.relativeSpeed, hit.relativeSpeed);

    // Resting there, asleep or awake, it reports nothing further.
    seconds(3);
    // Waking the body makes the solver handle the resting pair again, but the touch never ended,
    // so it must not count as a new pair.
    bodyOf(b).wakeUp();
    seconds(0.5);
    EXPECT_EQ(boxLog.entries.size(), 1u);
    EXPECT_EQ(groundLog.entries.size(), 1u);
}

TEST_F(PhysicsTest, EachNewTouchReportsAgain) {
    ground(0);
    GameObject& b = box("Box", Vec3(0, 0.5f + dropHeightFor(4), 0));
    auto& log = b.addComponent<ContactLog>();
    seconds(2);
    ASSERT_EQ(log.entries.size(), 1u);
    // Lifting the box breaks the touch, so the second landing is a new pair. Clearing the velocity
    // makes the second impact speed depend on the drop height alone.
    bodyOf(b).setPosition(Vec3(0, 0.5f + dropHeightFor(6), 0));
    bodyOf(b).setVelocity(Vec3(0));
    seconds(2);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_NEAR(log.entries[0].collision.relativeSpeed, 4.0f, 0.5f);
    EXPECT_NEAR(log.entries[1].collision.relativeSpeed, 6.0f, 0.5f);
}

TEST_F(PhysicsTest, BodiesMeetingHeadOnReportTheirClosingSpeed) {
    GameObject& a = box("A", Vec3(-3, 10, 0));
    GameObject& b = box("B", Vec3(3, 10, 0));
    // Without gravity the velocities set below stay horizontal and constant until the boxes meet.
    for (GameObject* o : {&a, &b}) bodyOf(*o).setUseGravity(false);
    auto& log = a.addComponent<ContactLog>();
    engine.step();
    bodyOf(a).setVelocity(Vec3(5, 0, 0));
    bodyOf(b).setVelocity(Vec3(-3, 0, 0));
    // The facing sides are 5 m apart and close at 5 + 3 = 8 m/s, so they meet after about 0.63 s.
    seconds(1.5);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NEAR(log.entries[0].collision.relativeSpeed, 8.0f, 0.1f);
    EXPECT_EQ(log.entries[0].collision.otherObject.get(), &b);
}

TEST_F(PhysicsTest, TriggersRaiseNoContactHooksAndStopNothing) {
    ground(0);
    // The volume fills y from 1.5 to 2.5 across the box's path, so a box that starts at y = 5 has
    // to cross it to reach the ground.
    GameObject& volume = box("Volume", Vec3(0, 2, 0), Vec3(4, 1, 4), 0);
    volume.getComponent<engine::BoxCollider>()->setTrigger(true);
    auto& volumeLog = volume.addComponent<ContactLog>();
    GameObject& b = box("Box", Vec3(0, 5, 0));
    auto& boxLog = b.addComponent<ContactLog>();
    seconds(2);
    EXPECT_TRUE(volumeLog.entries.empty());
    ASSERT_EQ(boxLog.entries.size(), 1u);  // the ground only
    EXPECT_EQ(boxLog.entries[0].collision.otherObject->name(), "Ground");
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, LayersTheMatrixSeparatesPassThroughEachOther) {
    ground(0);
    physics.ignoreLayerCollision(0, 9);
    // Read back with the layers swapped: the matrix is symmetric, so the order of the two
    // arguments makes no difference.
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 0));
    GameObject& ghost = box("Ghost", Vec3(0, 3, 0));
    // The layer changes before the first frame, so the ghost never meets the ground on the layer
    // it was created with.
    ghost.setLayer(9);
    auto& log = ghost.addComponent<ContactLog>();
    seconds(1.5);
    EXPECT_TRUE(log.entries.empty());
    // Free fall for 1.5 s covers about 11 m, so a ghost that nothing stops is far below -1 by now.
    EXPECT_LT(ghost.transform().position().y, -1.0f);

    // Allowed again, a body on layer 9 lands.
    physics.ignoreLayerCollision(0, 9, false);
    GameObject& lander = box("Lander", Vec3(5, 3, 0));
    lander.setLayer(9);
    auto& landerLog = lander.addComponent<ContactLog>();
    seconds(1.5);
    EXPECT_EQ(landerLog.entries.size(), 1u);
    EXPECT_NEAR(lander.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ContactReachesTheBodyObjectWhenTheColliderIsOnAChild) {
    GameObject& g = ground(0);
    GameObject& root = engine.createObject("Root");
    root.transform().setPosition(Vec3(0, 3, 0));
    auto& rootLog = root.addComponent<ContactLog>();
    root.addComponent<engine::Rigidbody>();
    GameObject& shell = engine.createObject("Shell", &root);
    // The shell has no body of its own, so its sphere belongs to the root's Rigidbody. One touch
    // must then reach both the body's object and the collider's.
    shell.addComponent<engine::SphereCollider>(0.5f);
    auto& shellLog = shell.addComponent<ContactLog>();
    seconds(1.5);
    ASSERT_EQ(rootLog.entries.size(), 1u);
    ASSERT_EQ(shellLog.entries.size(), 1u);
    EXPECT_EQ(rootLog.entries[0].collision.otherObject.get(), &g);
    EXPECT_NEAR(root.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ObjectsBeingDestroyedReceiveNoContacts) {
    GameObject& g = ground(0);
    auto& groundLog = g.addComponent<ContactLog>();
    GameObject& b = box("Box", Vec3(0, 0.5f, 0));  // resting on the ground
    // The counter is held through a shared pointer because it is read after the box and its log
    // component have been destroyed.
    std::shared_ptr<std::size_t> boxContacts = b.addComponent<ContactLog>().received;
    engine.step();  // the first frame is shorter than a physics step
    // No step may have run yet. Otherwise the touch could be reported before the destroy call, and
    // the case under test would not arise.
    ASSERT_EQ(physics.stepCount(), 0);
    engine.destroy(b);
    engine.step();  // the box is gone at the end of this frame
    ASSERT_EQ(physics.stepCount(), 1);
    EXPECT_EQ(*boxContacts, 0u);
    // The box is still in the world during that step, so the ground does get its contact; the hook
    // is withheld from the dying side alone.
    EXPECT_EQ(groundLog.entries.size(), 1u);
}

}  // namespace
}  // namespace physicstest
