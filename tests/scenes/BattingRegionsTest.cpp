// Where a pitching spot falls among the striker's row and column bands. Expected bands are worked
// out by hand from the band rule (16.16 metres): rows start 1.4578 m beyond the striker and step
// back 4 m, columns start 0.4542 m to the off side of a right-hander and step 2/3 m.

#include <gtest/gtest.h>

#include "game/scenes/BattingRegions.h"

namespace {

// A right-hander on his guard, 11.31 m down the pitch.
constexpr Vector3 kGuard{0, 0, 741384};

struct Case {
    const char* what;
    Fixed aimX;
    Fixed aimZ;
    std::int32_t row;
    std::int32_t column;
};

TEST(BattingRegions, RightHandedBandsAfterTheFirstCall) {
    // Rows (far, near): 0 (509776, 966920), 1 (247632, 704776), 2 (-14512, 442632),
    // 3 (-65000, 180488). Columns on x + 0.3815: 0 (-51768, 35922), 1 (-8078, 79613),
    // 2 (35613, 123304), 3 (79304, 166994), 4 (122994, 166994).
    const Case cases[] = {
        {"deep in row 0, column 0", -50000, 900000, 0, 0},
        {"rows 0 and 1 overlap: the later wins", -50000, 600000, 1, 0},
        {"rows 2 and 3 overlap: the later wins", -50000, 100000, 3, 0},
        {"columns 1 and 2 overlap", 25000, 300000, 2, 2},
        {"columns 3 and 4", 125000, 300000, 2, 4},
        {"beyond every row and column", 400000, 2000000, -1, -1},
        {"short of every row", -50000, -70000, -1, 0},
    };
    for (const Case& c : cases) {
        BattingRegionState state;
        ClassifyBattingRegion(state, kGuard, false, 0, 0);
        state.region = 7;
        ClassifyBattingRegion(state, kGuard, false, c.aimX, c.aimZ);
        EXPECT_EQ(state.row, c.row) << c.what;
        EXPECT_EQ(state.column, c.column) << c.what;
        EXPECT_EQ(state.region, 0) << c.what;
    }
}

TEST(BattingRegions, TheFirstCallComparesWithZeroBands) {
    // Striker at the origin. First call: row 0 is (-65000, 225536) and column 0's far side is
    // 0 + 0.3357; the second call sees the bands stored by the first.
    BattingRegionState state;
    ClassifyBattingRegion(state, Vector3{}, false, 5000, -100000);
    EXPECT_EQ(state.row, -1);
    EXPECT_EQ(state.column, -1);
    ClassifyBattingRegion(state, Vector3{}, false, 5000, -100000);
    // Rows 0 (-231608, 225536) and 1 (-493752, -36608) now both hold it; columns 0 and 1 too.
    EXPECT_EQ(state.row, 1);
    EXPECT_EQ(state.column, 1);
    EXPECT_EQ(state.rowBoundaries[4], 0);
}

TEST(BattingRegions, LeftHandedBandsMirrorAcrossTheStriker) {
    // Striker at x 0: columns 35768 - q, margin 42000. Column j holds x' in its near band
    // (column[j + 1] + 0.4578, column[j] + 0.4578) or its far band (column[j] + 1.1831 - w,
    // column[j + 1] + w + 1.1831): column 0 near (22078, 65768), far (71304, 111614); column 1
    // near (-21613, 22078), far (27614, 67923).
    const Vector3 guard{0, 0, 741384};
    BattingRegionState state;
    ClassifyBattingRegion(state, guard, true, 0, 0);
    ClassifyBattingRegion(state, guard, true, 25000, 900000);  // x' 50000: column 0 near, column 1 far
    EXPECT_EQ(state.row, 0);
    EXPECT_EQ(state.column, 1);
    ClassifyBattingRegion(state, guard, true, 75000, 900000);  // x' 100000: column 0's far band alone
    EXPECT_EQ(state.column, 0);
}

TEST(BattingRegions, PositionsAtTheEdgeOfTheRangeDoNotOverflow) {
    BattingRegionState state;
    const Vector3 far{2147483647, 0, -2147483647 - 1};
    ClassifyBattingRegion(state, far, false, -2147483647 - 1, 2147483647);
    ClassifyBattingRegion(state, far, true, 2147483647, -2147483647 - 1);
    EXPECT_EQ(state.columns[0], 2147483647);
}

}  // namespace
