// WorldPoses gives exactly the floats Transform gives (position, rotation, scale and a
// transformed point), bit for bit, for transforms under rotated and scaled parents,
// for siblings one after another, for a switch to another parent and back, for a
// transform without a parent, and when closed; and, closed, after the parent or an
// ancestor above it was moved, turned, scaled or re-parented between two calls.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/physics/world_poses.h"
#include "physics_fixture.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;
using engine::physics_detail::WorldPoses;

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class WorldPosesTest : public physicstest::PhysicsTest {
  protected:
    Transform& make(const char* name, Transform* parent, Vec3 position, Vec3 degrees, Vec3 scale) {
        engine::GameObject& o =
            engine.createObject(name, parent != nullptr ? &parent->gameObject() : nullptr);
        Transform& t = o.transform();
        t.setLocalPosition(position);
        t.setLocalRotation(engine::quatFromEulerDegrees(degrees));
        t.setLocalScale(scale);
        return t;
    }

    void expectSame(WorldPoses& poses, const Transform& t) {
        const Vec3 point(0.3f, -1.7f, 2.9f);
        EXPECT_TRUE(sameBits(poses.position(t), t.position())) << t.gameObject().name();
        EXPECT_TRUE(sameBits(poses.rotation(t), t.rotation())) << t.gameObject().name();
        EXPECT_TRUE(sameBits(poses.lossyScale(t), t.lossyScale())) << t.gameObject().name();
        EXPECT_TRUE(sameBits(poses.transformPoint(t, point), t.transformPoint(point)))
            << t.gameObject().name();
    }
};

TEST_F(WorldPosesTest, GivesTransformsOwnFloatsOpenAndClosed) {
    Transform& town = make("Town", nullptr, {13.1f, 0.2f, -7.7f}, {0, 33, 0}, {1, 1, 1});
    Transform& house = make("House", &town, {-4.4f, 0.1f, 9.3f}, {3, 71, -2}, {1.5f, 0.7f, 2});
    Transform& wing = make("Wing", &house, {1.1f, 2.2f, -0.3f}, {0, -17, 11}, {0.9f, 1.1f, 1});
    std::vector<Transform*> parts;
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i);
        parts.push_back(&make("Part", i % 2 == 0 ? &house : &wing, {0.37f * f, -0.21f, f},
                              {7 * f, 13 * f, -5 * f}, {1 + 0.1f * f, 0.8f, 1.3f}));
    }
    WorldPoses poses;
    for (bool open : {true, false}) {
        if (open) poses.open();
        // Siblings in a row, a switch of parent and back, the parents themselves and
        // a transform without a parent.
        for (Transform* part : parts) expectSame(poses, *part);
        for (Transform* part : parts) expectSame(poses, *part);
        for (Transform* t : {&wing, &house, &town, parts[0], &wing}) expectSame(poses, *t);
        poses.close();
    }
}

TEST_F(WorldPosesTest, ClosedSeesEveryChangeAboveTheParent) {
    Transform& town = make("Town", nullptr, {13.1f, 0.2f, -7.7f}, {0, 33, 0}, {1, 1, 1});
    Transform& house = make("House", &town, {-4.4f, 0.1f, 9.3f}, {3, 71, -2}, {1.5f, 0.7f, 2});
    Transform& other = make("Other", nullptr, {2, 3, 4}, {10, 0, 0}, {1, 2, 1});
    Transform& part = make("Part", &house, {0.37f, -0.21f, 1}, {7, 13, -5}, {1.1f, 0.8f, 1.3f});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"parent moved",
         [&] {
             house.setLocalPosition({-4.4f, 0.5f, 9.3f});
         }},
        {"parent turned",
         [&] {
             house.setLocalEulerAngles({3, 72, -2});
         }},
        {"parent scaled",
         [&] {
             house.setLocalScale({1.5f, 0.9f, 2});
         }},
        {"ancestor moved",
         [&] {
             town.setLocalPosition({13.1f, 0.2f, -8.7f});
         }},
        {"ancestor turned",
         [&] {
             town.setLocalEulerAngles({0, 34, 0});
         }},
        {"ancestor scaled",
         [&] {
             town.setLocalScale({2, 1, 1});
         }},
        {"a zero turned negative",
         [&] {
             house.setLocalPosition({-4.4f, -0.0f, 9.3f});
         }},
        {"parent re-parented", [&] { house.setParent(&other, false); }},
        {"parent made top-level", [&] { house.setParent(nullptr, false); }},
        {"parent re-parented back", [&] { house.setParent(&town, false); }},
    };
    WorldPoses poses;
    expectSame(poses, part);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        expectSame(poses, part);
        expectSame(poses, part);
    }
}

}  // namespace
