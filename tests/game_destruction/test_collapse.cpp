// Buildings that collapse: small buildings on a static ground, blasted by real bombs,
// and what comes down after the settle delay: a column, a wall with a window, a
// two-storey box, a table, a cantilever and a floor hanging on a pier (the weak-link
// rule), the points and hits of collapsed parts, a building without collapse. Also the
// support graph's contact test for rotated parts and the bounded work of one blast.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/score_control.h"
#include "game/destruction/support_graph.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"
#include "tests/support/printed_param_name.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game_test::bodyOf;

// Joints between the parts of the fixtures, as in the levels' buildings.
constexpr float kJoint = 0.02f;

class CollapseTest : public game_test::GameFixture {
  protected:
    CollapseTest() {
        score = &object("ScoreControl").addComponent<ScoreControl>();
        score->AllBuild = 1000;
        GameObject& ground = object("Ground");
        ground.transform().setPosition(Vec3(0, -1, 0));
        ground.addComponent<engine::BoxCollider>(Vec3(60, 2, 60));
        root = &object("Building");
    }

    // A frozen scoring part of the building: a box of `size` centred at `centre`.
    GameObject& part(const std::string& name, Vec3 centre, Vec3 size, float mass = 1) {
        GameObject& p = object(name, root);
        p.transform().setPosition(centre);
        p.transform().setLocalScale(size);
        p.addComponent<engine::BoxCollider>();
        p.addComponent<engine::MeshRenderer>(engine::MeshKind::Box, game_test::kBrick);
        auto& body = p.addComponent<engine::Rigidbody>();
        body.setKinematic(true);
        body.setMass(mass);
        p.addComponent<ObjectHit>();
        return p;
    }

    // Builds the graph (as a level does once its building stands) and lets the
    // physics world take the parts in.
    BuildingCollapse& collapseOn() {
        BuildingCollapse& c = root->addComponent<BuildingCollapse>();
        frames(1);
        return c;
    }

    // An armed bomb of radius `radius` going off at `at`, throwing what it frees aside.
    void blast(Vec3 at, float radius) {
        ExplosionCol& b = game_test::bomb(engine, at);
        b.explosionRadius = radius;
        b.explosionForce = 20000;
        b.upwardsModifier = 0;
        b.Explode();
    }

    static bool frozen(GameObject& p) { return bodyOf(p).isKinematic(); }

    ScoreControl* score = nullptr;
    GameObject* root = nullptr;
};

TEST_F(CollapseTest, AColumnWhoseBottomBrickIsBlastedFallsAfterTheSettleDelay) {
    std::vector<GameObject*> bricks;
    for (int i = 0; i < 5; ++i)
        bricks.push_back(
            &part("Brick" + std::to_string(i), Vec3(0, 0.5f + i * (1 + kJoint), 0), Vec3(1)));
    collapseOn();
    blast(Vec3(0.6f, 0.3f, 0), 0.7f);
    ASSERT_FALSE(frozen(*bricks[0]));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(frozen(*bricks[static_cast<std::size_t>(i)])) << i;

    // Nothing falls while the game is stopped: the delay is game time.
    engine.time().setTimeScale(0);
    runRealSeconds(1);
    EXPECT_TRUE(frozen(*bricks[4]));
    engine.time().setTimeScale(1);
    runGameSeconds(BuildingCollapse::kSettleSeconds + 0.05);
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(frozen(*bricks[static_cast<std::size_t>(i)])) << i;

    const float top = bricks[4]->transform().position().y;
    runGameSeconds(2);
    // The column drops onto the ground by the blasted brick's height.
    EXPECT_LT(bricks[4]->transform().position().y, top - 0.8f) << "the top brick fell";
    // Blackening follows the blast: the bricks that only fell keep their look.
    EXPECT_EQ(bricks[4]->getComponent<engine::MeshRenderer>()->material.name, "Brick");
}

