// The human batsman's swipe, timing and buttons and the human bowler's marker, meter, arrow and
// run-up, driven by scripted touches.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/ShotTiming.h"
#include "game/simulation/SimulationClips.h"
#include "game/simulation/UserBatting.h"
#include "game/simulation/UserBowling.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Scripted touches and frame times go into a fake match, the batting or bowling controller is
// updated, and the tests read back the shot, the aim or the match state it requests. The first
// tests call the swipe and timing functions directly with boundary values. The others use two
// rigs, one around a batsman and one around a bowler, whose helpers advance the clock, set the
// touch and then update the controller. State numbers tie the two together: the bowling tests see
// 4 requested as the run-up starts and 8 at the release, and the bat rig begins in 8. Positions
// and timing needles are 16.16 fixed point, so 65536 stands for 1.0.
Fixed Unit(double v) { return static_cast<Fixed>(std::lround(v * 65536.0)); }

TEST(SwipeClass, StraightWithinAThirtyThreeDegreeConeOfAnAxisDiagonalBetween) {
    struct Case {
        double degrees;  // from screen-up towards world +x (screen left)
        KEY_CONVERSION_STATES swipe;
    };
    // 20 and 70 degrees lie 20 degrees from the nearest axis and still count as straight, while
    // the multiples of 45 between the axes are diagonals. -20 checks that the cone reaches to both
    // sides of an axis.
    const Case cases[] = {{0, kSwipeUp},          {20, kSwipeUp},        {45, kSwipeUpLeft},
                          {90, kSwipeLeft},       {135, kSwipeDownLeft}, {180, kSwipeDown},
                          {225, kSwipeDownRight}, {270, kSwipeRight},    {315, kSwipeUpRight},
                          {-20, kSwipeUp},        {70, kSwipeLeft}};
    for (const Case& c : cases) {
        // Sine feeds x and cosine feeds y because the angle starts at screen-up: 0 degrees gives
        // (0, 65536), and 90 gives (65536, 0), a left swipe, since world +x is screen left.
        const double a = c.degrees * M_PI / 180.0;
        EXPECT_EQ(SwipeClass(Unit(std::sin(a)), Unit(std::cos(a))), c.swipe) << c.degrees;
    }
    // A zero vector has no direction, so it needs a result of its own.
    EXPECT_EQ(SwipeClass(0, 0), kSwipeNone);
}

TEST(ShotForSwipe, MirrorsForALeftHanderAndFollowsTheLength) {
    // The second argument is the left-hander flag and the third is true for a short ball. The same
    // left swipe is a cut for a right-hander and a pull for a left-hander, because leg and off
    // change sides. EXPECT_STREQ compares the text of the names, not their addresses.
    EXPECT_STREQ(ShotForSwipe(kSwipeLeft, false, true), clips::kSquareCut);
    EXPECT_STREQ(ShotForSwipe(kSwipeLeft, true, true), clips::kPull);
    EXPECT_STREQ(ShotForSwipe(kSwipeRight, false, true), clips::kPull);
    EXPECT_STREQ(ShotForSwipe(kSwipeRight, false, false), clips::kLegGlance);
    EXPECT_STREQ(ShotForSwipe(kSwipeRight, true, false), clips::kGuide);
    EXPECT_STREQ(ShotForSwipe(kSwipeUp, true, false), clips::kDefence);
    // No swipe gives a null name, so a caller has to test the result before using it as a string.
    EXPECT_EQ(ShotForSwipe(kSwipeNone, false, false), nullptr);
}

