// Bad values are refused with an error line naming the object, and leave the body
// or the query as they were; nothing crashes and no NaN reaches the simulation.

#include <functional>
#include <limits>

#include "engine/physics/character_controller.h"
#include "engine/render/camera_ray.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

// NaN makes every ordered comparison false, so a check such as "mass <= 0" alone would let it
// through. That is why it is tried beside the negative and zero values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Looks for a substring. Callers pass the object's name with its quotes, so the rest of the
// message may change freely.
bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// One bad component is enough to fail, and infinities count as bad just like NaN.
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(PhysicsTest, BadBodyValuesAreRefusedAndLeaveTheBodyAsItWas) {
    ground(0);
    GameObject& crate = box("Crate", Vec3(0, 3, 0), Vec3(1), 2);
    auto& body = bodyOf(crate);
    // Lets the crate fall for 18 frames, so it has a velocity of its own that a wrongly accepted
    // call could disturb.
    seconds(0.3);
    struct Case {
        const char* label;
        std::function<void()> call;
    } cases[] = {
        {"zero mass", [&] { body.setMass(0); }},
        {"negative mass", [&] { body.setMass(-1); }},
        {"NaN mass", [&] { body.setMass(kNaN); }},
        {"NaN position", [&] { body.setPosition(Vec3(kNaN, 0, 0)); }},
        {"infinite position", [&] { body.movePosition(Vec3(0, kInf, 0)); }},
        {"NaN rotation", [&] { body.setRotation(engine::Quat(kNaN, 0, 0, 0)); }},
        {"zero rotation", [&] { body.setRotation(engine::Quat(0, 0, 0, 0)); }},
        {"NaN velocity", [&] { body.setVelocity(Vec3(0, kNaN, 0)); }},
        {"NaN force", [&] { body.addForce(Vec3(kNaN), engine::ForceMode::Impulse); }},
        {"negative explosion radius", [&] { body.addExplosionForce(100, Vec3(0), -1, 0); }},
        {"NaN explosion centre", [&] { body.addExplosionForce(100, Vec3(kNaN), 5, 0); }},
        {"NaN explosion force", [&] { body.addExplosionForce(kNaN, Vec3(0), 5, 0); }},
        {"damping above one", [&] { body.setLinearDamping(2); }},
    };
    // No frame runs inside this loop, so position and velocity can be compared exactly: only the
    // call itself could have changed them. The cases share one body, and each takes its own
    // snapshot first.
    for (const Case& c : cases) {
        Vec3 position = body.position();
        Vec3 velocity = body.velocity();
        // Taken just before the call, so that only lines written by this case are counted.
        std::size_t since = engine.log().counter();
        c.call();
        auto errors = errorsSince(since);
        // Exactly one line: a silent refusal fails, and so does reporting the same value twice.
        EXPECT_EQ(errors.size(), 1u) << c.label;
        EXPECT_TRUE(anyContains(errors, "'Crate'")) << c.label;
        EXPECT_EQ(body.position(), position) << c.label;
        EXPECT_EQ(body.velocity(), velocity) << c.label;
        EXPECT_FLOAT_EQ(body.mass(), 2.0f) << c.label;
    }
    // Runs the simulation on, since a bad value kept inside the body might show only once it
    // moves. A cube with edge 1 on ground at height 0 comes to rest with its centre at 0.5.
    seconds(2);
    EXPECT_TRUE(finite(crate.transform().position()));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

// The colliders are created without arguments and sit on objects without a body, so the values
// checked at the end are the defaults, which each refused setter must leave alone.
TEST_F(PhysicsTest, BadShapeValuesAreRefused) {
    GameObject& thing = engine.createObject("Thing");
    auto& cube = thing.addComponent<engine::BoxCollider>();
    auto& ball = engine.createObject("Ball").addComponent<engine::SphereCollider>();
    auto& pill = engine.createObject("Pill").addComponent<engine::CapsuleCollider>();
    struct Case {
        const char* label;
        const char* object;
        std::function<void()> call;
    } cases[] = {
        {"negative box edge", "'Thing'", [&] { cube.setSize(Vec3(1, -1, 1)); }},
        {"NaN box edge", "'Thing'", [&] { cube.setSize(Vec3(kNaN, 1, 1)); }},
        {"NaN centre", "'Thing'", [&] { cube.setCenter(Vec3(0, kNaN, 0)); }},
        {"negative sphere radius", "'Ball'", [&] { ball.setRadius(-0.5f); }},
        {"zero capsule radius", "'Pill'", [&] { pill.setRadius(0); }},
        {"NaN capsule height", "'Pill'", [&] { pill.setHeight(kNaN); }},
    };
    for (const Case& c : cases) {
        std::size_t since = engine.log().counter();
        c.call();
        auto errors = errorsSince(since);
        EXPECT_EQ(errors.size(), 1u) << c.label;
        EXPECT_TRUE(anyContains(errors, c.object)) << c.label;
    }
    // Checked once after all the cases, because no setter call in the table should have taken
    // effect.
    EXPECT_EQ(cube.size(), Vec3(1));
    EXPECT_EQ(cube.center(), Vec3(0));
    EXPECT_FLOAT_EQ(ball.radius(), 0.5f);
    EXPECT_FLOAT_EQ(pill.radius(), 0.5f);
    EXPECT_FLOAT_EQ(pill.height(), 2.0f);
}

// Except for the camera case, the queries are aimed at or around a static box at z 5, or spoil
// just the part under test, so an empty answer comes from the refusal and not from a bad aim.
TEST_F(PhysicsTest, BadQueriesLogAnErrorAndFindNothing) {
    box("Target", Vec3(0, 0, 5), Vec3(1), 0);
    struct Case {
        const char* label;
        std::function<bool()> query;  // true when something was found
    } cases[] = {
        {"zero direction", [&] { return physics.raycast(Vec3(0), Vec3(0)).has_value(); }},
        {"NaN direction", [&] { return physics.raycast(Vec3(0), Vec3(0, 0, kNaN)).has_value(); }},
        {"NaN origin", [&] { return physics.raycast(Vec3(kNaN), Vec3(0, 0, 1)).has_value(); }},
        {"negative length",
         [&] { return physics.raycast(Vec3(0), Vec3(0, 0, 1), -1).has_value(); }},
        {"negative radius", [&] { return !physics.overlapSphere(Vec3(0, 0, 5), -1).empty(); }},
        {"NaN radius", [&] { return !physics.overlapSphere(Vec3(0, 0, 5), kNaN).empty(); }},
        {"NaN centre", [&] { return !physics.overlapSphere(Vec3(kNaN), 10).empty(); }},
        {"no main camera",
         [&] { return engine::raycastFromMainCamera(engine, engine::Vec2(10, 10)).has_value(); }},
    };
    // Finding nothing is not enough, since a plain miss looks the same to the caller. The error
    // line is what tells a refused query from a miss.
    for (const Case& c : cases) {
        std::size_t since = engine.log().counter();
        EXPECT_FALSE(c.query()) << c.label;
        EXPECT_EQ(errorsSince(since).size(), 1u) << c.label;
    }
    // The same queries with good values do find the target.
    EXPECT_TRUE(physics.raycast(Vec3(0), Vec3(0, 0, 1)));
    // A radius of 0 is valid, unlike -1: the point at the box's centre lies inside it and finds
    // it. No frame has run since the box was created, so queries must see it straight away.
    EXPECT_EQ(physics.overlapSphere(Vec3(0, 0, 5), 0).size(), 1u);
}

TEST_F(PhysicsTest, ObjectsPlacedAtNaNStayOutOfTheWorldUntilPlacedProperly) {
    ground(0);
    std::size_t since = engine.log().counter();
    GameObject& lost = box("Lost", Vec3(kNaN, 1, 0));
    GameObject& wall = box("Wall", Vec3(0, kInf, 0), Vec3(1), 0);
    GameObject& crate = box("Crate", Vec3(3, 0.5f, 0));
    seconds(0.5);
    auto errors = errorsSince(since);
    EXPECT_TRUE(anyContains(errors, "'Lost'"));
    EXPECT_TRUE(anyContains(errors, "'Wall'"));
    EXPECT_TRUE(finite(crate.transform().position()));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    (void)wall;

    // A proper position is all it takes to bring the object into the simulation. It then falls
    // from 3 and settles at 0.5 like any other unit box.
    bodyOf(lost).setPosition(Vec3(0, 3, 0));
    seconds(1.5);
    EXPECT_NEAR(lost.transform().position().y, 0.5f, 0.03f);
}

// No frame runs here, so the position compared is the one move() itself left behind.
TEST_F(PhysicsTest, CharacterRefusesANaNMove) {
    ground(0);
    GameObject& w = engine.createObject("Walker");
    w.transform().setPosition(Vec3(0, 1.01f, 0));
    auto& controller = w.addComponent<engine::CharacterController>();
    std::size_t since = engine.log().counter();
    controller.move(Vec3(kNaN, 0, 0));
    EXPECT_TRUE(anyContains(errorsSince(since), "'Walker'"));
    EXPECT_TRUE(near(w.transform().position(), Vec3(0, 1.01f, 0), 1e-6f));
}

}  // namespace
}  // namespace physicstest
