// The controller bases, the bowler table and the computer's draw tables.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/SimMath.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Checks the controllers' formulas and tables by setting their inputs directly and comparing each
// result with a value listed by hand or worked out again in double precision. The batting tests
// put a frame time, a time since release or a figure with its target and clip on a FakeMatch. The
// draw tests work through the match clock, because the computer's choices are read from it and the
// same millisecond gives the same draw. The pure lookups need no match at all.
TEST(Batting, ShotIdsNameTheirClips) {
    const std::map<int, std::string> expected{
        {0, "front_foot_defence.a3d"},
        {1, "guide_down_to_third_man.a3d"},
        {2, "batsman_square_cut_new_01_01_medium.a3d"},
        {3, "front_foot_cover_drive.a3d"},
        {4, "front_foot_straight_drive.a3d"},
        {6, "front_foot_straight_drive.a3d"},
        {7, "batsman_pull_lofted_01_02.a3d"},
        {9, "leg_glance.a3d"},
        {10, "guide_down_to_third_man.a3d"},
        {11, "front_foot_defence.a3d"},
        {12, ""},
        {-1, ""},
    };
    for (const auto& [id, clip] : expected)
        EXPECT_EQ(Batting::ConvertAnimID(id), clip) << id;
}

TEST(Batting, AnimationSpeedFollowsTheTimeSinceRelease) {
    FakeMatch match;
    Batting batting(&match);
    // The result is capped at the frame time, and anything not above 10 becomes 100. A 20 ms frame
    // at 500 ms gives 17.5 + 0.5 = 18; at 300 ms it gives 8, so 100. At 700 ms a 33 ms frame works
    // out at 67.9 and is capped to 33; past 1000 ms the quotient turns negative, which also ends
    // as 100.
    auto oracle = [](double f, double t) {
        const double r = std::min(f, f * t * 0.875 / (1000.0 - t) + 0.5);
        return r > 10.0 ? static_cast<int>(r) : 100;
    };
    struct Case {
        int frame, since;
    };
    for (const Case c :
         {Case{20, 0}, Case{20, 300}, Case{20, 500}, Case{33, 700}, Case{20, 1200}, Case{0, 400}}) {
        match.Frame(c.frame);
        batting.timeSinceRelease = c.since;
        EXPECT_EQ(batting.DetermineAnimationSpeed(), oracle(c.frame, c.since))
            << c.frame << " ms at " << c.since;
    }
    // At 1000 ms the formula divides by zero; its limit is the frame time itself.
    match.Frame(25);
    batting.timeSinceRelease = 1000;
    EXPECT_EQ(batting.DetermineAnimationSpeed(), 25);
}

// The batting controller holds plain pointers to the match and the striker, so both are declared
// before it and outlive it.
struct SideStep : ::testing::Test {
    SideStep() : striker(MakeFigure()), batting(&match) { batting.SetPuppetPointer(striker.get()); }
    FakeMatch match;
    std::unique_ptr<Puppet> striker;
    Batting batting;
};

TEST_F(SideStep, MovesTheStrikerAcrossByTheNormalisedGapOverATenthOfTheFrame) {
    // Striker and target share the same z, so the normalised gap lies wholly along x and one full
    // step is 65536.
    striker->translation = {0, 0, 716384};
    batting.adjustTarget = {3 * 65536, 0, 716384};  // 3 m off: inside 10 m, outside 0.39 m
    match.clips.Play(striker.get(), "leg_glance.a3d", false);
    match.Frame(15);  // below 20 ms the divisor is 1
    batting.BatsmanAdjustXDist("leg_glance.a3d");
    EXPECT_NEAR(striker->translation.x, 65536, 656)
        << "one whole normalised step (the engine normalises to within 1 %)";
    match.Frame(50);
    batting.BatsmanAdjustXDist("leg_glance.a3d");
    // The divisor for 50 ms is 5, so the second call adds 0.2 of a step to the first. The
    // tolerance is 1 % of each step: 656 + 131.
    EXPECT_NEAR(striker->translation.x, 65536 * 1.2, 656 + 131);
}

TEST_F(SideStep, DoesNothingForTheDefenceOrLateInTheShot) {
    striker->translation = {0, 0, 716384};
    batting.adjustTarget = {3 * 65536, 0, 716384};
    match.Frame(15);
    // Set beforehand so that the call is seen to clear it even though the striker does not move.
    batting.reachedLine = true;
    batting.BatsmanAdjustXDist("front_foot_defence.a3d");
    EXPECT_FALSE(batting.reachedLine);
    EXPECT_EQ(striker->translation.x, 0);
    match.clips.Play(striker.get(), "leg_glance.a3d", false);
    // The target is still 3 m away, so only the clip time of 800 ms can hold him back here.
    match.clips.SetClipTime(striker.get(), 800);
    batting.BatsmanAdjustXDist("leg_glance.a3d");
    EXPECT_EQ(striker->translation.x, 0);
}

