// Ray casts (masks, "Ignore Raycast", nearest hit, screen rays) and sphere overlaps.

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/camera_ray.h"
#include "engine/scene/layers.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

namespace layers = engine::layers;

// The boxes stand behind one another on a single line, so the mask and the maximum distance alone
// decide which of them a ray from the origin reports.
class RaycastTest : public PhysicsTest {
  protected:
    // Along +z from the origin: an "Ignore Raycast" box at z = 3, a Default box at
    // z = 5 and a box on layer 9 at z = 10 (1 m boxes: faces 0.5 m before centres).
    void SetUp() override {
        box("Ignored", Vec3(0, 0, 3), Vec3(1), 0).setLayer(layers::kIgnoreRaycast);
        box("Near", Vec3(0, 0, 5), Vec3(1), 0);
        box("Far", Vec3(0, 0, 10), Vec3(1), 0).setLayer(9);
    }
};

// Expected distances are the box centre less half its size, such as 5 - 0.5 = 4.5 for "Near". The
// limits 4.4 and 4.6 lie on either side of that face, so they check that the maximum distance is
// measured to the surface and not to the centre.
TEST_F(RaycastTest, ReportsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        const char* label;
        std::uint32_t mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"default mask skips Ignore Raycast", layers::kDefaultRaycastMask,
         engine::kUnlimitedDistance, "Near", 4.5f},
        {"all layers", layers::kAllLayers, engine::kUnlimitedDistance, "Ignored", 2.5f},
        {"only layer 9", layers::mask(9), engine::kUnlimitedDistance, "Far", 9.5f},
        {"Ignore Raycast named explicitly", layers::mask(layers::kIgnoreRaycast), 100, "Ignored",
         2.5f},
        {"too short", layers::kDefaultRaycastMask, 4.4f, nullptr, 0},
        {"just long enough", layers::kDefaultRaycastMask, 4.6f, "Near", 4.5f},
        {"empty mask", 0, engine::kUnlimitedDistance, nullptr, 0},
    };
    for (const Case& c : cases) {
        auto hit = physics.raycast(Vec3(0), Vec3(0, 0, 1), c.maxDistance, c.mask);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit) << c.label;
            continue;
        }
        // The assertion leaves the test on a miss, so the lines below never read an empty result.
        ASSERT_TRUE(hit) << c.label;
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected) << c.label;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.label;
        // The ray starts at the origin and runs along +z, so the z of the hit point equals the
        // distance.
        EXPECT_TRUE(near(hit->point, Vec3(0, 0, c.distance), 1e-3f)) << c.label;
        EXPECT_TRUE(near(hit->normal, Vec3(0, 0, -1), 1e-3f)) << c.label;
    }
}

TEST_F(RaycastTest, IgnoresTheColliderItStartsInsideAndNormalisesTheDirection) {
    // The start is the centre of "Near" and the direction has length 7. From z = 5 to the face of
    // "Far" at 9.5 is 4.5 m; a distance counted in units of the raw direction would come out as
    // about 0.64.
    auto hit = physics.raycast(Vec3(0, 0, 5), Vec3(0, 0, 7));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Far");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, SeesCollidersAddedThisFrameAndForgetsDestroyedOnes) {
    // The new box covers z = 1 to 2, in front of all the others. No step is run before the ray, so
    // the query itself has to take notice of colliders that were just added.
    GameObject& late = box("Late", Vec3(0, 0, 1.5f), Vec3(1), 0);
    auto hit = physics.raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &late);

    engine.destroy(late);
    // Destruction is followed by a step before the next ray, unlike the deactivation further down,
    // which has to count without one.
    engine.step();
    hit = physics.raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Near");

    engine.find("Near")->setActive(false);
    hit = physics.raycast(Vec3(0), Vec3(0, 0, 1), engine::kUnlimitedDistance, layers::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Ignored");
}

TEST_F(PhysicsTest, RayJudgesEachColliderOfABodyByItsOwnLayer) {
    GameObject& root = engine.createObject("Body");
    root.transform().setPosition(Vec3(0, 0, 5));
    root.addComponent<engine::Rigidbody>().setKinematic(true);
    GameObject& shield = engine.createObject("Shield", &root);
    // In the world the shield is at z = 3 and the core at z = 5. Both belong to the root's single
    // body, so judging the body by one layer would either hide the core or report the shield.
    shield.transform().setLocalPosition(Vec3(0, 0, -2));
    shield.addComponent<engine::BoxCollider>();
    shield.setLayer(layers::kIgnoreRaycast);
    GameObject& core = engine.createObject("Core", &root);
    core.addComponent<engine::BoxCollider>();

    auto hit = physics.raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &core);
    // The collider that was hit is on a child, while the body reported with it is the one on the
    // root.
    EXPECT_EQ(hit->rigidbody(), root.getComponent<engine::Rigidbody>());
    hit = physics.raycast(Vec3(0), Vec3(0, 0, 1), 100, layers::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &shield);
}

