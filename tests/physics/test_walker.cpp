// The first-person walker: gravity, steps, moving platforms, and nothing pushing it.

#include "engine/input/keys.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/first_person_walker.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

using engine::CharacterController;

// Moves its kinematic body along a path in game time: x = speed * t, y = base +
// amplitude * sin(t * rate).
class Platform : public engine::Cloneable<Platform> {
  public:
    Vec3 base{0};
    float speed = 0;
    float amplitude = 0;
    float rate = 2;
    // The position depends on the time alone, so no error adds up from frame to frame. With base
    // (0, 2, 0), speed 1, amplitude 1 and rate 2.5, t = 0.628 gives about (0.63, 3, 0).
    Vec3 positionAt(double t) const {
        return base + Vec3(speed * static_cast<float>(t),
                           amplitude * static_cast<float>(std::sin(t * rate)), 0);
    }

  protected:
    void update() override {
        // The lookup is dereferenced unchecked, so the object that carries this component must
        // also have a Rigidbody.
        gameObject().getComponent<engine::Rigidbody>()->movePosition(
            positionAt(engine().time().time));
    }
};

class WalkerTest : public PhysicsTest {
  protected:
    // A 2 m tall, 0.5 m radius walker whose feet are at `feet`, facing +z.
    GameObject& walker(Vec3 feet) {
        GameObject& w = engine.createObject("Player");
        // The object's position is the middle of the capsule, 1 m above the feet. The extra 0.02
        // starts it slightly clear of the floor, so feetOf reads 0.02 above `feet` until it
        // settles.
        w.transform().setPosition(feet + Vec3(0, 1.02f, 0));
        w.addComponent<CharacterController>();
        w.addComponent<engine::FirstPersonWalker>();
        return w;
    }
    static float feetOf(GameObject& w) { return w.transform().position().y - 1.0f; }
    CharacterController& controllerOf(GameObject& w) {
        return *w.getComponent<CharacterController>();
    }
};

TEST_F(WalkerTest, FallsUnderGravityAndStandsOnTheGround) {
    ground(0);
    GameObject& w = walker(Vec3(0, 3, 0));
    // Still in mid-air: the feet began at 3.02 and must have dropped by more than 0.32.
    seconds(0.3);
    EXPECT_FALSE(controllerOf(w).isGrounded());
    EXPECT_LT(feetOf(w), 2.7f);
    seconds(1.5);
    EXPECT_TRUE(controllerOf(w).isGrounded());
    EXPECT_NEAR(feetOf(w), 0.0f, 0.03f);
    // A further second shows that the walker rests there and neither sinks nor creeps upwards.
    seconds(1);
    EXPECT_NEAR(feetOf(w), 0.0f, 0.03f);
}

TEST_F(WalkerTest, WalksForwardAlongItsFacingWithTheVerticalAxis) {
    ground(0);
    GameObject& w = walker(Vec3(0));
    w.transform().setEulerAngles(Vec3(0, 90, 0));  // facing +x
    seconds(0.2);
    // The key counts as held until it is set to false, so it is down for the whole two seconds.
    engine.input().setKey(engine::Key::W, true);
    seconds(2);
    engine.input().setKey(engine::Key::W, false);
    Vec3 p = w.transform().position();
    // At full speed the walk would cover 10 m; the lower bound leaves room for the axis to build
    // up.
    EXPECT_GT(p.x, 7.0f);  // 5 m/s once the axis is up
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_NEAR(feetOf(w), 0.0f, 0.03f);
}

TEST_F(WalkerTest, ClimbsAStepAsHighAsItsStepOffsetButNotAHigherOne) {
    ground(0);
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.3f, true}, {0.2f, true}, {0.45f, false}};
    float x = 0;
    for (const Case& c : cases) {
        // A ledge from z = 2 on, `height` high.
        GameObject& ledge = box("Ledge", Vec3(x, c.height / 2, 6), Vec3(4, c.height, 8), 0);
        GameObject& w = walker(Vec3(x, 0, 0));
        seconds(0.2);
        engine.input().setKey(engine::Key::W, true);
        seconds(2);
        engine.input().setKey(engine::Key::W, false);
        seconds(0.2);
        if (c.climbs) {
            // Being past z = 4 means the walker is well onto the ledge and not balancing on its
            // edge.
            EXPECT_GT(w.transform().position().z, 4.0f) << c.height;
            EXPECT_NEAR(feetOf(w), c.height, 0.03f) << c.height;
            EXPECT_TRUE(controllerOf(w).isGrounded()) << c.height;
        } else {
            // The capsule's radius of 0.5 stops its centre at about z = 1.5 in front of the face;
            // 1.6 adds a small margin.
            EXPECT_LT(w.transform().position().z, 1.6f) << c.height;
            EXPECT_NEAR(feetOf(w), 0.0f, 0.03f) << c.height;
        }
        engine.destroy(ledge);
        engine.destroy(w);
        engine.step();
        // Each case gets its own lane. The ledges are 4 m wide, so 10 m apart they cannot touch
        // one another.
        x += 10;
    }
}

