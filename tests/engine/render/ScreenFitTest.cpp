/*
 * Checks how a window size maps to canvas units against a 1080 by 1920 reference: with match 0, a
 * 720 by 1600 window has scale 2/3 and so a height of 1600 / (2/3) = 2400.
 */
#include "engine/render/ScreenFit.hpp"

#include <gtest/gtest.h>

using engine::ScreenFit;

TEST(ScreenFit, MatchWidthKeepsTheReferenceWidthAndMatchHeightTheHeight) {
    const ScreenFit tall = ScreenFit::For(720, 1600, 0.0f);
    const ScreenFit wide = ScreenFit::For(1920, 1080, 1.0f);
    const ScreenFit exact = ScreenFit::For(540, 960, 0.0f);

    EXPECT_FLOAT_EQ(tall.CanvasWidth, 1080);
    EXPECT_FLOAT_EQ(tall.CanvasHeight, 2400);
    EXPECT_FLOAT_EQ(wide.CanvasHeight, 1920);
    EXPECT_NEAR(wide.CanvasWidth, 3413.33f, 0.01f);
    EXPECT_FLOAT_EQ(exact.Scale, 0.5f);
    EXPECT_FLOAT_EQ(exact.PixelToCanvas({270, 480}).y, 960);
}