TEST_F(CollapseTest, AWallWithAWindowStillStandsAfterABlastBesideIt) {
    // Seven bricks wide, six high, running bond; a window two bricks wide and two high.
    std::vector<GameObject*> kept;
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 7; ++i) {
            const float x = static_cast<float>(i) + (row % 2 == 1 ? 0.5f : 0.0f);
            const bool window = (row == 2 || row == 3) && x >= 2.5f && x <= 4.0f;
            if (window) continue;
            GameObject& b = part("Brick", Vec3(x, 0.25f + row * (0.5f + kJoint), 0),
                                 Vec3(1 - kJoint, 0.5f, 0.3f), 1.4f);
            if (x >= 1.5f) kept.push_back(&b);
        }
    }
    collapseOn();
    // Beside the window: the wall's left end.
    blast(Vec3(-0.8f, 1.5f, 0), 1.2f);
    runGameSeconds(1);
    for (GameObject* b : kept)
        EXPECT_TRUE(frozen(*b)) << b->transform().position().x << ", "
                                << b->transform().position().y;
}

TEST_F(CollapseTest, ATwoStoreyBoxWhoseGroundFloorWallsAreBlastedDropsItsUpperFloor) {
    std::vector<GameObject*> upper;
    for (int storey = 0; storey < 2; ++storey) {
        const float base = storey * (2.2f + kJoint);
        std::vector<GameObject*> walls = {
            &part("WallN", Vec3(0, base + 1, 2), Vec3(4, 2, 0.2f), 4),
            &part("WallS", Vec3(0, base + 1, -2), Vec3(4, 2, 0.2f), 4),
            &part("WallE", Vec3(2, base + 1, 0), Vec3(0.2f, 2, 3.78f), 4),
            &part("WallW", Vec3(-2, base + 1, 0), Vec3(0.2f, 2, 3.78f), 4)};
        GameObject& floor =
            part("Floor", Vec3(0, base + 2.1f + kJoint, 0), Vec3(4.2f, 0.2f, 4.2f), 6);
        if (storey == 1) {
            upper.insert(upper.end(), walls.begin(), walls.end());
        }
        upper.push_back(&floor);
    }
    collapseOn();
    // One bomb outside each ground-floor wall, reaching that wall only.
    for (Vec3 at :
         {Vec3(0, 0.5f, 3.4f), Vec3(0, 0.5f, -3.4f), Vec3(3.4f, 0.5f, 0), Vec3(-3.4f, 0.5f, 0)})
        blast(at, 1.35f);
    for (GameObject* p : upper) ASSERT_TRUE(frozen(*p)) << p->name();
    runGameSeconds(BuildingCollapse::kSettleSeconds + 0.05);
    for (GameObject* p : upper) EXPECT_FALSE(frozen(*p)) << p->name();
}

struct TableCase {
    int legsBlasted;
    bool topFalls;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.legsBlasted << " legs blasted";
}

class TableTest : public CollapseTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableTest, ATableStandsOnAnyLegAndFallsWithoutOne) {
    const TableCase c = GetParam();
    const Vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    for (Vec3 corner : corners) part("Leg", corner + Vec3(0, 0.5f, 0), Vec3(0.2f, 1, 0.2f), 0.5f);
    GameObject& top = part("Top", Vec3(0, 1.05f + kJoint, 0), Vec3(2.4f, 0.1f, 2.4f), 5);
    collapseOn();
    // A bomb low beside each blasted leg, below the top's reach.
    for (int i = 0; i < c.legsBlasted; ++i) {
        const Vec3 corner = corners[i];
        blast(corner * 1.6f + Vec3(0, 0.2f, 0), 0.75f);
    }
    runGameSeconds(0.5);
    EXPECT_EQ(!frozen(top), c.topFalls);
}

INSTANTIATE_TEST_SUITE_P(Legs, TableTest,
                         ::testing::Values(TableCase{1, false}, TableCase{3, false},
                                           TableCase{4, true}),
                         test_support::PrintedParamName());

struct CantileverCase {
    int beamParts;
    float linkCapacity;
    bool beamFalls;
};

void PrintTo(const CantileverCase& c, std::ostream* os) {
    *os << c.beamParts << " beam parts, link capacity " << c.linkCapacity;
}