TEST(SmallLayoutShot, WindowsOfRatingFive) {
    struct Case {
        Fixed needle;
        int timingClass;
    };
    // Values sit on both sides of each window edge, one fixed-point unit apart. Between classes 2
    // and 3 there is a dead band from 1939866 to 2005401, exactly 65536 units or 1.0 of needle
    // travel, where the shot has no class. The last window includes 96.0 itself.
    const Case cases[] = {
        {-1, -1},      {0, 1},        {740556, 1},     {740557, 2},          {1939865, 2},
        {1939866, -1}, {2005401, -1}, {2005402, 3},    {2778725, 3},         {2778726, 4},
        {3781427, 4},  {3781428, 5},  {96 * 65536, 5}, {96 * 65536 + 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallLayoutShot(c.needle, 5, false).timingClass, c.timingClass) << c.needle;
}

TEST(SmallLayoutShot, PowerAndLaunchFromTheNeedle) {
    struct Case {
        double needle;
        bool easy;
        Fixed power, lift;
        int launch;
    };
    // Without easy, power is p x 4500 and lift p x 3250, each with a floor. A needle of 19 gives p
    // 8, and 8 x 4500 = 36000 is raised to 40000, while 21 gives p 9 and 40500, just clear of the
    // floor. The easy row's lift of 81250 is 25 x 3250; 25 x 4500 = 112500 would pass the cap of
    // 90000.
    const Case cases[] = {
        {30.6, false, 13 * 4500, 13 * 3250, 10},  // n 30, p 13
        {65.0, false, 13 * 4500, 13 * 3250, 10},  // mirrored above 57: n 31
        {19.0, false, 40000, 8 * 3250, 8},        // power floored at 40000
        {0.0, false, 40000, 10500, 8},
        {30.6, true, 90000, 81250, 21},  // easy's hard hit, cut to 90000
        {21.0, false, 40500, 9 * 3250, 8},
    };
    for (const Case& c : cases) {
        // The cast truncates, so 30.6 becomes 2005401, the last value of the dead band in the
        // window test. Power, lift and launch are still filled in there, although the timing class
        // is -1.
        const ShotStrength shot = SmallLayoutShot(static_cast<Fixed>(c.needle * 65536.0), 5, c.easy);
        EXPECT_EQ(shot.power, c.power) << c.needle;
        EXPECT_EQ(shot.lift, c.lift) << c.needle;
        EXPECT_EQ(shot.launch, c.launch) << c.needle;
    }
}

TEST(LargeLayoutShot, WindowsHaveNoGapAndLaunchIsClamped) {
    // q = 5 x 1.24 = 6.2; A = 112.8; B = A - A/2 = 56.4; K = 135.2; D = 191.6.
    EXPECT_EQ(LargeLayoutShot(Unit(56.3), 5, false).timingClass, 1);
    // The probes lie 0.1 past an edge, and 56.3 and 56.5 straddle B, so a gap between two windows
    // would show up as -1.
    EXPECT_EQ(LargeLayoutShot(Unit(56.5), 5, false).timingClass, 2);
    EXPECT_EQ(LargeLayoutShot(Unit(112.9), 5, false).timingClass, 3);
    EXPECT_EQ(LargeLayoutShot(Unit(135.3), 5, false).timingClass, 4);
    EXPECT_EQ(LargeLayoutShot(Unit(191.7), 5, false).timingClass, 5);
    // The last window is B wide like the first: 191.6 + 56.4 = 248.0, and 248.1 is already
    // outside.
    EXPECT_EQ(LargeLayoutShot(Unit(248.1), 5, false).timingClass, -1);
    EXPECT_EQ(LargeLayoutShot(Unit(100.0), 5, true).power, 90000);
    EXPECT_EQ(LargeLayoutShot(Unit(100.0), 5, true).launch, 13);
    EXPECT_EQ(LargeLayoutShot(Unit(10.0), 5, false).launch, 8);
}

// Member order matters here: match, simulation and striker are constructed before the controller
// that is given their addresses. The bowler is declared last, so its pointer is handed over in the
// constructor body.
struct BatRig : ::testing::Test {
    BatRig() : striker(MakeFigure()), batting(&match, &simulation), bowler(&match) {
        simulation.Init(5, &match.engineObject, kDifficultyMedium);
        batting.SetPuppetPointer(striker.get());
        batting.bowler = &bowler;
        simulation.lastSpeed = 12;
        simulation.lastMarker = {0, 0, 644229};  // full
        batting.ResetBatting();
        // Set after the reset, so the tests begin in the state that the bowling side requests when
        // the ball is released.
        match.state = 8;
    }
    /// A swipe of `dy` pixels down the screen from (240, 150), held for `frames` frames of `ms`.
    void Swipe(int dx, int dy, int frames, int ms = 20) {
        // The press gets an update of its own before the finger moves, so the controller knows
        // where the swipe began. Clearing the edges afterwards stops the same press from being
        // seen as new in the following frames. The finger is never lifted, so the hold lasts
        // `frames` x `ms`.
        match.Frame(ms);
        match.TouchDown(240, 150);
        batting.Update();
        match.ClearEdges();
        match.TouchMove(240 + dx, 150 + dy);
        for (int i = 0; i < frames; ++i) {
            match.Frame(ms);
            batting.Update();
        }
    }
    FakeMatch match;
    CricketAISimulation simulation;
    std::unique_ptr<Puppet> striker;
    UserBatting batting;
    Bowling bowler;
};

TEST_F(BatRig, HeldSwipeChoosesAndTimesTheShotOnce) {
    batting.timingNeedle = Unit(35.0);  // the perfect window
    Swipe(0, 60, 7);                    // down the screen: straight back past the bowler
    ASSERT_EQ(batting.shotName, clips::kStraightDrive);
    EXPECT_EQ(batting.timingClass, 3);
    EXPECT_FALSE(batting.swipeAllowed);
    const Fixed power = SmallLayoutShot(Unit(35.0), 5, false).power;
    // 117964800 is 1800.0 in fixed point. The product needs 64 bits, since even the lowest power
    // of 40000 makes it about 4.7e12.
    EXPECT_EQ(batting.shotSpeed.z, static_cast<Fixed>(117964800LL * power / 65536));
    EXPECT_TRUE(batting.shotPlayed);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kStraightDrive);
    const std::int32_t timedAt = batting.record.startMs;
    // 60.0 lies in window 5, so timing the shot a second time would change the class from 3 to 5
    // as well as the start time.
    batting.timingNeedle = Unit(60.0);
    match.Frame(20);
    batting.Update();
    EXPECT_EQ(batting.record.startMs, timedAt) << "timed once";
    EXPECT_EQ(batting.timingClass, 3);
}

