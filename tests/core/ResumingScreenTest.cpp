#include <gtest/gtest.h>

#include "commonSrc/core/ResumingScreen.h"

namespace {

TEST(ResumingScreen, CentresTheIconAndThePictureTenPixelsBelowIt) {
    struct Case {
        int screenW{}, screenH{}, iconW{}, iconH{}, textW{}, textH{};
        ResumingLayout expected;
    };
    // top = H/2 - (iconH + textH + 10)/2, each half rounded down; never above 0.
    const Case cases[] = {
        {480, 320, 64, 64, 200, 20, {208, 113, 140, 187}},  // 160 - 47
        {480, 320, 65, 63, 201, 20, {208, 114, 140, 187}},  // 160 - 46, odd widths round down
        {480, 320, 64, 300, 200, 100, {208, 0, 140, 310}},  // taller than the screen
        {480, 320, 0, 0, 0, 0, {240, 155, 240, 165}},       // pictures that did not load
        {480, 320, 600, 20, 600, 20, {-60, 135, -60, 165}},
    };
    for (const Case& c : cases) {
        const ResumingLayout got =
            LayOutResumingScreen(c.screenW, c.screenH, c.iconW, c.iconH, c.textW, c.textH);
        EXPECT_EQ(got.iconX, c.expected.iconX);
        EXPECT_EQ(got.iconY, c.expected.iconY);
        EXPECT_EQ(got.textX, c.expected.textX);
        EXPECT_EQ(got.textY, c.expected.textY);
    }
}

}  // namespace