TEST(BowlerStyleTable, ReadsArmAndStyleAndRefusesIndexesOutside) {
    EXPECT_EQ(BowlerStyleOf(0, 0).arm, kLeftArm);
    EXPECT_EQ(BowlerStyleOf(0, 0).style, kStyleFast);
    EXPECT_EQ(BowlerStyleOf(3, 9).arm, kLeftArm);
    EXPECT_EQ(BowlerStyleOf(3, 9).style, kStyleOffSpin);
    EXPECT_EQ(BowlerStyleOf(13, 5).style, kStyleLegSpin2);
    // Each pair is one step outside teams 0 to 13 or bowlers 0 to 9. The answer is right-arm fast,
    // while entry (0, 0) is left-arm, so pulling team -1 up to 0 would show as a wrong arm.
    for (auto [team, bowler] : {std::pair{-1, 0}, std::pair{14, 0}, std::pair{0, -1}, std::pair{0, 10}}) {
        EXPECT_EQ(BowlerStyleOf(team, bowler).arm, kRightArm);
        EXPECT_EQ(BowlerStyleOf(team, bowler).style, kStyleFast);
    }
}

TEST(TableSine, MatchesTheSineOfTheTableStep) {
    for (int degrees = -30; degrees <= 420; degrees += 7) {
        // The angle is cut to one of 4096 steps, towards zero, before the sine is taken. For 5
        // degrees, 910 / 16 gives step 56, which is 4.92 degrees; the sine of the uncut angle
        // would miss by 0.0014, more than the tolerance. The range runs below 0 and above 360 to
        // cover the wrap.
        const double step = std::trunc(std::trunc(degrees * 65536.0 / 360.0) / 16.0);
        const double want = std::sin(step * 2.0 * M_PI / 4096.0);
        EXPECT_NEAR(sim::TableSine(degrees) / 65536.0, want, 5e-4) << degrees;
        EXPECT_NEAR(
            sim::TableCosine(degrees) / 65536.0,
            std::sin(std::trunc(std::trunc((90 - degrees) * 65536.0 / 360.0) / 16.0) * 2.0 * M_PI / 4096.0),
            5e-4);
    }
}

struct Draws : ::testing::Test {
    Draws() { simulation.Init(5, &match.engineObject, kDifficultyMedium); }
    void At(std::int64_t ms) { match.engineObject.clock.nowMs = ms; }
    FakeMatch match;
    CricketAISimulation simulation;
};

TEST_F(Draws, SpeedAndSwingComeFromTheClock) {
    // Indexed by the low three bits of the clock: 5000 gives entry 0, so swing 1, with speed 5000
    // % 17 = 2. Forty milliseconds in a row reach every entry and all 17 speeds.
    const int swings[] = {1, 4, 3, 2, 0, 4, 3, 3};
    for (std::int64_t ms = 5000; ms < 5040; ++ms) {
        At(ms);
        EXPECT_EQ(simulation.GetBolwingSpeed(0), static_cast<int>(ms % 17));
        EXPECT_EQ(simulation.GetBolwingSwing(0), swings[ms & 7]);
    }
    EXPECT_EQ(simulation.lastSpeed, static_cast<int>(5039 % 17));
}

TEST_F(Draws, OneSpotInEverySevenIsTheFixedOne) {
    for (std::int64_t start : {7000, 7013, 9001}) {
        CricketBowlingAI ai;
        ai.Init(&match.engineObject, 1);
        int fixed = 0;
        for (int ball = 0; ball < 70; ++ball) {
            // 37 shares no factor with 7, so 70 balls meet each remainder of the clock by 7
            // exactly ten times, whatever the start.
            At(start + static_cast<std::int64_t>(ball) * 37);
            const Vector3 spot = ai.GetMarkerPosition(0);
            if (ai.LastWasFixedSpot()) {
                ++fixed;
                EXPECT_EQ(spot, CricketBowlingAI::kFixedSpot);
            }
        }
        EXPECT_EQ(fixed, 10) << start;
    }
}

TEST_F(Draws, LoftedOddsAndTimingsByDifficulty) {
    struct Case {
        std::uint8_t difficulty;
        int lofted;
        int timings[10];
    };
    // Only draws 1, 6 and 9 change with the difficulty; the other seven timings are the same in
    // all three rows.
    const Case cases[] = {
        {kDifficultyEasy, 3, {65000, 80000, 45000, 35000, 55000, 70000, 45000, 70000, 57000, 60000}},
        {kDifficultyMedium, 4, {65000, 55000, 45000, 35000, 55000, 70000, 52000, 70000, 57000, 50000}},
        {kDifficultyHard, 4, {65000, 65000, 45000, 35000, 55000, 70000, 62000, 70000, 57000, 50000}},
    };
    for (const Case& c : cases) {
        CricketBattingAI ai;
        ai.Init(5, &match.engineObject, c.difficulty);
        int lofted = 0;
        for (int r = 0; r < 10; ++r) {
            At(12340 + r);  // 12340 is a multiple of 10
            lofted += ai.GetLofted(0) ? 1 : 0;
            EXPECT_EQ(ai.GetShotTiming(0), c.timings[r]) << int(c.difficulty) << " draw " << r;
        }
        EXPECT_EQ(lofted, c.lofted);
    }
}

TEST_F(Draws, ShotComesFromTheRegionRowWhateverTheArgument) {
    CricketBattingAI& ai = *simulation.battingAI;
    ai.SetBattingMatrixRegion(9);
    At(3000);  // column 0
    EXPECT_EQ(ai.GetAnimID(77), 8);
    At(3001);
    // The region set above still holds, so only the clock moves the draw to the next column; 77
    // and -5 have no effect.
    EXPECT_EQ(ai.GetAnimID(-5), 9);
    ai.SetBattingMatrixRegion(40);  // no such region: the row of no region
    EXPECT_EQ(ai.GetAnimID(0), 4);
}

}  // namespace