// The match runs the striker's stroke on by the controller's animation step once the shot is timed:
// a step of 0 would hold the bat still and no shot could ever meet the ball.
TEST_F(BatRig, TheTimedShotGivesTheMatchItsAnimationStepForOneFrame) {
    batting.timingNeedle = Unit(35.0);
    Swipe(0, 60, 6);  // the sixth 20 ms frame holds the swipe past 100 ms
    ASSERT_EQ(batting.shotName, clips::kStraightDrive);
    // Six frames are used because the flag lasts for a single update: the shot is timed in the
    // last one, at 120 ms of hold, and a seventh would already have cleared it.
    EXPECT_EQ(batting.shotTimed, 1);
    // Timed at the release of its clock, the stroke's first step is the 100 ms that the speed rule
    // gives at 0 ms.
    EXPECT_EQ(batting.GetBatsmanAnimationTime(), 100);
    match.Frame(20);
    batting.Update();
    EXPECT_EQ(batting.shotTimed, 0) << "one frame only";
}

TEST_F(BatRig, ReplayPlaysTheRecordedShotAtTheRecordedMoment) {
    batting.timingNeedle = Unit(35.0);
    Swipe(60, 0, 7);  // right across the screen to a full ball: the leg glance
    ASSERT_EQ(batting.shotName, clips::kLegGlance);
    const Vector3 speed = batting.shotSpeed;
    const std::int32_t playedAt = batting.record.startMs;

    batting.replaying = true;
    // The reset clears the shot but keeps the record, which the replay then reads. The expected
    // speed and start time were copied beforehand, so the comparison does not depend on what the
    // replay writes.
    batting.ResetBatting();
    // The name is checked before each update, so the shot may appear in the last one but no
    // sooner. A start of 120 ms, for example, means six updates, with the name still empty at
    // clocks 0 to 100.
    for (std::int32_t clock = 0; clock < playedAt; clock += 20) {
        EXPECT_TRUE(batting.shotName.empty()) << clock;
        match.Frame(20);
        batting.Update();
    }
    EXPECT_EQ(batting.shotName, clips::kLegGlance);
    EXPECT_EQ(batting.shotSpeed, speed);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kLegGlance);
}

TEST_F(BatRig, TapWithoutMovementPlaysNoShot) {
    // 20 frames of 20 ms hold the finger for 400 ms, well past the 100 ms limit, so it is the
    // missing movement alone that prevents a shot. The swipe stays allowed, so the batsman can
    // still play one.
    Swipe(0, 0, 20);
    EXPECT_TRUE(batting.shotName.empty());
    EXPECT_TRUE(batting.swipeAllowed);
}

TEST_F(BatRig, ShortSwipeOfLessThanAHundredMsPlaysNothingYet) {
    Swipe(0, 60, 5);  // 100 ms of hold is not yet more than 100
    EXPECT_TRUE(batting.shotName.empty());
    match.Frame(20);
    batting.Update();
    EXPECT_FALSE(batting.shotName.empty());
}

