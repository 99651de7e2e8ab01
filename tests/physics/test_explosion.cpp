// Explosion forces: away from the centre and upwards, linear fall-off, nothing beyond
// the radius; and a blast over frozen parts as the game runs it.

#include "engine/physics/explosion_force.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

using engine::ForceMode;

class ExplosionTest : public PhysicsTest {
  protected:
    // A weightless 2 kg box at `position`, already in the world.
    engine::Rigidbody& floating(Vec3 position) {
        GameObject& b = box("Box", position, Vec3(0.5f), 2);
        bodyOf(b).setUseGravity(false);
        physics.flush();
        return bodyOf(b);
    }
};

TEST_F(ExplosionTest, PushesAwayAndUpwardsFallingOffLinearlyToTheRadius) {
    const Vec3 centre(0, 10, 0);
    const float force = 100, radius = 5, upwards = 1, mass = 2;
    struct Case {
        Vec3 offset;  // from the centre
    } cases[] = {{Vec3(1, 0, 0)}, {Vec3(0, 0, -2.5f)}, {Vec3(3, -1, 2)}, {Vec3(-4.5f, 0.5f, 0)}};
    for (const Case& c : cases) {
        engine::Rigidbody& body = floating(centre + c.offset);
        body.addExplosionForce(force, centre, radius, upwards, ForceMode::Impulse);
        Vec3 v = body.velocity();
        float distance = glm::length(c.offset);
        Vec3 away = glm::normalize(c.offset + Vec3(0, upwards, 0));
        EXPECT_NEAR(glm::length(v), force * (1 - distance / radius) / mass, 1e-3f);
        EXPECT_TRUE(near(glm::normalize(v), away, 1e-4f));
        // Away from the centre, and lifted more than a plain radial push would.
        EXPECT_GT(glm::dot(v, c.offset), 0.0f);
        EXPECT_GT(glm::normalize(v).y, glm::normalize(c.offset).y);
        engine.destroy(body.gameObject());
        engine.step();
    }
}

TEST_F(ExplosionTest, BodiesBeyondTheRadiusGetNothing) {
    engine::Rigidbody& outside = floating(Vec3(5.01f, 10, 0));
    engine::Rigidbody& inside = floating(Vec3(-4.9f, 10, 0));
    for (engine::Rigidbody* body : {&outside, &inside})
        body->addExplosionForce(1000, Vec3(0, 10, 0), 5, 1, ForceMode::Impulse);
    EXPECT_EQ(outside.velocity(), Vec3(0));
    EXPECT_GT(glm::length(inside.velocity()), 0.0f);
}

TEST_F(ExplosionTest, ForceModeActsOverTheNextStepOnly) {
    engine::Rigidbody& body = floating(Vec3(2, 0, 0));
    body.addExplosionForce(500, Vec3(0), 5, 0);
    EXPECT_EQ(body.velocity(), Vec3(0));
    const float dt = engine.time().fixedDeltaTime;
    physics.fixedStep(dt);
    Vec3 expected = Vec3(500 * (1 - 2.0f / 5.0f) * dt / 2, 0, 0);
    EXPECT_TRUE(near(body.velocity(), expected, 1e-4f));
    physics.fixedStep(dt);
    EXPECT_TRUE(near(body.velocity(), expected, 1e-4f));
}

TEST_F(ExplosionTest, ZeroRadiusPushesAtFullStrengthAtAnyDistance) {
    engine::Rigidbody& body = floating(Vec3(0, 10, 40));
    body.addExplosionForce(10, Vec3(0, 10, 0), 0, 0, ForceMode::Impulse);
    EXPECT_TRUE(near(body.velocity(), Vec3(0, 0, 5), 1e-4f));
}

TEST_F(ExplosionTest, KinematicBodiesAreNotPushed) {
    GameObject& frozen = box("Frozen", Vec3(1, 10, 0), Vec3(1), 1, true);
    bodyOf(frozen).addExplosionForce(500, Vec3(0, 10, 0), 5, 1, ForceMode::Impulse);
    seconds(0.5);
    EXPECT_TRUE(near(frozen.transform().position(), Vec3(1, 10, 0), 1e-6f));
}

// The game's blast: every collider in range that has a body on its own object is
// freed if frozen and pushed; parts outside stay frozen.
TEST_F(ExplosionTest, BlastFreesAndScattersFrozenPartsInRangeOnly) {
    ground(0);
    GameObject& building = engine.createObject("Building");
    std::vector<GameObject*> parts;
    for (int x = -4; x <= 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            GameObject& part = engine.createObject("Part", &building);
            part.transform().setPosition(
                Vec3(static_cast<float>(x), 0.5f + static_cast<float>(y), 0));
            part.addComponent<engine::BoxCollider>();
            part.addComponent<engine::Rigidbody>().setKinematic(true);
            parts.push_back(&part);
        }
    }
    seconds(3);  // the frozen building falls asleep
    std::vector<Vec3> before;
    for (GameObject* part : parts) before.push_back(part->transform().position());
    const Vec3 bomb(0, 1.5f, -1);
    const float radius = 2.5f;
    std::vector<engine::Collider*> hit = physics.overlapSphere(bomb, radius);
    ASSERT_FALSE(hit.empty());
    for (engine::Collider* c : hit) {
        auto* body = c->gameObject().getComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        if (body->isKinematic()) body->setKinematic(false);
        body->addExplosionForce(500, bomb, radius, 1);
    }
    seconds(1);
    int pushed = 0, pushedAway = 0, inRangeCount = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        GameObject& part = *parts[i];
        bool inRange =
            std::find(hit.begin(), hit.end(), part.getComponent<engine::Collider>()) != hit.end();
        Vec3 shift = part.transform().position() - before[i];
        EXPECT_EQ(bodyOf(part).isKinematic(), !inRange);
        if (!inRange) {
            EXPECT_EQ(shift, Vec3(0));
            continue;
        }
        ++inRangeCount;
        // Freed parts whose centre lies inside the radius are pushed; parts that only
        // reach into the sphere are freed but not pushed.
        if (glm::length(before[i] - bomb) > radius * 0.9f) continue;
        ++pushed;
        if (shift.z > 0.01f) ++pushedAway;
    }
    EXPECT_LT(inRangeCount, static_cast<int>(parts.size()));
    EXPECT_GT(pushed, 0);
    EXPECT_EQ(pushedAway, pushed);
}

TEST(ExplosionPush, LiftsBodiesLevelWithOrSlightlyBelowTheCentre) {
    auto level = engine::explosionPush(100, Vec3(0), 5, 1, Vec3(2, 0, 0));
    auto below = engine::explosionPush(100, Vec3(0), 5, 1, Vec3(2, -0.5f, 0));
    ASSERT_TRUE(level && below);
    EXPECT_GT(level->y, 0.0f);
    EXPECT_GT(below->y, 0.0f);
    auto straightUp = engine::explosionPush(100, Vec3(0), 5, 2, Vec3(0, -2, 0));
    ASSERT_TRUE(straightUp);
    EXPECT_TRUE(near(*straightUp, Vec3(0, 60, 0), 1e-4f));
}

}  // namespace
}  // namespace physicstest