class CantileverTest : public CollapseTest, public ::testing::WithParamInterface<CantileverCase> {};

// A pier on the ground with a beam reaching out sideways from its top, held only by
// the link to the pier once the prop under its far end is blasted.
TEST_P(CantileverTest, ABeamHangingOnOneLinkBreaksOffWhenHeavierThanTheLinkHolds) {
    const CantileverCase c = GetParam();
    part("Pier", Vec3(0, 1.5f, 0), Vec3(1, 3, 1), 3);
    std::vector<GameObject*> beam;
    for (int i = 0; i < c.beamParts; ++i)
        beam.push_back(&part("Beam", Vec3(1 + kJoint + i * (1 + kJoint), 2.5f, 0), Vec3(1), 1));
    const float end = beam.back()->transform().position().x;
    part("Prop", Vec3(end, 1, 0), Vec3(0.3f, 2 - kJoint, 0.3f), 0.5f);
    BuildingCollapse& collapse = collapseOn();
    collapse.linkCapacity = c.linkCapacity;
    blast(Vec3(end, 0.3f, 0.8f), 0.85f);
    runGameSeconds(0.5);
    for (GameObject* b : beam) EXPECT_EQ(!frozen(*b), c.beamFalls);
}

INSTANTIATE_TEST_SUITE_P(Beams, CantileverTest,
                         ::testing::Values(CantileverCase{3, 12, false},
                                           CantileverCase{20, 12, true},
                                           CantileverCase{20, 0, false}),
                         test_support::PrintedParamName());

class FloorTest : public CollapseTest, public ::testing::WithParamInterface<float> {};

// A floor slab on four walls beside a pier it touches: once its walls are blasted, it
// hangs on the one link to the pier, far too heavy for it (unless the weak-link rule
// is off).
TEST_P(FloorTest, AFloorWithItsWallsGoneFallsThoughItTouchesAPier) {
    part("Pier", Vec3(-2.1f - kJoint, 1.5f, 0), Vec3(1, 3, 1), 10);
    for (Vec3 at : {Vec3(0, 1, 1.4f), Vec3(0, 1, -1.4f)}) part("Wall", at, Vec3(3, 2, 0.2f), 2);
    for (Vec3 at : {Vec3(1.4f, 1, 0), Vec3(-1.4f, 1, 0)}) part("Wall", at, Vec3(0.2f, 2, 2.58f), 2);
    GameObject& floor = part("Floor", Vec3(0, 2.1f + kJoint, 0), Vec3(3.2f, 0.2f, 3.2f), 30);
    collapseOn().linkCapacity = GetParam();
    for (Vec3 at : {Vec3(0, 0.5f, 2.8f), Vec3(0, 0.5f, -2.8f), Vec3(2.8f, 0.5f, 0)})
        blast(at, 1.35f);
    // The west wall, between the floor and the pier, from inside the room.
    blast(Vec3(-0.6f, 0.5f, 0), 0.85f);
    runGameSeconds(0.5);
    EXPECT_EQ(!frozen(floor), GetParam() > 0);
}

INSTANTIATE_TEST_SUITE_P(LinkCapacity, FloorTest,
                         ::testing::Values(BuildingCollapse::kLinkCapacity, 0.0f));

TEST_F(CollapseTest, PartsFreedByACollapseScoreOnceAndCountAsHits) {
    std::vector<GameObject*> bricks;
    for (int i = 0; i < 5; ++i)
        bricks.push_back(
            &part("Brick" + std::to_string(i), Vec3(0, 0.5f + i * (1 + kJoint), 0), Vec3(1)));
    score->AllBuild = 5;
    collapseOn();
    blast(Vec3(0.6f, 0.3f, 0), 0.7f);
    EXPECT_EQ(score->scoreInt, 50);
    runGameSeconds(0.5);
    EXPECT_EQ(score->scoreInt, 250);
    EXPECT_EQ(score->CurrentBuild(), 5) << "the level completes by bringing the column down";
    EXPECT_EQ(engine.prefs().getInt("score"), 250);
    // A later blast over the fallen bricks scores nothing more.
    blast(bricks[2]->transform().position(), 3);
    runGameSeconds(0.5);
    EXPECT_EQ(score->scoreInt, 250);
    EXPECT_EQ(score->CurrentBuild(), 5);
}