TEST_F(BatRig, PassAndPlayTakesTheLengthFromTheBowlersAim) {
    bowler.aim = {0, 0, 200000};  // short, while the computer's last spot was full
    match.common->passAndPlay = 1;
    batting.AssignBattingAnimation(kSwipeRight, false);
    EXPECT_EQ(batting.shotName, clips::kPullMedium);
    // The aim stays short; only the mode changes, so the length now comes from the simulation's
    // last marker, which the rig set to full.
    match.common->passAndPlay = 0;
    batting.shotName.clear();
    batting.AssignBattingAnimation(kSwipeRight, false);
    EXPECT_EQ(batting.shotName, clips::kLegGlance);
}

TEST_F(BatRig, FrameOfNoTimeKeepsTheReplayRateFinite) {
    batting.shotName = clips::kCoverDrive;
    match.Frame(0);
    batting.AsssignAndPlayAnimation();
    EXPECT_TRUE(std::isfinite(batting.record.animationSpeedRatio));
    // A frame of 0 ms gives no usable rate, so the recorded ratio has to be exactly 1, not
    // infinite or NaN.
    EXPECT_EQ(batting.record.animationSpeedRatio, 1.0f);
}

TEST_F(BatRig, StepButtonsMoveTheBatsmanOnlyUpToTheirLimits) {
    match.state = 4;
    striker->translation.x = 60000;
    match.TouchDown(100, 130);  // the left region
    match.Frame(20);
    batting.Update();
    // One update moves the batsman 1200 units, about 18 mm, towards +x, which is screen left.
    EXPECT_EQ(striker->translation.x, 61200);
    striker->translation.x = 65536;
    // The finger is still on the button, so another step would give 66736 if the limit did not
    // hold.
    batting.Update();
    EXPECT_EQ(striker->translation.x, 65536) << "already at 1.0 m";
}

struct BowlRig : ::testing::Test {
    BowlRig() : figure(MakeFigure()), bowling(&match, &simulation) {
        simulation.Init(5, &match.engineObject, kDifficultyMedium);
        bowling.SetPuppetPointer(figure.get());
        match.common->bowlingTeam = 0;
        // The bowler is chosen before the reset because the reset sets the figure up for him,
        // including the mirroring for a left arm.
        match.common->currentBowler = 1;  // right-arm medium pace
        bowling.ResetBowling();
        match.state = 2;
    }
    // The buttons act on the release, so a tap is just a touch-up seen by one update. Without
    // clearing the edges, the next update would count the same tap again.
    void Tap(int x, int y) {
        match.Frame(20);
        match.TouchUp(x, y);
        bowling.Update();
        match.ClearEdges();
    }
    void Wait(int frames, int ms = 20) {
        for (int i = 0; i < frames; ++i) {
            match.Frame(ms);
            bowling.Update();
        }
    }
    FakeMatch match;
    CricketAISimulation simulation;
    std::unique_ptr<Puppet> figure;
    UserBowling bowling;
};

TEST_F(BowlRig, SpeedMeterClimbsToTwentyOneFallsToTwoAndSnapsBack) {
    bowling.meterRunning = true;
    int highest = 0;
    int lowestBeforeSnap = 100;
    // The meter moves with each HUD draw, not with the match clock, so no frames are advanced. It
    // reaches 21 at draw 63, one step per three draws, and the 19 steps down to 2 take 57 more,
    // ending at 120.
    for (int frame = 1; frame <= 120; ++frame) {
        const int before = bowling.speed;
        bowling.RenderBowlingHudIphone();
        highest = std::max(highest, bowling.speed);
        // The fall to 2 and the snap to 0 happen in the same call, so 2 is never visible from
        // outside. The last value seen is 3, and subtracting one recovers the hidden step.
        if (bowling.speed == 0 && before > 0) lowestBeforeSnap = before - 1;
        if (frame == 63) {
            EXPECT_EQ(bowling.speed, 21);
        }
    }
    EXPECT_EQ(highest, 21);
    EXPECT_EQ(lowestBeforeSnap, 2);
    EXPECT_EQ(bowling.speed, 0) << "one cycle is 120 frames";
}

