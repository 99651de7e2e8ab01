/*
 * Checks how the layout sizes follow the screen, by building a ResponsiveValues from a width and a
 * height and comparing its getters with a table of expected numbers. Both tests run over the same
 * screens. The numbers scale from a 1080 x 1920 design, which is the first case.
 */
#include "sdk/overlay/responsive_values.h"

#include <gtest/gtest.h>

namespace {

using vendrik::QuorviGames::OverlayService::ResponsiveValues;

struct ScreenCase {
    float width, height;
    float scaleRatio;
    int padding, fontSize, headerFontSize;
    float baseWidth, baseHeight, baseLeft, baseSpacing;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class ResponsiveValuesTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ResponsiveValuesTest, ScalesTheDesignByTheTighterSide) {
    const ScreenCase& c = GetParam();
    const ResponsiveValues rv(c.width, c.height);
    EXPECT_FLOAT_EQ(rv.screenWidth(), c.width);
    EXPECT_FLOAT_EQ(rv.screenHeight(), c.height);
    EXPECT_FLOAT_EQ(rv.screenCenterX(), c.width / 2);
    EXPECT_FLOAT_EQ(rv.screenCenterY(), c.height / 2);
    // The ratio is the smaller of width / 1080 and height / 1920: for 2160 x 1920 that is 1, not
    // 2, so sizes stay unscaled and only the left edge moves, to (2160 - 800) / 2 = 680.
    EXPECT_FLOAT_EQ(rv.scaleRatio(), c.scaleRatio);
    EXPECT_EQ(rv.defaultPadding(), c.padding);
    EXPECT_EQ(rv.defaultFontSize(), c.fontSize);
    // Rounding up shows best here: 75 * 0.5625 = 42.19 gives 43, where rounding to the nearest
    // would give 42.
    EXPECT_EQ(rv.headerFontSize(), c.headerFontSize);
    EXPECT_FLOAT_EQ(rv.baseWidth(), c.baseWidth);
    EXPECT_FLOAT_EQ(rv.halfBaseWidth(), c.baseWidth / 2);
    EXPECT_FLOAT_EQ(rv.baseHeight(), c.baseHeight);
    EXPECT_FLOAT_EQ(rv.baseLeft(), c.baseLeft);
    EXPECT_FLOAT_EQ(rv.baseSpacing(), c.baseSpacing);
}

TEST_P(ResponsiveValuesTest, PaddingHasNoTop) {
    const ScreenCase& c = GetParam();
    const foundation::RectOffset padding = ResponsiveValues(c.width, c.height).defaultPaddingRect();
    EXPECT_EQ(padding, (foundation::RectOffset{c.padding, c.padding, 0, c.padding}));
}

// Padding truncates (14.06 -> 14, 12.5 -> 12); font sizes round up (30.94 -> 31, 27.5 -> 28).
INSTANTIATE_TEST_SUITE_P(
    Screens, ResponsiveValuesTest,
    testing::Values(ScreenCase{1080, 1920, 1.0f, 25, 55, 75, 800, 200, 140, 50},
                    ScreenCase{1920, 1080, 0.5625f, 14, 31, 43, 450, 112.5f, 735, 28.125f},
                    ScreenCase{540, 960, 0.5f, 12, 28, 38, 400, 100, 70, 25},
                    ScreenCase{2160, 1920, 1.0f, 25, 55, 75, 800, 200, 680, 50}));

}  // namespace
