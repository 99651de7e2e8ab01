// Many broad-phase proxies moved into the dynamic set at once leave the broad phase as
// Bullet's own one-by-one moves leave it: the same pairs, every proxy in the tree and
// stage list its stage names, sound trees; under nine tenths of the fixed set moving,
// the very same trees.

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/dynamic_set_move.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

using engine::physics_detail::moveToDynamicSet;
using engine::physics_detail::ProxyMove;

// A broad phase over a row of `count` unit cells, with a box of half size 0.45 in each
// (no two touch), all settled into the fixed set.
struct Broadphase {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    std::vector<btBroadphaseProxy*> proxies;

    explicit Broadphase(int count) {
        broadphase.m_deferedcollide = true;
        for (int i = 0; i < count; ++i) {
            btVector3 centre = cell(i);
            proxies.push_back(broadphase.createProxy(
                centre - btVector3(0.45f, 0.45f, 0.45f), centre + btVector3(0.45f, 0.45f, 0.45f),
                BOX_SHAPE_PROXYTYPE, nullptr, btBroadphaseProxy::DefaultFilter,
                btBroadphaseProxy::AllFilter, &dispatcher));
        }
        for (int i = 0; i < 3; ++i) broadphase.calculateOverlappingPairs(&dispatcher);
    }
    ~Broadphase() {
        for (btBroadphaseProxy* proxy : proxies) broadphase.destroyProxy(proxy, &dispatcher);
    }
    Broadphase(const Broadphase&) = delete;
    Broadphase& operator=(const Broadphase&) = delete;

    // A 10 x 10 grid of floors stacked upwards.
    static btVector3 cell(int i) {
        return btVector3(static_cast<float>(i % 10), static_cast<float>(i / 100),
                         static_cast<float>((i / 10) % 10));
    }

    // Proxy i grows to half size 0.55, so it overlaps its neighbours' boxes.
    ProxyMove grown(int i) const {
        ProxyMove move;
        move.proxy = proxies[static_cast<std::size_t>(i)];
        move.low = cell(i) - btVector3(0.55f, 0.55f, 0.55f);
        move.high = cell(i) + btVector3(0.55f, 0.55f, 0.55f);
        return move;
    }

    std::set<std::pair<int, int>> pairs() {
        std::set<std::pair<int, int>> found;
        btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
        for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
            int a = pair.m_pProxy0->m_uniqueId;
            int b = pair.m_pProxy1->m_uniqueId;
            found.insert({std::min(a, b), std::max(a, b)});
        }
        return found;
    }
};

btDbvtProxy* proxyOf(const btDbvtNode* leaf) {
    return static_cast<btDbvtProxy*>(leaf->data);
}

// The tree as text, leaves by proxy id: the same text is the same tree.
void writeShape(const btDbvtNode* node, std::string& out) {
    if (node == nullptr) {
        out += '-';
    } else if (node->isleaf()) {
        out += std::to_string(proxyOf(node)->m_uniqueId);
    } else {
        out += '(';
        writeShape(node->childs[0], out);
        out += ' ';
        writeShape(node->childs[1], out);
        out += ')';
    }
}

std::string shape(const btDbvtNode* node) {
    std::string out;
    writeShape(node, out);
    return out;
}