TEST_F(CollapseTest, WithoutCollapseEveryPartTheBlastDidNotReachStaysFrozen) {
    std::vector<GameObject*> bricks;
    for (int i = 0; i < 5; ++i)
        bricks.push_back(
            &part("Brick" + std::to_string(i), Vec3(0, 0.5f + i * (1 + kJoint), 0), Vec3(1)));
    frames(1);
    blast(Vec3(0.6f, 0.3f, 0), 0.7f);
    runGameSeconds(3);
    EXPECT_FALSE(frozen(*bricks[0]));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(frozen(*bricks[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(score->scoreInt, 50);
}

TEST_F(CollapseTest, OneBlastLooksOnlyAtThePartsNearWhatItFreed) {
    // A long wall, 200 bricks by 10 rows, blasted at one end.
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 200; ++i)
            part("Brick", Vec3(static_cast<float>(i), 0.25f + row * (0.5f + kJoint), 0),
                 Vec3(1 - kJoint, 0.5f, 0.3f));
    BuildingCollapse& collapse = collapseOn();
    blast(Vec3(-0.8f, 3, 0), 1.2f);
    runGameSeconds(0.5);
    EXPECT_GT(collapse.graph().lastVisited(), 0u);
    EXPECT_LT(collapse.graph().lastVisited(), 100u);
}

// ---- the contact test of the graph

struct ContactCase {
    const char* what;
    SupportBox a;
    SupportBox b;
    bool linked;
};

void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.what;
}

class ContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactTest, PartsAreLinkedWhenTheirBoxesTouchWithinTheTolerance) {
    const ContactCase& c = GetParam();
    SupportGraph graph({c.a, c.b}, {1, 1}, {});
    EXPECT_EQ(graph.linkCount(), c.linked ? 1u : 0u);
}

const engine::Quat kNone(1, 0, 0, 0);
const engine::Quat kTurned45 = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));

INSTANTIATE_TEST_SUITE_P(
    Boxes, ContactTest,
    ::testing::Values(ContactCase{"side by side with a joint",
                                  SupportBox::of(Vec3(0), kNone, Vec3(1)),
                                  SupportBox::of(Vec3(1.02f, 0, 0), kNone, Vec3(1)), true},
                      ContactCase{"a hand's width apart", SupportBox::of(Vec3(0), kNone, Vec3(1)),
                                  SupportBox::of(Vec3(1.1f, 0, 0), kNone, Vec3(1)), false},
                      // The axis-aligned bounds of the two turned cubes overlap; the cubes do not.
                      ContactCase{"two turned cubes corner to corner",
                                  SupportBox::of(Vec3(0), kTurned45, Vec3(1)),
                                  SupportBox::of(Vec3(1.2f, 0, 1.2f), kTurned45, Vec3(1)), false},
                      ContactCase{"two turned cubes face to face",
                                  SupportBox::of(Vec3(0), kTurned45, Vec3(1)),
                                  SupportBox::of(Vec3(0.72f, 0, 0.72f), kTurned45, Vec3(1)), true}),
    test_support::PrintedParamName());

}  // namespace

// ---- few parts or many: the same links

