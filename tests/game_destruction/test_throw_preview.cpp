// The throw preview against the real physics: the marker is where the let-go bomb
// first touches something (straight and gravity bodies, a wall and the ground), the
// meter's value is the speed the bomb leaves with, and the armed colour shows exactly
// when an armed bomb will set off.

#include <ostream>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/destruction/raycast_controller.h"
#include "game/destruction/throw_preview.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using engine::MouseButton;
using engine::Vec2;
using engine::Vec3;
using game_test::bodyOf;
using game_test::GameFixture;

// Remembers the first contact of its object.
class FirstContact : public engine::Cloneable<FirstContact> {
  public:
    bool touched = false;
    Vec3 point{0};
    float speed = 0;

  protected:
    void onCollisionEnter(const engine::Collision& collision) override {
        // A bomb may hit the wall and then drop to the ground. Without this return the later
        // contact would overwrite the one the marker is compared with.
        if (touched) return;
        touched = true;
        point = collision.point;
        speed = collision.relativeSpeed;
    }
};

// The eye looks along +z from a height of 2 m, over a ground whose top is y = 0, at a wall 10 m
// away. A test calls carry(), reads the preview while the bomb is held, and then calls letGo().
class ThrowPreviewTest : public GameFixture {
  protected:
    ThrowPreviewTest() {
        engine::GameObject& ground = object("Ground");
        // The box is 1 m thick, so its centre at -0.5 puts the top face at y = 0.
        ground.transform().setPosition(Vec3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(Vec3(200, 1, 200));
        engine::GameObject& wall = object("Wall");
        wall.transform().setPosition(Vec3(0, 5, 10.5f));
        wall.addComponent<engine::BoxCollider>(Vec3(40, 10, 1));  // its face at z = 10

        eye = &object("Eye");
        eye->setTag(std::string(engine::Camera::kMainCameraTag));
        eye->addComponent<engine::Camera>();
        eye->transform().setPosition(Vec3(0, 2, 0));
        engine::GameObject& player = object("Player");
        grab = &player.addComponent<RaycastController>();
        grab->rayOrigin = *eye;
        preview = &player.addComponent<ThrowPreview>();
        preview->grab = *grab;
    }

    // A bomb as the shop makes it (damping 0.05, the given gravity), 3 m along the
    // view, picked up; then `pixels` of sideways mouse movement while carrying.
    ExplosionCol& carry(float pitchDown, bool gravity, float pixels, bool armed = false) {
        eye->transform().setEulerAngles(Vec3(pitchDown, 0, 0));
        // 3 m to the bomb's near surface plus its radius of 0.25 gives 3.25 m to its centre.
        const Vec3 at = eye->transform().position() + eye->transform().forward() * 3.25f;
        ExplosionCol& b = game_test::bomb(engine, at, armed);
        b.gameObject().addComponent<FirstContact>();
        engine::Rigidbody& body = bodyOf(b.gameObject());
        // Until it is picked up the bomb must hang in front of the eye. A free body with gravity
        // would already fall during the frame below.
        body.setKinematic(true);
        body.setUseGravity(gravity);
        body.setLinearDamping(0.05f);
        frames(1);
        // Both buttons are down for the frame of the pickup. The right one is then released, while
        // the left stays down and holds the bomb until letGo().
        mouse(MouseButton::Right, true);
        mouse(MouseButton::Left, true);
        frames(1);
        mouse(MouseButton::Right, false);
        frames(5);  // the spring settles
        // The movement comes last, right before the bomb is handed back, so the test reads the
        // preview for exactly this swing: 60 pixels stand for 6 m/s.
        engine.input().addMouseDelta(Vec2(pixels, 0));
        frames(1);
        return b;
    }

    // The release takes effect in the frame stepped here, so the bomb is already flying when this
    // returns.
    void letGo() {
        mouse(MouseButton::Left, false);
        frames(1);
    }
    void mouse(MouseButton button, bool down) { engine.input().setMouseButton(button, down); }

    engine::GameObject* eye = nullptr;
    RaycastController* grab = nullptr;
    ThrowPreview* preview = nullptr;
};

struct Case {
    // GoogleTest finds this function by argument lookup and prints the case's name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
    const char* name;
    float pitchDown;  // degrees
    bool gravity;
    float pixels;  // sideways mouse movement while carrying: 100 px give 10 m/s
};

class MarkerTest : public ThrowPreviewTest, public ::testing::WithParamInterface<Case> {};

// The prediction is copied before the release, because the preview hides as soon as nothing is
// carried. The real flight is then compared with that copy.
TEST_P(MarkerTest, TheMarkerIsWhereTheBombFirstTouches) {
    const Case c = GetParam();
    ExplosionCol& b = carry(c.pitchDown, c.gravity, c.pixels);
    ASSERT_TRUE(preview->Shown());
    ASSERT_TRUE(preview->MarkerShown());
    const Vec3 marker = preview->MarkerPosition();
    // For a short path no dots are demanded, since there may be no room for them between bomb and
    // marker.
    if (glm::length(marker - preview->Path().points.front()) > 2.0f) {
        EXPECT_GT(preview->DotsShown(), 0) << "a dotted line leads to the marker";
    }
    letGo();
    auto* contact = b.gameObject().getComponent<FirstContact>();
    // Long enough for each flight. The straight throw at 6 m/s, for example, has about 6.5 m to go
    // and needs little more than a second.
    runGameSeconds(4);
    ASSERT_TRUE(contact->touched);
    // The bomb's surface (radius 0.25) touches where its centre's path meets.
    EXPECT_LT(glm::length(contact->point - marker), 0.4f)
        << "marker " << marker.x << " " << marker.y << " " << marker.z << ", contact "
        << contact->point.x << " " << contact->point.y << " " << contact->point.z;
    EXPECT_FALSE(preview->Shown()) << "nothing carried: nothing shown";
    EXPECT_FALSE(preview->MarkerShown());
}

// The speeds choose the surface. With the usual 9.81 gravity, 150 pixels (15 m/s) reach the wall
// after about 0.43 s and 0.9 m of fall, still above the ground. At 40 pixels (4 m/s) the bomb
// lands after about 0.6 s, well before the wall. Five pixels are too little for a throw.
INSTANTIATE_TEST_SUITE_P(Bodies, MarkerTest,
                         ::testing::Values(Case{"StraightIntoTheWall", 0, false, 60},
                                           Case{"StraightOntoTheGround", 25, false, 60},
                                           Case{"ArcIntoTheWall", 0, true, 150},
                                           Case{"ArcOntoTheGround", 0, true, 40},
                                           Case{"DropOntoTheGround", 0, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// 80 pixels give 8 m/s. The full scale must not be below the bomb's threshold, or the threshold
// mark would lie off the meter.
TEST_F(ThrowPreviewTest, TheMeterShowsTheSpeedTheBombLeavesWithAndItsThreshold) {
    ExplosionCol& b = carry(0, false, 80);
    EXPECT_NEAR(preview->MeterValue(), 8.0f, 0.01f);
    EXPECT_EQ(preview->MeterThreshold(), b.forceThreshold);
    EXPECT_GE(preview->MeterFullScale(), b.forceThreshold);
    const float shown = preview->MeterValue();
    letGo();
    // The speed is read one frame after the release, so the tolerance leaves room for the little
    // that damping takes in that time.
    EXPECT_NEAR(glm::length(bodyOf(b.gameObject()).velocity()), shown, 0.05f);
}

// Five pixels would be 0.5 m/s by the usual scale, but so weak a swing counts as a drop and the
// meter reads exactly 0.
TEST_F(ThrowPreviewTest, ADropShowsNoSpeed) {
    carry(0, false, 5);
    EXPECT_EQ(preview->MeterValue(), 0.0f);
    EXPECT_FALSE(preview->MarkerArmed());
}

struct Strength {
    friend void PrintTo(const Strength& s, std::ostream* out) { *out << s.name; }
    const char* name;
    float pixels;
    bool explodes;
};

class StrengthTest : public ThrowPreviewTest, public ::testing::WithParamInterface<Strength> {};

// One flag checks both the forecast and the outcome, so the armed colour and the real explosion
// cannot drift apart. The cases lie on either side of the threshold, at 6 and 15 m/s.
TEST_P(StrengthTest, BelowTheMarkTheArmedBombBouncesOffAboveItExplodes) {
    const Strength s = GetParam();
    ExplosionCol& b = carry(0, false, s.pixels, true);
    EXPECT_EQ(preview->MarkerArmed(), s.explodes);
    // The explosion may destroy the object during the three seconds. A Ref can be tested for that
    // afterwards, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> bomb(b.gameObject());
    letGo();
    runGameSeconds(3);
    EXPECT_EQ(!bomb || bomb->isDestroying(), s.explodes);
}

INSTANTIATE_TEST_SUITE_P(AroundTheThreshold, StrengthTest,
                         ::testing::Values(Strength{"Slow", 60, false},
                                           Strength{"Hard", 150, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The swing equals the "Hard" case above, which explodes when armed. Speed alone must therefore
// not switch the colour.
TEST_F(ThrowPreviewTest, AnUnarmedBombNeverShowsTheArmedColour) {
    carry(0, false, 150, false);
    EXPECT_GT(preview->MeterValue(), 10.0f);
    EXPECT_FALSE(preview->MarkerArmed());
}

}  // namespace