TEST_F(WalkerTest, RidesAPlatformThatMovesSidewaysUpAndDownWithoutFallingThrough) {
    GameObject& deck = box("Platform", Vec3(0, 2, 0), Vec3(4, 0.5f, 4), 1, true);
    auto& path = deck.addComponent<Platform>();
    // The base has to equal the box's own position, because at t = 0 the path gives exactly the
    // base; any other value would make the deck jump under the walker.
    path.base = Vec3(0, 2, 0);
    path.speed = 1.0f;
    path.amplitude = 1.0f;
    path.rate = 2.5f;
    // The deck is 0.5 thick around y = 2, so its top and the walker's feet are at 2.25.
    GameObject& w = walker(Vec3(0, 2.25f, 0));
    // Both start far outside any plausible gap, so the first frame replaces them.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 6 * 60; ++i) {
        engine.step();
        // Checked after each step rather than only at the end, so a brief sinking in or lifting
        // off is caught too.
        float gap = feetOf(w) - (deck.transform().position().y + 0.25f);
        lowest = std::min(lowest, gap);
        highest = std::max(highest, gap);
    }
    EXPECT_GT(lowest, -0.05f);  // never sank into it
    EXPECT_LT(highest, 0.1f);   // never left it
    EXPECT_TRUE(controllerOf(w).isGrounded());
    EXPECT_EQ(controllerOf(w).ground(), &deck);
    // No key is pressed, so any sideways movement of the walker has to come from the deck.
    EXPECT_NEAR(w.transform().position().x, deck.transform().position().x, 0.1f);
    EXPECT_GT(deck.transform().position().x, 5.0f);
}

TEST_F(WalkerTest, BodiesAndBlastsDoNotPushIt) {
    ground(0);
    GameObject& w = walker(Vec3(0));
    // Lets the walker settle first, since it is placed slightly above the ground and the
    // comparison at the end allows only 0.02.
    seconds(0.5);
    Vec3 standing = w.transform().position();
    // A box thrown at it.
    GameObject& crate = box("Crate", Vec3(-3, 1, 0));
    bodyOf(crate).setVelocity(Vec3(12, 0, 0));
    // A blast beside it, done the way the game does it: bodies found by overlap.
    const Vec3 bomb(1, 0.5f, 0);
    // The crate has about 2 m to go between the two surfaces, which takes roughly 0.17 s at 12
    // m/s, so it meets the walker before the blast goes off.
    seconds(0.3);
    bool sawWalker = false;
    for (engine::Collider* c : physics.overlapSphere(bomb, 5)) {
        if (&c->gameObject() == &w) sawWalker = true;
        // Objects without a Rigidbody of their own are passed over. That the walker was in range
        // at all is recorded separately above.
        if (auto* body = c->gameObject().getComponent<engine::Rigidbody>())
            body->addExplosionForce(5000, bomb, 5, 1);
    }
    EXPECT_TRUE(sawWalker);
    seconds(1);
    EXPECT_TRUE(near(w.transform().position(), standing, 0.02f));
    // The crate must still be on the side it came from, so it did not pass through the walker.
    EXPECT_LT(crate.transform().position().x, standing.x);
}

TEST_F(WalkerTest, AKinematicBodyHeldInsideItDoesNotLiftIt) {
    // A carried bomb brought down to the player's feet, frame after frame.
    ground(0);
    GameObject& w = walker(Vec3(0));
    GameObject& bomb = engine.createObject("Bomb");
    bomb.addComponent<engine::SphereCollider>(0.3f);
    auto& body = bomb.addComponent<engine::Rigidbody>();
    body.setKinematic(true);
    seconds(0.3);
    for (int i = 0; i < 120; ++i) {
        // The bomb's place is taken from the walker's current position in each frame, so even a
        // tiny lift would raise the bomb too and add up over 120 frames. At 0.2 to the side and
        // 0.8 below the middle, it overlaps the capsule.
        body.setPosition(w.transform().position() + Vec3(0.2f, -0.8f, 0));
        engine.step();
    }
    EXPECT_NEAR(feetOf(w), 0.0f, 0.03f);
    EXPECT_NEAR(w.transform().position().x, 0.0f, 0.03f);
}

TEST_F(WalkerTest, MovingTheObjectByHandTeleportsIt) {
    ground(0);
    GameObject& w = walker(Vec3(0));
    seconds(0.3);
    w.transform().setPosition(Vec3(20, 1.5f, 20));
    seconds(1);
    // The walker keeps the new x and z but drops from 1.5 to standing height, so gravity carries
    // on from the new place.
    EXPECT_TRUE(near(w.transform().position(), Vec3(20, 1.01f, 20), 0.03f));
    // The capsule moved along: a ray finds it there.
    auto hit = physics.raycast(Vec3(20, 1, 10), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &w);
}

}  // namespace
}  // namespace physicstest