namespace {

// A small cabin placed turned and off the origin, as the sandbox places its houses:
// jointed bricks in four walls, a floor slab under them and two roof planks at a slope.
std::vector<SupportBox> cabin(Vec3 at, float turnDegrees) {
    const engine::Quat turn = glm::angleAxis(glm::radians(turnDegrees), Vec3(0, 1, 0));
    std::vector<SupportBox> parts;
    auto add = [&](Vec3 centre, engine::Quat rotation, Vec3 size) {
        parts.push_back(SupportBox::of(at + turn * centre, turn * rotation, size));
    };
    add(Vec3(0, 0.1f, 0), kNone, Vec3(4.2f, 0.2f, 4.2f));
    for (int side = 0; side < 4; ++side) {
        const engine::Quat wall = glm::angleAxis(glm::radians(90.0f * side), Vec3(0, 1, 0));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                add(wall * Vec3(-1.5f + col * 1.02f, 0.7f + row * 1.02f, 1.9f), wall,
                    Vec3(1, 1, 0.4f));
    }
    const engine::Quat slope = glm::angleAxis(glm::radians(30.0f), Vec3(1, 0, 0));
    add(Vec3(0, 3.9f, -1), slope, Vec3(4.4f, 0.2f, 2.4f));
    add(Vec3(0, 3.9f, 1), glm::inverse(slope), Vec3(4.4f, 0.2f, 2.4f));
    return parts;
}

std::vector<std::pair<int, SupportGraph::LinkKind>> linksOf(const SupportGraph& graph, int part) {
    std::vector<std::pair<int, SupportGraph::LinkKind>> links;
    for (auto* l = graph.linksBegin(part); l != graph.linksEnd(part); ++l)
        links.emplace_back(l->other, l->kind);
    return links;
}

}  // namespace

TEST(SupportGraphSize, AHouseGetsTheSameLinksAloneAsAmongManyParts) {
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f, 33.0f}) {
        const std::vector<SupportBox> house = cabin(Vec3(-47.5f, 0, 12.5f), turn);
        std::vector<SupportBox> many = house;
        // Loose parts far away: the larger graph finds its pairs another way.
        for (int i = 0; i < 100; ++i)
            many.push_back(SupportBox::of(Vec3(500.0f + 3.0f * i, 0, 0), kNone, Vec3(1)));
        const std::vector<SupportBox> ground{
            SupportBox::of(Vec3(-47.5f, -0.5f, 12.5f), kNone, Vec3(50, 1, 50))};
        const SupportGraph alone(house, {}, ground);
        const SupportGraph among(many, {}, ground);
        ASSERT_GT(alone.linkCount(), house.size()) << turn;
        EXPECT_EQ(among.linkCount(), alone.linkCount()) << turn;
        for (int p = 0; p < alone.size(); ++p) {
            EXPECT_EQ(linksOf(among, p), linksOf(alone, p)) << "turn " << turn << " part " << p;
            EXPECT_EQ(among.anchor(p), alone.anchor(p)) << "turn " << turn << " part " << p;
        }
    }
}

// ---- the links and anchors against a pair-by-pair reference

namespace {

// The graph's rules taken one pair at a time with boxSeparation: a link where the
// padded bounds overlap and the boxes come within the tolerance, its kind from the
// touching face (or from one's bounds lying wholly above the other's) and the centres.
struct ReferenceGraph {
    std::vector<std::vector<std::pair<int, SupportGraph::LinkKind>>> links;
    std::vector<bool> anchors;

    ReferenceGraph(const std::vector<SupportBox>& parts,
                   const std::vector<SupportBox>& foundations) {
        using Kind = SupportGraph::LinkKind;
        const float tolerance = SupportGraph::kTouchTolerance;
        const Vec3 pad(tolerance * 0.5f);
        auto overlap = [&](const SupportBox& a, const SupportBox& b) {
            return glm::all(glm::lessThanEqual(a.minCorner() - pad, b.maxCorner() + pad)) &&
                   glm::all(glm::lessThanEqual(b.minCorner() - pad, a.maxCorner() + pad));
        };
        links.resize(parts.size());
        anchors.assign(parts.size(), false);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (const SupportBox& f : foundations)
                if (overlap(parts[i], f) && boxSeparation(parts[i], f) <= tolerance)
                    anchors[i] = true;
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = 0; b < parts.size(); ++b) {
                if (a == b) continue;
                const SupportBox& pa = parts[std::min(a, b)];
                const SupportBox& pb = parts[std::max(a, b)];
                Vec3 normal;
                if (!overlap(pa, pb) || boxSeparation(pa, pb, &normal) > tolerance) continue;
                const float stackGap =
                    std::max((pb.minCorner() - pad).y - (pa.maxCorner() + pad).y,
                             (pa.minCorner() - pad).y - (pb.maxCorner() + pad).y);
                const bool stacked =
                    std::fabs(normal.y) > SupportGraph::kVerticalShare || stackGap >= -tolerance;
                Kind kind = Kind::Side;
                const SupportBox& self = parts[a];
                const SupportBox& other = parts[b];
                if (stacked && self.centre.y != other.centre.y)
                    kind = other.centre.y < self.centre.y ? Kind::CarriedBy : Kind::Carries;
                links[a].emplace_back(static_cast<int>(b), kind);
            }
        }
    }
};

