// Bodies whose memory is handed out again: a world reuses the state of destroyed
// bodies for new ones, and an engine torn down with bodies still waiting to leave
// Bullet's world frees them safely (the sanitizer build checks the memory).

#include <btBulletDynamicsCommon.h>

#include "physics_fixture.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, BodiesBuiltWhereDestroyedOnesWereFallAndRestLikeTheOthers) {
    ground();
    std::vector<GameObject*> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(&box("First", Vec3(static_cast<float>(i) * 2, 3, 0)));
    seconds(0.1);
    // Every other box goes; as many new ones take their place, in memory too.
    for (int i = 0; i < 20; i += 2) engine.destroy(*first[static_cast<std::size_t>(i)]);
    engine.step();
    std::vector<GameObject*> second;
    for (int i = 0; i < 10; ++i)
        second.push_back(&box("Second", Vec3(static_cast<float>(i) * 4, 6, 3)));
    seconds(3);
    for (int i = 1; i < 20; i += 2)
        EXPECT_TRUE(near(first[static_cast<std::size_t>(i)]->transform().position(),
                         Vec3(static_cast<float>(i) * 2, 0.5f, 0), 0.05f))
            << "first box " << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(near(second[static_cast<std::size_t>(i)]->transform().position(),
                         Vec3(static_cast<float>(i) * 4, 0.5f, 3), 0.05f))
            << "second box " << i;
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 1 + 10 + 10);
}

TEST(BodyMemory, AnEngineTornDownWithBodiesWaitingToLeaveTheWorldFreesThem) {
    for (bool stepAfterDestroy : {false, true}) {
        SCOPED_TRACE(stepAfterDestroy ? "destroyed, then one frame" : "destroyed, no frame");
        auto engine = std::make_unique<engine::Engine>(quietOptions());
        GameObject& building = engine->createObject("Building");
        for (int i = 0; i < 30; ++i) {
            GameObject& part = engine->createObject("Part", &building);
            part.transform().setPosition(Vec3(static_cast<float>(i), 0.5f, 0));
            part.addComponent<engine::BoxCollider>();
            part.addComponent<engine::Rigidbody>().setKinematic(i % 3 == 0);
        }
        engine->step();
        engine->destroy(building);
        if (stepAfterDestroy) engine->step();
        engine.reset();
    }
}

}  // namespace
}  // namespace physicstest
