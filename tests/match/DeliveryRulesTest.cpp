// The plain rules of a delivery: how it is scored, the free hit, the wide test, the batting matrix,
// the replay's slow motion and which controllers play.

#include <gtest/gtest.h>

#include <vector>

#include "game/match/ControllerBinding.h"
#include "game/match/DeliveryOutcome.h"
#include "game/match/DeliveryState.h"
#include "game/match/WicketScene.h"

namespace {

TEST(ScoreDelivery, EachKindOfDeliveryAddsItsRunsAndItsDismissal) {
    struct Case {
        const char* name;
        DeliveryFacts facts;
        DeliveryOutcome expected;
    };
    // The parameters follow the order of the columns below. The striker is fixed at 3, so a
    // dismissal of 3 can be told from the run-out batsman 4 and from -1 for nobody.
    const auto facts = [](std::int32_t out, bool four, bool six, bool noBall, bool freeHit, bool replay,
                          std::int32_t runs, std::int32_t runOutBatsman) {
        DeliveryFacts f;
        f.outType = out;
        f.four = four;
        f.six = six;
        f.noBall = noBall;
        f.freeHit = freeHit;
        f.replay = replay;
        f.runsCompleted = runs;
        f.runOutBatsman = runOutBatsman;
        f.striker = 3;
        return f;
    };
    // Expected values read runs, dismissal, dismissed batsman. A boundary replaces the runs
    // already completed: one run and a four flag give 4, not 5. Bowled, lbw and caught name the
    // striker, and a no-ball, free hit or replay cancels them in the cases here. A run out names
    // the batsman who was judged, and needs one: with -1 the run counts and nobody is out.
    const std::vector<Case> cases{
        {"runs", facts(kNotOut, false, false, false, false, false, 2, -1), {2, kNotOut, -1}},
        {"four", facts(kNotOut, true, false, false, false, false, 1, -1), {4, kNotOut, -1}},
        {"six beats a four flag", facts(kNotOut, true, true, false, false, false, 0, -1), {6, kNotOut, -1}},
        {"bowled", facts(kOutBowled, false, false, false, false, false, 0, -1), {0, kOutBowled, 3}},
        {"lbw", facts(kOutLbw, false, false, false, false, false, 0, -1), {0, kOutLbw, 3}},
        {"bowled off a no-ball stands not out",
         facts(kOutBowled, false, false, true, false, false, 0, -1),
         {0, kNotOut, -1}},
        {"caught off a free hit stands not out",
         facts(kOutCaught, false, false, false, true, false, 0, -1),
         {0, kNotOut, -1}},
        {"a replay dismisses nobody",
         facts(kOutCaught, false, false, false, false, true, 0, -1),
         {0, kNotOut, -1}},
        // The batsman the run-out check judged is out, and the runs completed before it stand.
        {"non-striker run out after two",
         facts(kOutRunOut, false, false, false, false, false, 2, 4),
         {2, kOutRunOut, 4}},
        {"striker run out going for the first",
         facts(kOutRunOut, false, false, false, false, false, 0, 3),
         {0, kOutRunOut, 3}},
        {"a run out off a free hit still stands",
         facts(kOutRunOut, false, false, false, true, false, 1, 3),
         {1, kOutRunOut, 3}},
        {"a run out nobody was judged for is no dismissal",
         facts(kOutRunOut, false, false, false, false, false, 1, -1),
         {1, kNotOut, -1}},
    };
    // Each case is taken by value because its expectation is completed here: the outcome's no-ball
    // flag must repeat the one in the facts.
    for (Case c : cases) {
        c.expected.noBall = c.facts.noBall;
        EXPECT_EQ(ScoreDelivery(c.facts), c.expected) << c.name;
    }
}

TEST(FreeHit, LastsUntilALegalDeliveryHasBeenScored) {
    bool active = true;
    std::int32_t step = 0;
    // StepFreeHit changes all three variables in place, so the calls below form one sequence and
    // their order matters.
    std::array<std::int32_t, 2> counts{-1, -1};
    // The no-ball that gave the free hit, and a second no-ball: it carries on.
    StepFreeHit(active, step, counts, true, 10);
    EXPECT_TRUE(active);
    StepFreeHit(active, step, counts, true, 11);
    EXPECT_TRUE(active);
    // After no-balls with the counts 10 and 11, the first slot holds the later one.
    EXPECT_EQ(counts[0], 11);
    // The free hit itself, a legal ball: over.
    StepFreeHit(active, step, counts, false, 12);
    EXPECT_FALSE(active);
    EXPECT_EQ(step, -1);
    EXPECT_EQ(counts[0], -1) << "consecutive counts are cleared";
    EXPECT_EQ(counts[1], -1);
    // Without a free hit nothing moves.
    StepFreeHit(active, step, counts, false, 13);
    // With no free hit running, the call with 13 must not be recorded or counted.
    EXPECT_EQ(step, -1);
    // The next free hit starts from -1 and ends on its legal ball as well.
    active = true;
    // The step and the counts are deliberately left as the last free hit ended them, to show that
    // a second one needs no other preparation.
    StepFreeHit(active, step, counts, true, 20);
    EXPECT_TRUE(active);
    StepFreeHit(active, step, counts, false, 21);
    EXPECT_FALSE(active);
}

TEST(WideTest, JudgesTheBallAgainstTheStrikersReach) {
    struct Case {
        std::int32_t ballX;
        std::int32_t strikerX;
        bool leftHanded;
        bool wide;
    };
    // The limits themselves are not wide: 80000 is playable and 80001 is not, and for the
    // left-hander -50000 and -50001 part in the same way. The striker's position counts as well as
    // the ball's: -26000 is wide to a striker at -20000, although -100000 is not to one at 0.
    const std::vector<Case> cases{
        {80000, 0, false, false},      {80001, 0, false, true},        {-100000, 0, false, false},
        {-26000, -20000, false, true}, {-25000, -20000, false, false}, {-50000, 12000, true, false},
        {-50001, 12000, true, true},   {30000, 13000, true, true},     {23000, 13000, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWide(c.ballX, c.strikerX, c.leftHanded), c.wide)
            << "ball " << c.ballX << " striker " << c.strikerX << (c.leftHanded ? " left" : " right");
    }
}

// The region is (row - 1) * 4 + column, with rows 1 to 3 and columns 1 to 4, so row 3, column 4
// gives 2 * 4 + 4 = 12. Both numbers need their own range check: row 1, column 5 would otherwise
// come out as 5, the region of row 2, column 1. 0 means no region.
TEST(BattingMatrix, RowsAndColumnsGiveTwelveRegions) {
    EXPECT_EQ(BattingMatrixRegion(1, 1), 1);
    EXPECT_EQ(BattingMatrixRegion(1, 2), 2);
    EXPECT_EQ(BattingMatrixRegion(2, 1), 5);
    EXPECT_EQ(BattingMatrixRegion(3, 4), 12);
    EXPECT_EQ(BattingMatrixRegion(0, 1), 0);
    EXPECT_EQ(BattingMatrixRegion(1, 5), 0);
    EXPECT_EQ(BattingMatrixRegion(-1, -1), 0);
    EXPECT_EQ(BattingMatrixRegion(4, 1), 0);
}

// Levels 0, 1 and 2 take 1000 off the range per step. An unknown level such as 7 falls back to the
// widest range, and the computer gets that range even at level 2.
TEST(BatRange, TheHarderTheMatchTheSmallerTheBatUnlessTheComputerBats) {
    EXPECT_EQ(BatCollisionRange(0, false), 6000);
    EXPECT_EQ(BatCollisionRange(1, false), 5000);
    EXPECT_EQ(BatCollisionRange(2, false), 4000);
    EXPECT_EQ(BatCollisionRange(7, false), 6000);
    EXPECT_EQ(BatCollisionRange(2, true), 6000);
}

TEST(Lbw, APadHitInLineIsAnAppealAndInFrontOfTheStumpsOut) {
    struct Case {
        std::int32_t point;
        std::int32_t strikerX;
        bool appeal;
        bool out;
    };
    // Two open ranges of the striker's x are tested at their edges. From -30276 to 26999 there is
    // an appeal; within that, from -19999 to 499, he is out, so 499 is out and 500 is an appeal
    // alone. Points 4 to 6 count as pad hits, while 3 and 7 on either side give neither, even at x
    // 0.
    const std::vector<Case> cases{
        {4, 500, true, false},    {4, 499, true, true},      {6, -19999, true, true},
        {5, -20000, true, false}, {4, 27000, false, false},  {4, 26999, true, false},
        {4, -30276, true, false}, {4, -30277, false, false}, {0, 0, false, false},
        {3, 0, false, false},     {7, 0, false, false},      {-2, 0, false, false},
    };
    for (const Case& c : cases) {
        const LbwVerdict verdict = JudgeLbw(c.point, c.strikerX);
        EXPECT_EQ(verdict.appeal, c.appeal) << "point " << c.point << " at " << c.strikerX;
        EXPECT_EQ(verdict.out, c.out) << "point " << c.point << " at " << c.strikerX;
    }
}

// Integer arithmetic drops the fraction: 33 * 7 / 10 = 23.1 becomes 23. A frame of 1 ms becomes 0,
// so a replay stands still during it.
TEST(ReplaySlowMotion, ReplaysRunAtSevenTenths) {
    EXPECT_EQ(ReplayFrameMs(33), 23);
    EXPECT_EQ(ReplayFrameMs(1), 0);
    EXPECT_EQ(ReplayFrameMs(100), 70);
}

TEST(StrikerAnimation, RunsAtTheFrameTimeButJumpsByTheControllersStepOnceTheUserTimesHisShot) {
    struct Case {
        const char* what;
        bool ballDelivered;
        bool userBats;
        bool shotTimed;
        bool legGlance;
        std::int32_t step;
    };
    // The frame time is 30 and the controller's step 100, so the result shows which one was used.
    // The jump needs all three of a delivered ball, a batting user and a timed shot; the cases
    // take away one at a time. The leg glance gives 100 * 3 / 2 = 150.
    const std::vector<Case> cases{
        {"before the shot is timed the stroke runs at the frame time", true, true, false, false, 30},
        {"the frame after the timing jumps by the controller's step", true, true, true, false, 100},
        {"a leg glance jumps half as far again", true, true, true, true, 150},
        {"the computer's stroke runs at the frame time", true, false, true, false, 30},
        {"outside the delivery the frame time", false, true, true, false, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrikerAnimationStep(30, c.ballDelivered, c.userBats, c.shotTimed, 100, c.legGlance),
                  c.step)
            << c.what;
    }
}

// When the first argument is true, both sides are played by people and the second makes no
// difference. Otherwise the second says whether the user's side bowls, and the computer gets the
// other job.
TEST(ControllerBinding, TheHumanPlaysTheUsersSide) {
    EXPECT_EQ(BindControllers(true, false),
              (ControllerBinding{kControllerUserBatting, kControllerUserBowling}));
    EXPECT_EQ(BindControllers(true, true),
              (ControllerBinding{kControllerUserBatting, kControllerUserBowling}));
    EXPECT_EQ(BindControllers(false, true),
              (ControllerBinding{kControllerAIBatting, kControllerUserBowling}));
    EXPECT_EQ(BindControllers(false, false),
              (ControllerBinding{kControllerUserBatting, kControllerAIBowling}));
}

}  // namespace

namespace {

// The view holds the score before the wicket ball, and that ball's runs are passed separately. 48
// + 2 reaches the target of 50 and ends play; 48 + 1 leaves 49 and the innings goes on.
TEST(WicketScene, TheRunsOfTheWicketBallCountTowardsTheTarget) {
    InningsView chase;
    chase.secondInnings = true;
    chase.runs = 48;
    chase.target = 50;
    chase.oversPerInnings = 5;
    EXPECT_TRUE(WicketEndsPlay(chase, 2, true));
    EXPECT_FALSE(WicketEndsPlay(chase, 1, true));
    // From here on the wicket count decides: nine down plus this dismissal makes ten, even without
    // a run.
    chase.wicketsDown = 9;
    EXPECT_TRUE(WicketEndsPlay(chase, 0, true));
    EXPECT_FALSE(WicketEndsPlay(chase, 0, false)) << "nine down and no dismissal is not all out";
}

}  // namespace
