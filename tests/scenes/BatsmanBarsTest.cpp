// The walk-off bar's line of how a batsman was out.

#include <gtest/gtest.h>

#include "game/scenes/BatsmanBars.h"

namespace {

TEST(BatsmanBars, TheDismissalLineJoinsItsPiecesWithTwoBlanks) {
    struct Case {
        std::int32_t howOut;
        const char* line;
    };
    const Case cases[] = {
        {0, "Ames  bowled  12 (20)"}, {1, "Ames  caught  12 (20)"}, {2, "Ames  run out  12 (20)"},
        {6, "Ames  lbw  12 (20)"},    {-1, "Ames  lbw  12 (20)"},  // a code nothing produces reads as lbw
    };
    for (const Case& c : cases) {
        BatsmanFigures figures;
        figures.name = "Ames";
        figures.howOut = c.howOut;
        figures.runs = 12;
        figures.balls = 20;
        EXPECT_EQ(DismissalLine(figures), c.line) << "how out " << c.howOut;
    }
}

}  // namespace
