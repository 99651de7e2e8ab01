// Objects that leave the world together (a building destroyed, a scene unloaded) are
// taken out of Bullet's world in one batch; what stays behaves as if they had left
// one by one.

#include <btBulletDynamicsCommon.h>

#include <set>

#include "physics_fixture.h"

namespace physicstest {
namespace {

// Every broad-phase pair joins two objects that are still in the Bullet world.
::testing::AssertionResult pairsOnlyJoinObjectsInTheWorld(btDiscreteDynamicsWorld& world) {
    std::set<const void*> inWorld;
    for (int i = 0; i < world.getNumCollisionObjects(); ++i)
        inWorld.insert(world.getCollisionObjectArray()[i]);
    btOverlappingPairCache& pairs = *world.getBroadphase()->getOverlappingPairCache();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = pairs.getOverlappingPairArray()[i];
        if (inWorld.count(pair.m_pProxy0->m_clientObject) == 0 ||
            inWorld.count(pair.m_pProxy1->m_clientObject) == 0)
            return ::testing::AssertionFailure() << "pair " << i << " names a removed object";
    }
    return ::testing::AssertionSuccess();
}

// Answers a ray query from its onDisable hook, as game code may.
class RayOnDisable : public engine::Cloneable<RayOnDisable> {
  public:
    std::shared_ptr<int> hits = std::make_shared<int>(-1);

  protected:
    void onDisable() override {
        auto hit =
            engine().system<engine::PhysicsWorld>().raycast(Vec3(0, 0.5f, -10), Vec3(0, 0, 1));
        *hits = hit ? 1 : 0;
    }
};

TEST_F(PhysicsTest, APileDestroyedTogetherLeavesTheRestTouchingAsBefore) {
    ground(0);
    GameObject& pile = engine.createObject("Pile");
    std::vector<GameObject*> kept;
    for (int i = 0; i < 40; ++i) {
        // Two interleaved columns of boxes resting on each other, half of them in the pile.
        const Vec3 at(static_cast<float>(i % 4) * 1.01f, 0.5f + static_cast<float>(i / 4), 0);
        if (i % 2 == 0) {
            GameObject& part = engine.createObject("Part", &pile);
            part.transform().setPosition(at);
            part.addComponent<engine::BoxCollider>();
            part.addComponent<engine::Rigidbody>().setKinematic(i % 4 == 0);
        } else {
            kept.push_back(&box("Kept", at));
        }
    }
    seconds(0.5);
    const int before = physics.bulletWorld().getNumCollisionObjects();
    engine.destroy(pile);
    engine.step();
    btDiscreteDynamicsWorld& world = physics.bulletWorld();
    EXPECT_EQ(world.getNumCollisionObjects(), before - 20);
    EXPECT_EQ(world.getNonStaticRigidBodies().size(), 20) << "only the kept boxes are simulated";
    EXPECT_TRUE(pairsOnlyJoinObjectsInTheWorld(world));
    // The kept boxes fall into the gaps and come to rest on the ground or each other.
    seconds(3);
    for (GameObject* k : kept) {
        EXPECT_LT(k->transform().position().y, 10.6f);
        EXPECT_GT(k->transform().position().y, 0.45f) << "nothing falls through the ground";
    }
    EXPECT_TRUE(physics.overlapSphere(Vec3(0, 5, 0), 20).size() >= 21u);
}

TEST_F(PhysicsTest, AQueryDuringADestroySweepNoLongerSeesWhatWasDestroyedBeforeIt) {
    GameObject& wall = box("Wall", Vec3(0, 0.5f, 0), Vec3(4, 1, 1), 1, true);
    GameObject& watcher = engine.createObject("Watcher");
    auto hits = watcher.addComponent<RayOnDisable>().hits;
    EXPECT_TRUE(physics.raycast(Vec3(0, 0.5f, -10), Vec3(0, 0, 1)));
    engine.destroy(wall);
    engine.destroy(watcher);  // after the wall: its hook runs once the wall has left
    engine.step();
    EXPECT_EQ(*hits, 0);
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 0);
}

TEST_F(PhysicsTest, ABodyTakenOutAndPutBackInOneFrameKeepsSimulating) {
    ground(0);
    GameObject& b = box("Box", Vec3(0, 3, 0));
    GameObject& other = box("Other", Vec3(3, 3, 0));
    frames(1);
    b.setActive(false);
    other.setActive(false);
    b.setActive(true);
    physics.flush();
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 2) << "ground and box";
    seconds(2);
    EXPECT_TRUE(near(b.transform().position(), Vec3(0, 0.5f, 0), 0.03f));
    EXPECT_TRUE(near(other.transform().position(), Vec3(3, 3, 0), 1e-4f)) << "still away";
    EXPECT_TRUE(pairsOnlyJoinObjectsInTheWorld(physics.bulletWorld()));
}

TEST_F(PhysicsTest, UnloadingASceneTakesEveryObjectOutOfTheWorld) {
    engine.scenes().add("Heap", [](engine::Engine& e) {
        GameObject& g = e.createObject("Ground");
        g.transform().setPosition(Vec3(0, -0.5f, 0));
        g.addComponent<engine::BoxCollider>(Vec3(50, 1, 50));
        for (int i = 0; i < 60; ++i) {
            GameObject& part = e.createObject("Part");
            part.transform().setPosition(
                Vec3(static_cast<float>(i % 5) * 0.9f, 0.5f + static_cast<float>(i / 5), 0));
            part.addComponent<engine::BoxCollider>();
            part.addComponent<engine::Rigidbody>();
        }
    });
    engine.scenes().add("Nothing", [](engine::Engine&) {});
    engine.scenes().loadScene("Heap");
    seconds(1);
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 61);
    engine.scenes().loadScene("Nothing");
    engine.step();
    EXPECT_EQ(physics.bulletWorld().getNumCollisionObjects(), 0);
    EXPECT_EQ(physics.bulletWorld().getNonStaticRigidBodies().size(), 0);
    EXPECT_EQ(
        physics.bulletWorld().getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs(),
        0);
}

}  // namespace
}  // namespace physicstest