// Parent links, inner boxes holding their children's, leaf boxes matching their
// proxies' and each leaf's proxy in the set and stage the tree stands for.
::testing::AssertionResult soundTree(const btDbvt& tree, bool fixedSet) {
    int leaves = 0;
    std::vector<const btDbvtNode*> open;
    if (tree.m_root != nullptr) {
        if (tree.m_root->parent != nullptr)
            return ::testing::AssertionFailure() << "the root has a parent";
        open.push_back(tree.m_root);
    }
    while (!open.empty()) {
        const btDbvtNode* node = open.back();
        open.pop_back();
        if (node->isleaf()) {
            ++leaves;
            const btDbvtProxy* proxy = proxyOf(node);
            if (proxy->leaf != node)
                return ::testing::AssertionFailure()
                       << "proxy " << proxy->m_uniqueId << " names another leaf";
            if ((proxy->stage == btDbvtBroadphase::STAGECOUNT) != fixedSet)
                return ::testing::AssertionFailure()
                       << "proxy " << proxy->m_uniqueId << " of stage " << proxy->stage
                       << " is in the " << (fixedSet ? "fixed" : "dynamic") << " tree";
            const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
            if (NotEqual(box, node->volume))
                return ::testing::AssertionFailure()
                       << "proxy " << proxy->m_uniqueId << "'s leaf box is not its box";
            continue;
        }
        for (const btDbvtNode* child : node->childs) {
            if (child->parent != node)
                return ::testing::AssertionFailure() << "a child names another parent";
            if (!node->volume.Contain(child->volume))
                return ::testing::AssertionFailure() << "an inner box misses a child's";
            open.push_back(child);
        }
    }
    if (leaves != tree.m_leaves)
        return ::testing::AssertionFailure()
               << tree.m_leaves << " leaves counted by the tree, " << leaves << " in it";
    return ::testing::AssertionSuccess();
}

// Each stage list holds exactly the proxies of its stage.
::testing::AssertionResult soundStageLists(const Broadphase& world) {
    std::size_t listed = 0;
    for (int stage = 0; stage <= btDbvtBroadphase::STAGECOUNT; ++stage) {
        const btDbvtProxy* previous = nullptr;
        for (const btDbvtProxy* p = world.broadphase.m_stageRoots[stage]; p != nullptr;
             p = p->links[1]) {
            if (p->stage != stage)
                return ::testing::AssertionFailure() << "proxy " << p->m_uniqueId << " of stage "
                                                     << p->stage << " listed in " << stage;
            if (p->links[0] != previous)
                return ::testing::AssertionFailure() << "a broken backward link";
            previous = p;
            ++listed;
        }
    }
    if (listed != world.proxies.size())
        return ::testing::AssertionFailure()
               << listed << " proxies listed of " << world.proxies.size();
    return ::testing::AssertionSuccess();
}

