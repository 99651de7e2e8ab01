// The lighting model's maths (the formulas the shaders use) and how a material's
// surface is handed to them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/lighting_model.h"
#include "engine/render/material.h"

namespace {

using engine::Color;

TEST(ColorSpace, SrgbAndLinearFollowTheStandardCurvesBothWays) {
    struct Case {
        float srgb, linear;
    };
    // Reference values of the sRGB transfer function, including both sides of the
    // point where its straight segment meets the curve.
    const Case cases[] = {{0.0f, 0.0f},       {0.04045f, 0.0031308f}, {0.02f, 0.0015480f},
                          {0.5f, 0.2140411f}, {0.735357f, 0.5f},      {1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::srgbToLinear(c.srgb), c.linear, 2e-5f) << c.srgb;
        EXPECT_NEAR(engine::linearToSrgb(c.linear), c.srgb, 2e-5f) << c.linear;
    }
    for (int i = 0; i <= 100; ++i) {
        float v = static_cast<float>(i) / 100.0f;
        EXPECT_NEAR(engine::linearToSrgb(engine::srgbToLinear(v)), v, 1e-5f);
    }
    // Out of range values are clamped, and a colour keeps its alpha.
    EXPECT_EQ(engine::srgbToLinear(-0.5f), 0.0f);
    EXPECT_EQ(engine::srgbToLinear(1.5f), 1.0f);
    Color c = engine::srgbToLinear(Color{0.5f, 1.0f, 0.0f, 0.25f});
    EXPECT_NEAR(c.r, 0.2140411f, 1e-5f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 0.25f);
}

TEST(HemisphereAmbient, SkyFromAboveGroundFromBelowTheirMeanOnAWall) {
    const Color sky{0.2f, 0.4f, 0.8f, 1}, ground{0.3f, 0.2f, 0.1f, 1};
    struct Case {
        float normalY;
        Color expected;
    };
    const Case cases[] = {{1.0f, sky},
                          {-1.0f, ground},
                          {0.0f, Color{0.25f, 0.3f, 0.45f, 1}},
                          {0.5f, Color{0.225f, 0.35f, 0.625f, 1}},
                          {3.0f, sky},  // not a unit normal: clamped, never beyond the sky
                          {-3.0f, ground}};
    for (const Case& c : cases) {
        Color got = engine::hemisphereAmbient(c.normalY, sky, ground);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.normalY;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.normalY;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.normalY;
    }
}

TEST(Fog, NoneNearAllFarEasingInBetween) {
    struct Case {
        float distance, start, end, expected;
    };
    const Case cases[] = {
        {0, 40, 320, 0},   {40, 40, 320, 0},   {180, 40, 320, 0.5f},
        {320, 40, 320, 1}, {5000, 40, 320, 1}, {110, 40, 320, 0.15625f},  // t = 1/4
        {100, 50, 50, 0},  {100, 80, 20, 0},  // end not beyond start: fog is off
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::fogAmount(c.distance, c.start, c.end), c.expected, 1e-6f)
            << c.distance << " in " << c.start << ".." << c.end;
    }
    // It only ever thickens with distance.
    float last = 0;
    for (float d = 0; d < 400; d += 1.5f) {
        float f = engine::fogAmount(d, 40, 320);
        EXPECT_GE(f, last);
        last = f;
    }
}

TEST(Multisampling, TheLargestPowerOfTwoTheRequestAndTheDeviceAllow) {
    struct Case {
        int requested, maxSupported, expected;
    };
    const Case cases[] = {{0, 8, 1}, {1, 8, 1},  {2, 8, 2}, {3, 8, 2}, {4, 8, 4},  {6, 8, 4},
                          {8, 8, 8}, {16, 8, 8}, {8, 4, 4}, {4, 0, 1}, {-2, 8, 1}, {4, 6, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::multisampleCount(c.requested, c.maxSupported), c.expected)
            << c.requested << " of " << c.maxSupported;
    }
}

TEST(Material, ThePatternAndItsVariationReachTheShaderAsOneNumber) {
    using engine::MaterialPattern;
    struct Case {
        MaterialPattern pattern;
        float variation, expected;
    };
    const Case cases[] = {
        {MaterialPattern::Plain, 0.0f, 0.0f}, {MaterialPattern::Brick, 0.22f, 1.22f},
        {MaterialPattern::Glass, 0.0f, 4.0f}, {MaterialPattern::Burnt, 0.1f, 8.1f},
        {MaterialPattern::Wood, 1.5f, 3.99f},   // never into the next one
        {MaterialPattern::Roof, -0.3f, 5.0f}};  // nor below its own
    for (const Case& c : cases) {
        engine::Material m =
            engine::Material::patterned("M", c.pattern, Color{1, 1, 1, 1}, c.variation);
        float code = engine::patternCode(m);
        EXPECT_NEAR(code, c.expected, 1e-5f);
        // Decoded the way the shader does.
        EXPECT_EQ(static_cast<int>(code + 0.001f), static_cast<int>(c.pattern));
    }
    EXPECT_EQ(static_cast<int>(engine::patternCode(engine::Material::blasted()) + 0.001f),
              static_cast<int>(MaterialPattern::Burnt));
}

}  // namespace