TEST_F(BowlRig, ThreeTapsFixSpeedThenSwingAndTheRunUpStarts) {
    Tap(78, 250);  // the direction button alone: nothing before the speed is fixed
    EXPECT_FALSE(bowling.meterRunning);
    EXPECT_FALSE(bowling.arrowRunning);
    Tap(40, 250);
    EXPECT_TRUE(bowling.meterRunning);
    Tap(40, 250);
    EXPECT_TRUE(bowling.speedFixed);
    EXPECT_TRUE(bowling.arrowRunning) << "the overlapping buttons start the arrow with the same tap";
    // Each 250 ms frame moves the arrow one step, and it turns back at 4.
    Wait(3, 250);  // three steps of the arrow: 2 -> 3 -> 4 -> 3
    EXPECT_EQ(bowling.swingType, 3);
    EXPECT_EQ(match.common->handOff.waitingForBowler, 1);
    Tap(40, 250);
    EXPECT_TRUE(bowling.selectionDone);
    EXPECT_EQ(match.requested, 4);
    EXPECT_TRUE(bowling.runUpActive);
    EXPECT_EQ(match.clips.CurrentClip(figure.get()), clips::kMediumRunUp);
}

// In pass and play the bowling player's last tap hands the device over: the run-up waits until the
// batting player has taken it (the hand-over pop-up confirms it).
TEST_F(BowlRig, PassAndPlayRunUpWaitsForTheHandOver) {
    match.common->passAndPlay = 1;
    // Reset again so the delivery begins with pass and play already switched on.
    bowling.ResetBowling();
    for (int tap = 0; tap < 3; ++tap)
        Tap(40, 250);
    ASSERT_TRUE(bowling.selectionDone);
    // A reference, so the later checks read the live state and not a copy.
    const PassAndPlayState& turns = match.common->passAndPlayState;
    EXPECT_EQ(turns.passPlayStepFlags.batsmansTurn, 1);
    EXPECT_EQ(turns.turnActive, 1) << "the hand-over starts";
    EXPECT_EQ(turns.sidesChangedFirst, 1);
    Wait(5);
    EXPECT_FALSE(bowling.runUpActive) << "not before the batting player has the device";
    match.common->passAndPlayState.passPlayStepFlags.handOverConfirmed = 1;
    Wait(1);
    EXPECT_TRUE(bowling.runUpActive);
    EXPECT_EQ(match.requested, 4);
}

TEST_F(BowlRig, HeldFingerFreezesTheArrow) {
    bowling.arrowRunning = true;
    match.TouchDown(300, 300);
    // Ten frames of 300 ms would each have been long enough for a step. After the release one
    // frame gives a single step from 2 to 3, so the held time is not caught up.
    Wait(10, 300);
    EXPECT_EQ(bowling.swingType, 2);
    match.TouchUp(300, 300);
    // The release edge is dropped before an update sees it, so lifting the finger does not count
    // as a tap.
    match.ClearEdges();
    Wait(1, 300);
    EXPECT_EQ(bowling.swingType, 3);
}

TEST_F(BowlRig, FifteenIsFairSixteenIsANoBall) {
    match.state = 4;
    match.common->noBallHint = 1;
    // The meter climbs to 21, so a bowler who waits for top speed oversteps the limit of 15.
    bowling.speed = 15;
    bowling.DrawBowlingData();
    EXPECT_FALSE(bowling.noBall);
    bowling.speed = 16;
    bowling.DrawBowlingData();
    EXPECT_TRUE(bowling.noBall);
    EXPECT_EQ(match.common->noBallTipShowing, 1);
}

TEST_F(BowlRig, MarkerDragStopsAtItsBounds) {
    match.TouchDown(150, 110);
    // 180 pixels of drag are more than the marker's range, so the aim must come to rest on its
    // bound. y alternates by a pixel so that the drag is not purely horizontal.
    for (int i = 0; i < 60; ++i) {
        match.TouchMove(150 + 3 * (i + 1), 110 + (i % 2));
        bowling.HandleEventMarkerSelection();
    }
    EXPECT_EQ(bowling.aim.x, -67232);
    for (int i = 0; i < 60; ++i) {
        match.TouchMove(340 - 3 * (i + 1), 200 - (i % 2) * 3);
        bowling.HandleEventMarkerSelection();
    }
    // The two bounds are 130000 apart and centred on -2232, not on 0.
    EXPECT_EQ(bowling.aim.x, 62768);
}