// Jittered bricks on a grid, close enough that most neighbours touch, turned by one of
// `turns` orientations each (every one its own when `turns` is 0).
std::vector<SupportBox> jumble(int count, int turns, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<engine::Quat> kinds;
    for (int k = 0; k < turns; ++k)
        kinds.push_back(
            glm::angleAxis(unit(random) * 6.3f,
                           glm::normalize(Vec3(unit(random) - 0.5f, 1.0f, unit(random) - 0.5f))));
    std::vector<SupportBox> parts;
    for (int i = 0; i < count; ++i) {
        const Vec3 at(static_cast<float>(i % 5) * 1.05f, static_cast<float>(i / 25) * 0.55f,
                      static_cast<float>((i / 5) % 5) * 1.05f);
        const engine::Quat turn =
            turns > 0 ? kinds[static_cast<std::size_t>(random() % static_cast<unsigned>(turns))]
                      : glm::angleAxis(unit(random) * 6.3f, Vec3(0, 1, 0));
        parts.push_back(SupportBox::of(at + Vec3(unit(random), unit(random), unit(random)) * 0.05f,
                                       turn, Vec3(1, 0.5f, 1) + Vec3(unit(random)) * 0.1f));
    }
    return parts;
}

struct LayoutCase {
    const char* what;
    std::vector<SupportBox> parts;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class ReferenceTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReferenceTest, TheGraphHasTheLinksAndAnchorsOfTheBoxTestPairByPair) {
    const std::vector<SupportBox>& parts = GetParam().parts;
    const std::vector<SupportBox> foundations{
        SupportBox::of(Vec3(0, -0.5f, 0), kNone, Vec3(200, 1, 200)),
        SupportBox::of(Vec3(2, 0.3f, 2), kTurned45, Vec3(1.5f, 0.2f, 1.5f))};
    const SupportGraph graph(parts, {}, foundations);
    const ReferenceGraph reference(parts, foundations);
    ASSERT_EQ(graph.size(), static_cast<int>(parts.size()));
    std::size_t links = 0;
    for (int p = 0; p < graph.size(); ++p) {
        EXPECT_EQ(linksOf(graph, p), reference.links[static_cast<std::size_t>(p)]) << "part " << p;
        EXPECT_EQ(graph.anchor(p), reference.anchors[static_cast<std::size_t>(p)]) << "part " << p;
        links += reference.links[static_cast<std::size_t>(p)].size();
    }
    EXPECT_EQ(graph.linkCount() * 2, links);
    EXPECT_GT(links, parts.size());
}

std::vector<SupportBox> cabins(int count) {
    std::vector<SupportBox> parts;
    for (int i = 0; i < count; ++i) {
        const std::vector<SupportBox> one =
            cabin(Vec3(static_cast<float>(i) * 4.1f, 0, 0), static_cast<float>(i * 37));
        parts.insert(parts.end(), one.begin(), one.end());
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReferenceTest,
    ::testing::Values(LayoutCase{"a cabin", cabin(Vec3(0.3f, 0, -0.7f), 0)},
                      LayoutCase{"a turned cabin", cabin(Vec3(-47.5f, 0, 12.5f), 33)},
                      LayoutCase{"cabins side by side", cabins(4)},
                      LayoutCase{"bricks of three orientations", jumble(100, 3, 1)},
                      LayoutCase{"many bricks of five orientations", jumble(300, 5, 2)},
                      LayoutCase{"bricks all turned their own way", jumble(100, 0, 3)},
                      LayoutCase{"many bricks all turned their own way", jumble(200, 0, 4)}),
    test_support::PrintedParamName());

}  // namespace
