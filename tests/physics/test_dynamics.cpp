// Bodies under gravity, kinematic switching, impulses and forces, and the write-back
// of simulated poses to scene objects.

#include "physics_fixture.h"

namespace physicstest {
namespace {

using engine::ForceMode;

TEST_F(PhysicsTest, BoxDroppedFromFiveMetresLandsAtTheAnalyticTime) {
    ground(0);
    GameObject& b = box("Box", Vec3(0, 5.5f, 0));  // bottom face 5 m above the ground
    auto& log = b.addComponent<ContactLog>();
    seconds(2);
    ASSERT_EQ(log.entries.size(), 1u);
    // The log stores the number of the physics step in which the touch began; times the step
    // length, that gives simulated seconds.
    double landed = static_cast<double>(log.entries.front().step) * engine.time().fixedDeltaTime;
    double analytic = std::sqrt(2.0 * 5.0 / 9.81);
    // The analytic time is about 1.01 s, so the 2 % tolerance allows roughly 0.02 s for landing on
    // a whole step.
    EXPECT_NEAR(landed, analytic, 0.02 * analytic);
    // And it came to rest on the ground.
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
}

// The simulation works in world space while the part hangs under a parent at x = 10. The pose has
// to be converted on the way back: world (10, 0.5, 0) is local (0, 0.5, 0), and writing the world
// pose as the local one would put the part at x = 20.
TEST_F(PhysicsTest, SimulatedPoseIsWrittenToObjectsInsideAHierarchy) {
    ground(0);
    GameObject& building = engine.createObject("Building");
    building.transform().setPosition(Vec3(10, 0, 0));
    building.transform().setLocalScale(Vec3(1));
    GameObject& part = engine.createObject("Part", &building);
    part.transform().setLocalPosition(Vec3(0, 3, 0));
    part.addComponent<engine::BoxCollider>();
    part.addComponent<engine::Rigidbody>();
    seconds(2);
    EXPECT_TRUE(near(part.transform().position(), Vec3(10, 0.5f, 0), 0.03f));
    EXPECT_TRUE(near(part.transform().localPosition(), Vec3(0, 0.5f, 0), 0.03f));
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndFallsOnceMadeDynamic) {
    ground(0);
    GameObject& b = box("Frozen", Vec3(0, 5, 0), Vec3(1), 1, true);
    seconds(1);
    EXPECT_FLOAT_EQ(b.transform().position().y, 5.0f);
    EXPECT_FLOAT_EQ(bodyOf(b).velocity().y, 0.0f);

    bodyOf(b).setKinematic(false);
    // Half a second of free fall gives about 1.2 m and 4.9 m/s, so the limits below leave room for
    // a step or two of delay.
    seconds(0.5);
    EXPECT_LT(b.transform().position().y, 4.0f);
    EXPECT_LT(bodyOf(b).velocity().y, -3.0f);
}

TEST_F(PhysicsTest, KinematicBodyFrozenLongEnoughToSleepStillFallsWhenFreed) {
    ground(0);
    GameObject& b = box("Frozen", Vec3(0, 3, 0), Vec3(1), 1, true);
    // Long enough for the frozen body to fall asleep, which the next line confirms. A body that
    // stayed asleep after the switch would hang in the air, so setKinematic(false) has to wake it.
    seconds(4);
    EXPECT_TRUE(bodyOf(b).isSleeping());
    bodyOf(b).setKinematic(false);
    seconds(1);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, FreedPartsRestOnTheFrozenPartsAroundThem) {
    ground(0);
    std::vector<GameObject*> column;
    // Unit boxes with centres at 0.5, 1.5, 2.5 and 3.5, so neighbours touch face to face from the
    // start.
    for (int i = 0; i < 4; ++i)
        column.push_back(&box("Part", Vec3(0, 0.5f + static_cast<float>(i), 0), Vec3(1), 1, true));
    seconds(3);  // asleep, frozen
    // Starts at 1: the bottom box stays frozen and has to carry the three freed ones.
    for (int i = 1; i < 4; ++i) bodyOf(*column[static_cast<std::size_t>(i)]).setKinematic(false);
    seconds(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(column[static_cast<std::size_t>(i)]->transform().position().y,
                    0.5f + static_cast<float>(i), 0.05f)
            << i;
    }
    // The bottom one freed too: the column stands on the ground.
    bodyOf(*column[0]).setKinematic(false);
    // The heights must hold again, now with the ground carrying the column through a box that was
    // kinematic until this moment.
    seconds(1);
    EXPECT_NEAR(column[3]->transform().position().y, 3.5f, 0.08f);
}

TEST_F(PhysicsTest, ABodyCarriedOntoAFrozenPartAndLetGoRestsOnItAtOnce) {
    // A dropped bomb on a frozen part: the two were never paired while both were
    // kinematic.
    ground(0);
    box("Frozen", Vec3(0, 0.5f, 0), Vec3(1), 1, true);
    GameObject& carried = box("Carried", Vec3(0, 2.5f, 0), Vec3(1), 1, true);
    seconds(3);
    for (int i = 1; i <= 30; ++i) {
        // Moves down 1/30 m a frame, from 2.5 to 1.5 at i = 30, where the carried box's bottom
        // face just meets the frozen box's top at y = 1.
        bodyOf(carried).setPosition(Vec3(0, 2.5f - static_cast<float>(i) / 30.0f, 0));
        engine.step();
    }
    bodyOf(carried).setKinematic(false);
    // Starts above any height the box can have, so the first frame replaces it. The minimum is
    // kept because a contact found late would let the box sink in and be pushed out again, which
    // the final height alone would not show.
    float lowest = 10;
    for (int i = 0; i < 60; ++i) {
        engine.step();
        lowest = std::min(lowest, carried.transform().position().y);
    }
    EXPECT_GT(lowest, 1.49f);
    EXPECT_NEAR(carried.transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, MovedKinematicBodyPushesDynamicBodies) {
    ground(0);
    GameObject& pusher = box("Pusher", Vec3(0, 0.5f, 0), Vec3(1), 1, true);
    GameObject& crate = box("Crate", Vec3(2, 0.5f, 0));
    seconds(0.5);  // the crate settles
    float startX = crate.transform().position().x;
    for (int i = 0; i < 120; ++i) {
        // 1/30 m a frame makes 4 m over the 120 frames. The gap between the facing sides is 1 m,
        // so the crate is pushed for about the last 3 m and ends near x = 5.
        bodyOf(pusher).movePosition(pusher.transform().position() + Vec3(2.0f / 60.0f, 0, 0));
        engine.step();
    }
    // The pusher travelled 4 m; the crate was in its way from 1 m on.
    EXPECT_FLOAT_EQ(pusher.transform().position().y, 0.5f);
    EXPECT_GT(crate.transform().position().x, startX + 2.0f);
    // Touching unit boxes have their centres 1 m apart; 0.9 allows a slight overlap but not a
    // pusher that has passed into the crate.
    EXPECT_GT(crate.transform().position().x, pusher.transform().position().x + 0.9f);
}

TEST_F(PhysicsTest, ImpulseChangesTheVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        Vec3 impulse;
    };
    // The expected changes are (3, 0, 0), (0, 4, -2) and (-5, 10, 2.5).
    const Case cases[] = {{1, Vec3(3, 0, 0)}, {2.5f, Vec3(0, 10, -5)}, {0.2f, Vec3(-1, 2, 0.5f)}};
    for (const Case& c : cases) {
        GameObject& b = box("Box", Vec3(0, 50, 0), Vec3(1), c.mass);
        auto& body = bodyOf(b);
        body.setUseGravity(false);
        engine.step();  // into the world
        Vec3 before = body.velocity();
        body.addForce(c.impulse, ForceMode::Impulse);
        // No step runs between the two readings, so the impulse must show in the velocity as soon
        // as addForce returns.
        EXPECT_TRUE(near(body.velocity() - before, c.impulse / c.mass, 1e-5f)) << "mass " << c.mass;
        engine.destroy(b);
        // Lets the destroyed box leave before the next case puts another one in the same place.
        engine.step();
    }
}

TEST_F(PhysicsTest, ForceModesActOverOneStepAndVelocityModesAtOnce) {
    // With mass 4 the vector (8, 0, 0) gives 2·dt as a force, 8·dt as an acceleration, 2 as an
    // impulse and 8 as a velocity change: the first two scale with the step, and the mass divides
    // the first and third.
    const float dt = engine.time().fixedDeltaTime;
    const float mass = 4;
    struct Case {
        ForceMode mode;
        Vec3 expected;  // velocity after one step for the vector (8, 0, 0)
    } cases[] = {
        {ForceMode::Force, Vec3(8 * dt / mass, 0, 0)},
        {ForceMode::Acceleration, Vec3(8 * dt, 0, 0)},
        {ForceMode::Impulse, Vec3(8 / mass, 0, 0)},
        {ForceMode::VelocityChange, Vec3(8, 0, 0)},
    };
    for (const Case& c : cases) {
        GameObject& b = box("Box", Vec3(0, 50, 0), Vec3(1), mass);
        auto& body = bodyOf(b);
        body.setUseGravity(false);
        // Puts the body into the world without simulating, so the fixedStep call below is the
        // first and only step before the velocity is checked.
        physics.flush();
        body.addForce(Vec3(8, 0, 0), c.mode);
        physics.fixedStep(dt);
        EXPECT_TRUE(near(body.velocity(), c.expected, 1e-5f)) << static_cast<int>(c.mode);
        // A force does not linger into the following step.
        physics.fixedStep(dt);
        EXPECT_TRUE(near(body.velocity(), c.expected, 1e-5f)) << static_cast<int>(c.mode);
        engine.destroy(b);
        engine.step();
    }
}

TEST_F(PhysicsTest, GravityFlagSwitchesAtRunTime) {
    GameObject& b = box("Floating", Vec3(0, 10, 0));
    bodyOf(b).setUseGravity(false);
    seconds(1);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10.0f);
    bodyOf(b).setUseGravity(true);
    seconds(1);
    EXPECT_LT(b.transform().position().y, 6.0f);
    // A change of the world's gravity reaches bodies with gravity on, not the others.
    GameObject& other = box("Other", Vec3(5, 10, 0));
    bodyOf(other).setUseGravity(false);
    // The box is already falling at this point, so the change in velocity is measured rather than
    // its value: half a second of upward gravity adds about 4.9 m/s.
    float falling = bodyOf(b).velocity().y;
    physics.setGravity(Vec3(0, 9.81f, 0));
    seconds(0.5);
    EXPECT_NEAR(bodyOf(b).velocity().y - falling, 0.5f * 9.81f, 0.1f);
    EXPECT_FLOAT_EQ(other.transform().position().y, 10.0f);
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    GameObject& b = box("Box", Vec3(0, 10, 0));
    engine.time().setTimeScale(0);
    // Frames go on at time scale zero, but they must not run physics steps, so the count is
    // compared as well as the position.
    std::int64_t steps = physics.stepCount();
    seconds(1);
    EXPECT_EQ(physics.stepCount(), steps);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10.0f);
    engine.time().setTimeScale(1);
    seconds(0.5);
    EXPECT_LT(b.transform().position().y, 10.0f);
}

TEST_F(PhysicsTest, TeleportingADynamicBodyMovesItAndItsObject) {
    GameObject& b = box("Box", Vec3(0, 10, 0));
    bodyOf(b).setUseGravity(false);
    engine.step();
    bodyOf(b).setPosition(Vec3(3, 4, 5));
    EXPECT_TRUE(near(b.transform().position(), Vec3(3, 4, 5), 1e-5f));
    // The ray is cast before another frame runs, so queries have to see the teleported pose
    // straight away, not after the next step.
    auto hit = physics.raycast(Vec3(3, 4, -5), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &b);
    // Further steps must keep the new pose; a stale simulated one would be written back over the
    // object's position here.
    seconds(0.2);
    EXPECT_TRUE(near(b.transform().position(), Vec3(3, 4, 5), 1e-4f));
}

}  // namespace
}  // namespace physicstest
