// Smooth damp against the closed-form critically damped spring it approximates,
// and its clamps.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/smooth_damp.h"

namespace {

using engine::smoothDamp;
using engine::Vec3;

// The exact critically damped spring towards `target` with omega = 2 / smoothTime.
struct Spring {
    double position, velocity;
};
// With the offset measured from the target, c is chosen so that the derivative at t = 0 equals v0.
// For start 0, velocity 0, target 10 and smoothTime 0.1, omega is 20 and c is -200; at t = 0.1 the
// decay is 0.135, which gives a position of about 5.94 and a velocity of about 54.1.
Spring exactSpring(double x0, double v0, double target, double smoothTime, double t) {
    double omega = 2.0 / smoothTime;
    double offset = x0 - target;
    double c = v0 + omega * offset;
    double decay = std::exp(-omega * t);
    return {target + (offset + c * t) * decay, (v0 - omega * c * t) * decay};
}

TEST(SmoothDamp, FollowsTheCriticallyDampedSpringStepByStep) {
    struct Case {
        double start, velocity, target, smoothTime, dt;
    } cases[] = {
        {0, 0, 10, 0.1, 1.0 / 60},
        {5, -3, -2, 0.3, 1.0 / 60},
        {-1, 4, 1, 0.5, 0.02},
        {100, 0, 0, 1.0, 1.0 / 30},
    };
    for (const Case& c : cases) {
        float x = static_cast<float>(c.start), v = static_cast<float>(c.velocity);
        double t = 0;
        // Tolerances grow with the size of the movement. The second case gives 7 + 3 * 0.3 = 7.9,
        // so its position may be off by about 0.016.
        double scale = std::abs(c.target - c.start) + std::abs(c.velocity) * c.smoothTime;
        for (int i = 0; i < 40; ++i) {
            // The call updates v in place, and both x and v feed the next step, so errors are free
            // to build up.
            x = smoothDamp(x, static_cast<float>(c.target), v, static_cast<float>(c.smoothTime),
                           static_cast<float>(c.dt));
            t += c.dt;
            // The exact value is computed from the start over the whole elapsed time, so
            // accumulated drift shows up instead of being reset at each step.
            Spring exact = exactSpring(c.start, c.velocity, c.target, c.smoothTime, t);
            ASSERT_NEAR(x, exact.position, 2e-3 * scale) << "start " << c.start << " step " << i;
            ASSERT_NEAR(v, exact.velocity, 2e-2 * scale / c.smoothTime)
                << "start " << c.start << " step " << i;
        }
    }
}

TEST(SmoothDamp, VectorFormMatchesTheScalarFormPerAxisWithoutSpeedLimit) {
    Vec3 current(1, -2, 3), target(4, 4, -4), velocity(0.5f, 0, -1);
    float x = 1, y = -2, z = 3, vx = 0.5f, vy = 0, vz = -1;
    for (int i = 0; i < 30; ++i) {
        // No speed limit is passed. A limit on the length of the vector would tie the axes
        // together, and three separate scalar runs could no longer match it.
        current = smoothDamp(current, target, velocity, 0.2f, 1.0f / 60);
        x = smoothDamp(x, 4, vx, 0.2f, 1.0f / 60);
        y = smoothDamp(y, 4, vy, 0.2f, 1.0f / 60);
        z = smoothDamp(z, -4, vz, 0.2f, 1.0f / 60);
    }
    EXPECT_NEAR(current.x, x, 1e-4f);
    EXPECT_NEAR(current.y, y, 1e-4f);
    EXPECT_NEAR(current.z, z, 1e-4f);
}

TEST(SmoothDamp, NeverPassesTheTarget) {
    // Rushing at the target, a plain spring would overshoot; this one stops on it.
    float x = 0, v = 50;
    for (int i = 0; i < 60; ++i) {
        x = smoothDamp(x, 1, v, 0.5f, 1.0f / 60);
        ASSERT_LE(x, 1.0f);
    }
    // The velocity has to be zero as well, or the value would move off the target again in later
    // steps.
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);

    Vec3 p(0), pv(0, 0, 80);
    for (int i = 0; i < 60; ++i) {
        p = smoothDamp(p, Vec3(0, 0, 2), pv, 0.5f, 1.0f / 60);
        ASSERT_LE(p.z, 2.0f);
    }
    EXPECT_EQ(p, Vec3(0, 0, 2));
    EXPECT_EQ(pv, Vec3(0));
}

TEST(SmoothDamp, MaximumSpeedLimitsHowFastItMoves) {
    float x = 0, v = 0;
    const float maxSpeed = 2, dt = 1.0f / 60;
    for (int i = 0; i < 120; ++i) {
        float before = x;
        x = smoothDamp(x, 1000, v, 0.3f, maxSpeed, dt);
        // Speed is measured from the distance really covered, not from v; the factor 1.001 leaves
        // room for rounding.
        ASSERT_LE((x - before) / dt, maxSpeed * 1.001f) << i;
    }
    // Two seconds at the limit cover at most 4, so 3 allows for the time spent speeding up.
    EXPECT_GT(x, 3.0f);  // moving at about the limit

    Vec3 p(0), pv(0);
    for (int i = 0; i < 120; ++i) {
        Vec3 before = p;
        // The target lies on a diagonal, so limiting each axis separately would let the length
        // reach about 2.83 and fail.
        p = smoothDamp(p, Vec3(100, 100, 0), pv, 0.3f, maxSpeed, dt);
        ASSERT_LE(glm::length(p - before) / dt, maxSpeed * 1.001f) << i;
    }
}

// Dividing a zero movement by a zero time step would give NaN, and NaN fails these equality
// checks.
TEST(SmoothDamp, ZeroDeltaTimeChangesNothingAndMakesNoNaN) {
    float v = 1.5f;
    EXPECT_FLOAT_EQ(smoothDamp(3.0f, 3.0f, v, 0.1f, 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(v, 1.5f);
    Vec3 pv(1, 2, 3);
    EXPECT_EQ(smoothDamp(Vec3(1), Vec3(1), pv, 0.1f, 0.0f), Vec3(1));
    EXPECT_EQ(pv, Vec3(1, 2, 3));
    // At the target already, with time passing: it stays there.
    Vec3 still(0);
    EXPECT_EQ(smoothDamp(Vec3(2), Vec3(2), still, 0.1f, 1.0f / 60), Vec3(2));
    EXPECT_FALSE(std::isnan(still.x));
}

}  // namespace