TEST_F(PhysicsTest, RayFromTheMainCameraThroughTheScreenCentreHitsWhatItLooksAt) {
    box("Target", Vec3(0, 2, 10), Vec3(1), 0);
    GameObject& eye = engine.createObject("Main Camera");
    // The ray helper is given only the engine and a screen position, so the tag is what marks this
    // camera as the main one.
    eye.setTag(std::string(engine::Camera::kMainCameraTag));
    eye.transform().setPosition(Vec3(0, 2, 0));
    eye.addComponent<engine::Camera>();
    // Dividing by 2.0f keeps the half pixel when a screen dimension is odd.
    engine::Vec2 centre(engine.screen().width / 2.0f, engine.screen().height / 2.0f);
    auto hit = engine::raycastFromMainCamera(engine, centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Target");
    // The target's near face is at 10 - 0.5 = 9.5. The tolerance is wider than for the plain rays,
    // since this ray is worked out from a screen position.
    EXPECT_TRUE(near(hit->point, Vec3(0, 2, 9.5f), 1e-2f));
    // The top-left corner looks up and to the left, past the target.
    EXPECT_FALSE(engine::raycastFromMainCamera(engine, engine::Vec2(0, 0)));
}

TEST_F(PhysicsTest, OverlapSphereReturnsExactlyTheShapesItTouchesInCreationOrder) {
    // Around a sphere of radius 1 at the origin. Every candidate's bounding box
    // overlaps the sphere's; only the shapes decide.
    box("BoxTouching", Vec3(1.2f, 1.2f, 0), Vec3(1), 1, true);  // corner 0.99 away
    // The nearest corner is at (0.8, 0.8), and 0.8 * sqrt(2) = 1.13 is beyond the radius, although
    // each axis on its own is within it.
    box("BoxCornerOut", Vec3(1.3f, 1.3f, 0), Vec3(1), 0);       // corner 1.13 away
    GameObject& ball = engine.createObject("SphereTouching");
    // The ball's surface starts at 1.45 - 0.5 = 0.95, just inside the radius of 1.
    ball.transform().setPosition(Vec3(0, 0, 1.45f));
    ball.addComponent<engine::SphereCollider>(0.5f);
    GameObject& ballOut = engine.createObject("SphereOut");
    // The surface is 1.556 - 0.5 = 1.056 away, just outside.
    ballOut.transform().setPosition(Vec3(1.1f, 0, 1.1f));  // 1.556 away, radius 0.5
    ballOut.addComponent<engine::SphereCollider>(0.5f);
    GameObject& pill = engine.createObject("CapsuleTouching");
    // The capsule stands upright beside the sphere, so its closest point is 1.4 - 0.5 = 0.9 away.
    pill.transform().setPosition(Vec3(-1.4f, 0, 0));
    pill.addComponent<engine::CapsuleCollider>(0.5f, 3.0f, engine::CapsuleAxis::Y);
    GameObject& pillOut = engine.createObject("CapsuleOut");
    pillOut.transform().setPosition(Vec3(-1.2f, -1.2f, 0));
    pillOut.addComponent<engine::CapsuleCollider>(0.4f, 2.0f,
                                                  engine::CapsuleAxis::Z);  // 1.70 - 0.4
    // Overlaps differ from default rays here: a trigger on the "Ignore Raycast" layer is still
    // expected in the result.
    GameObject& trigger = box("TriggerInside", Vec3(0), Vec3(0.5f), 0);
    trigger.getComponent<engine::BoxCollider>()->setTrigger(true);
    trigger.setLayer(layers::kIgnoreRaycast);
    box("FarAway", Vec3(10, 0, 0), Vec3(1), 1);

    std::vector<std::string> names;
    for (engine::Collider* c : physics.overlapSphere(Vec3(0), 1.0f))
        names.push_back(c->gameObject().name());
    // Vectors compare element by element, so this checks the order as well as the set of names.
    // Creating the objects in another order would change the expected list.
    EXPECT_EQ(names, (std::vector<std::string>{"BoxTouching", "SphereTouching", "CapsuleTouching",
                                               "TriggerInside"}));
}

TEST_F(PhysicsTest, OverlapSphereFindsEachColliderOfACompoundBody) {
    GameObject& root = engine.createObject("Body");
    root.transform().setPosition(Vec3(0, 5, 0));
    root.addComponent<engine::Rigidbody>().setKinematic(true);
    // The parts are centred at x = 0, 2 and 4, with gaps of 1 m between them.
    for (int i = 0; i < 3; ++i) {
        GameObject& part = engine.createObject("Part" + std::to_string(i), &root);
        part.transform().setLocalPosition(Vec3(static_cast<float>(i) * 2.0f, 0, 0));
        part.addComponent<engine::BoxCollider>();
    }
    std::vector<std::string> names;
    // The sphere spans x = 0.4 to 1.6. It reaches 0.1 into "Part0", which ends at 0.5, and 0.1
    // into "Part1", which starts at 1.5; "Part2" starts at 3.5. Both hits are separate entries
    // although they share one body.
    for (engine::Collider* c : physics.overlapSphere(Vec3(1, 5, 0), 0.6f)) {
        names.push_back(c->gameObject().name());
        EXPECT_EQ(c->attachedRigidbody(), root.getComponent<engine::Rigidbody>());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Part0", "Part1"}));
}

}  // namespace
}  // namespace physicstest
