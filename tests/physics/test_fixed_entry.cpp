// Frozen and static objects entering Bullet's broad phase together through FixedEntry
// leave Bullet as its own one-by-one entry does: the same pairs in the same order, the
// same bound on the next clean-up, and then the same simulation, bit for bit. Cases: no
// partner, one partner over many frozen boxes, several partners over the same boxes,
// many pairs already made, more partners than the list holds, partners entering
// during the run.

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/fixed_entry.h"

namespace {

using engine::physics_detail::FixedEntry;

constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;

// One object to add: a unit-ish box, frozen (kinematic) or dynamic.
struct BodyPlan {
    btVector3 at;
    bool frozen;
};

// A Bullet world that adds objects either as Bullet does or through FixedEntry.
struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    FixedEntry entry{kFixedGroup, kFixedMask};

    World() { world.setGravity(btVector3(0, -9.81f, 0)); }
    ~World() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void add(const BodyPlan& plan, bool throughEntry) {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(plan.at);
        motions.push_back(std::make_unique<btDefaultMotionState>(pose));
        const btScalar mass = plan.frozen ? 0 : 1;
        btVector3 inertia(0, 0, 0);
        if (!plan.frozen) shape.calculateLocalInertia(mass, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), &shape, inertia)));
        btRigidBody& body = *bodies.back();
        if (plan.frozen) {
            body.setCollisionFlags(body.getCollisionFlags() |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        const int group = plan.frozen ? kFixedGroup : kDynamicGroup;
        const int mask = plan.frozen ? kFixedMask : kDynamicMask;
        auto put = [&] { world.addRigidBody(&body, group, mask); };
        if (throughEntry)
            entry.enter(body, group, mask, put);
        else
            put();
    }

    // The pairs in the cache's order, by proxy id.
    std::vector<std::pair<int, int>> pairs() {
        std::vector<std::pair<int, int>> found;
        btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
        for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& p = cache.getOverlappingPairArray()[i];
            found.emplace_back(p.m_pProxy0->m_uniqueId, p.m_pProxy1->m_uniqueId);
        }
        return found;
    }

    // How many pairs the next step's clean-up looks at.
    int cleanupBound() {
        const int n = broadphase.getOverlappingPairCache()->getNumOverlappingPairs();
        return std::min(n, std::max(broadphase.m_newpairs, (n * broadphase.m_cupdates) / 100));
    }

    std::vector<float> poses() {
        std::vector<float> out;
        for (auto& body : bodies) {
            const btTransform& t = body->getWorldTransform();
            for (int i = 0; i < 3; ++i) out.push_back(t.getOrigin()[i]);
            const btQuaternion q = t.getRotation();
            for (int i = 0; i < 4; ++i) out.push_back(q[i]);
        }
        return out;
    }
};

struct EntryCase {
    std::string name;
    std::vector<BodyPlan> before;  // in the world (and stepped) before the run
    std::vector<BodyPlan> run;     // entering together
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// A wall of frozen boxes, touching each other, in the x-y plane at z.
std::vector<BodyPlan> wall(int width, int height, float z = 0) {
    std::vector<BodyPlan> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(
                {btVector3(static_cast<float>(x), static_cast<float>(y) + 0.5f, z), true});
    return out;
}

// Dynamic boxes in a row above the wall's top, each overlapping the boxes below.
std::vector<BodyPlan> dropped(int count, float y, float spacing = 1.0f, float z = 0) {
    std::vector<BodyPlan> out;
    for (int i = 0; i < count; ++i)
        out.push_back({btVector3(0.5f + static_cast<float>(i) * spacing, y, z), false});
    return out;
}

std::vector<BodyPlan> joined(std::vector<BodyPlan> a, const std::vector<BodyPlan>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FixedEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(FixedEntryTest, LeavesBulletAsItsOwnEntryDoes) {
    const EntryCase& c = GetParam();
    World bullet, ours;
    for (World* w : {&bullet, &ours}) {
        for (const BodyPlan& s : c.before) w->add(s, false);
        for (int i = 0; i < 3; ++i) w->world.stepSimulation(1.0f / 60, 0);
    }
    ours.entry.begin(ours.world);
    for (const BodyPlan& s : c.run) {
        bullet.add(s, false);
        ours.add(s, true);
    }
    ours.entry.end();

    EXPECT_EQ(ours.pairs(), bullet.pairs());
    EXPECT_EQ(ours.cleanupBound(), bullet.cleanupBound());
    for (int i = 0; i < 90; ++i) {
        bullet.world.stepSimulation(1.0f / 60, 0);
        ours.world.stepSimulation(1.0f / 60, 0);
    }
    EXPECT_EQ(ours.pairs(), bullet.pairs());
    EXPECT_EQ(ours.poses(), bullet.poses());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedEntryTest,
    ::testing::Values(
        EntryCase{"no_partner", {}, wall(20, 10)},
        EntryCase{"one_partner_over_many_boxes", dropped(1, 10.4f, 1.0f), wall(20, 10)},
        EntryCase{"several_partners_over_the_same_boxes",
                  joined(dropped(3, 10.4f, 0.3f), dropped(3, 10.4f, 0.3f, 0.4f)), wall(20, 10)},
        EntryCase{"many_pairs_made_before",
                  joined(dropped(8, 30.0f, 0.6f),
                         joined(dropped(8, 30.0f, 0.6f, 0.5f), dropped(8, 30.0f, 0.6f, -0.5f))),
                  joined(wall(12, 4), dropped(1, 4.4f))},
        EntryCase{"more_partners_than_the_list_holds", dropped(20, 6.0f, 1.5f), wall(30, 5)},
        EntryCase{"partners_entering_during_the_run",
                  {},
                  joined(joined(wall(10, 4), dropped(2, 4.45f, 0.7f)),
                         joined(wall(10, 4, 1.0f), dropped(2, 4.45f, 0.7f, 1.0f)))}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

}  // namespace