struct MoveCase {
    const char* name;
    int proxies;
    std::vector<int> movedBefore;  // moved one by one beforehand: dynamic when the batch comes
    int first;                     // the batch: proxies first .. first + count - 1
    int count;
    bool sameTrees;  // under nine tenths of the fixed set: Bullet's very trees
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class DynamicSetMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(DynamicSetMove, LeavesTheBroadphaseAsMovingOneByOneDoes) {
    const MoveCase& c = GetParam();
    Broadphase bullet(c.proxies);
    Broadphase batched(c.proxies);
    for (Broadphase* world : {&bullet, &batched}) {
        for (int i : c.movedBefore) {
            ProxyMove m = world->grown(i);
            world->broadphase.setAabbForceUpdate(m.proxy, m.low, m.high, &world->dispatcher);
        }
        world->broadphase.calculateOverlappingPairs(&world->dispatcher);
    }
    ASSERT_EQ(bullet.pairs(), batched.pairs());

    std::vector<ProxyMove> moves;
    for (int i = c.first; i < c.first + c.count; ++i) {
        ProxyMove m = bullet.grown(i);
        bullet.broadphase.setAabbForceUpdate(m.proxy, m.low, m.high, &bullet.dispatcher);
        moves.push_back(batched.grown(i));
    }
    moveToDynamicSet(batched.broadphase, moves, &batched.dispatcher);

    for (Broadphase* world : {&bullet, &batched}) {
        EXPECT_TRUE(soundTree(world->broadphase.m_sets[btDbvtBroadphase::FIXED_SET], true));
        EXPECT_TRUE(soundTree(world->broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET], false));
        EXPECT_TRUE(soundStageLists(*world));
    }
    if (c.sameTrees) {
        for (int set : {0, 1}) {
            EXPECT_EQ(shape(bullet.broadphase.m_sets[set].m_root),
                      shape(batched.broadphase.m_sets[set].m_root))
                << "set " << set;
        }
    }
    // The pairs found next, and over the following updates (the sets trading proxies
    // back as they stop moving), are the same.
    for (int round = 0; round < 4; ++round) {
        bullet.broadphase.calculateOverlappingPairs(&bullet.dispatcher);
        batched.broadphase.calculateOverlappingPairs(&batched.dispatcher);
        EXPECT_EQ(bullet.pairs(), batched.pairs()) << "round " << round;
        EXPECT_TRUE(soundTree(batched.broadphase.m_sets[0], false)) << "round " << round;
        EXPECT_TRUE(soundTree(batched.broadphase.m_sets[1], true)) << "round " << round;
    }
    if (c.count + static_cast<int>(c.movedBefore.size()) > 1) {
        EXPECT_FALSE(batched.pairs().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, DynamicSetMove,
    ::testing::Values(
        MoveCase{"AFewOfMany", 300, {}, 40, 25, true},
        MoveCase{"MostButUnderNineTenths", 200, {}, 0, 179, true},
        MoveCase{"UnderNineTenthsWithDynamicOnesAmongThem", 200, {150, 160}, 0, 178, true},
        MoveCase{"NineTenths", 200, {}, 10, 180, false},
        MoveCase{"AllOfThem", 300, {}, 0, 300, false},
        MoveCase{"NearlyAllWithSomeAlreadyDynamic", 300, {5, 6, 250, 299}, 0, 280, false},
        MoveCase{"AllButTheDynamicOnes", 120, {0, 1, 2, 3, 4, 5, 6, 7}, 8, 112, false},
        MoveCase{"OneOfTwo", 2, {}, 0, 1, true}, MoveCase{"OneOfOne", 1, {}, 0, 1, true},
        MoveCase{"None", 50, {3, 4}, 0, 0, true}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// In a scene: columns of frozen boxes floating above the ground, some of them freed in
// one frame, as a blast frees parts. The freed boxes fall and land stacked on the
// ground and on each other (every pair they need was found); the rest stay put.
struct ColumnCase {
    const char* name;
    int columns;
    int freed;  // the first `freed` columns
};

void PrintTo(const ColumnCase& c, std::ostream* out) {
    *out << c.name;
}

class FreedColumns : public PhysicsTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(FreedColumns, LandStackedOnTheGroundAndOnEachOther) {
    const ColumnCase& c = GetParam();
    constexpr int kHeight = 8;
    ground(0);
    std::vector<std::vector<GameObject*>> columns(static_cast<std::size_t>(c.columns));
    for (int x = 0; x < c.columns; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const Vec3 at(3.0f * static_cast<float>(x), 2.5f + static_cast<float>(y), 0);
            columns[static_cast<std::size_t>(x)].push_back(&box("Part", at, Vec3(0.9f), 1, true));
        }
    }
    seconds(1);  // all settled into the broad phase's fixed set
    for (int x = 0; x < c.freed; ++x) {
        for (GameObject* part : columns[static_cast<std::size_t>(x)])
            bodyOf(*part).setKinematic(false);
    }
    seconds(3);
    for (int x = 0; x < c.columns; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const Vec3 at = columns[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                                ->transform()
                                .position();
            const float expected =
                x < c.freed ? 0.45f + 0.9f * static_cast<float>(y) : 2.5f + static_cast<float>(y);
            EXPECT_NEAR(at.y, expected, 0.1f) << "column " << x << ", box " << y;
            // A landing stack sways a little but stays over its column.
            EXPECT_NEAR(at.x, 3.0f * static_cast<float>(x), 0.4f) << "column " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blasts, FreedColumns,
                         ::testing::Values(ColumnCase{"EveryFrozenPartAtOnce", 2, 2},
                                           ColumnCase{"OneColumnOfThree", 3, 1}),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace physicstest