TEST_F(BowlRig, ADragOnTheMarkerWhereverItIsDrawnMovesItAndOneOnTheButtonsDoesNot) {
    struct Case {
        const char* name;
        int x, y;
        bool moves;
    };
    // The marker is drawn from y 187 at the fullest length to y 252 at the shortest, 216 at the
    // length a match starts with.
    const std::vector<Case> cases{
        {"above the marker", 250, 150, true},
        {"on the marker, fullest", 276, 194, true},
        {"on the marker, first length", 216, 216, true},
        {"on the marker, shortest", 290, 244, true},
        {"on the speed bar", 40, 264, false},
        {"on the side button", 25, 160, false},
    };
    // Where the finger first lands decides whether the marker follows. The aim is recentred and
    // the finger lifted for each case, so no movement carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bowling.aim.x = 0;
        match.TouchDown(c.x, c.y);
        bowling.HandleEventMarkerSelection();
        for (int i = 1; i <= 5; ++i) {
            match.TouchMove(c.x + 3 * i, c.y);
            bowling.HandleEventMarkerSelection();
        }
        match.TouchUp(c.x + 15, c.y);
        match.ClearEdges();
        // Rightwards on the screen is towards -x.
        if (c.moves) {
            EXPECT_LT(bowling.aim.x, 0);
        } else {
            EXPECT_EQ(bowling.aim.x, 0);
        }
    }
}

TEST_F(BowlRig, TheBallLeavesTheHandAsDrawnFromEitherArmAndSide) {
    constexpr Fixed kTwoMetres = 131072;
    struct Case {
        const char* name;
        std::int32_t bowler;
        bool firstSide;
        Fixed placeX;  ///< Where the bowler runs in: 2 m out for a left-armer's first side and a
                       ///< right-armer's other one.
    };
    const std::vector<Case> cases{
        {"left arm, first side", 0, true, kTwoMetres},
        {"left arm, other side", 0, false, 0},
        {"right arm, first side", 1, true, 0},
        {"right arm, other side", 1, false, -kTwoMetres},
    };
    // Both run-up clips get the same length, so the loop below suits either bowler: 400 frames of
    // 20 ms cover 8000 ms.
    match.clips.lengths[clips::kFastRunUp] = 6500;
    match.clips.lengths[clips::kMediumRunUp] = 6500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match.common->currentBowler = c.bowler;
        bowling.ResetBowling();
        const bool leftArm = c.bowler == 0;
        EXPECT_EQ(figure->scale.x, leftArm ? -kFixedOne : kFixedOne);
        // Set after the reset, which prepares the bowler's figure, so the case's side is the one
        // in use when the run-up starts.
        bowling.bowlerSide = c.firstSide;
        match.clips.boneOffsets[{figure.get(), 15}] = Vector3{30000, 150000, -50000};
        match.state = 2;
        bowling.selectionDone = true;
        match.common->handOff.waitingForBowler = 1;
        match.common->handOff.ballReleased = 0;
        bowling.Update();
        ASSERT_EQ(match.requested, 4);
        // The fake match changes state only when told to, so the request for 4 must be applied
        // before the run-up can play on towards the release.
        match.ApplyRequest();
        for (int i = 0; i < 400 && match.requested != 8; ++i) {
            match.Frame(20);
            bowling.Update();
        }
        ASSERT_EQ(match.requested, 8);
        // The bone offset is mirrored before the place is added. The left arm on its first side
        // releases at 131072 - 30000 = 101072, and the right arm on its other side at -131072 +
        // 30000 = -101072.
        EXPECT_TRUE(bowling.released);
        // The hand is drawn at the bowler's place, mirrored for the left arm.
        EXPECT_EQ(bowling.releasePoint, (Vector3{c.placeX + (leftArm ? -30000 : 30000), 150000, -50000}));
    }
}

TEST_F(BowlRig, SideButtonDoesNothingOnceTheRunUpRuns) {
    match.TouchUp(20, 160);
    bowling.ToggleBowlerSide();
    EXPECT_FALSE(bowling.bowlerSide);
    bowling.runUpActive = true;
    // The tap's edge has not been cleared, so this call sees the same press on the button. Only
    // the running run-up differs, and without that check the side would flip back to true.
    bowling.ToggleBowlerSide();
    EXPECT_FALSE(bowling.bowlerSide);
}

}  // namespace
