// The match ball through a delivery, its shots, throws and drawing inputs, against the rules in
// double precision.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/scene/Model.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Raw units in one metre, the 16.16 fixed-point scale. Dividing a raw coordinate by it gives
// metres, which is how the tolerances below are stated.
constexpr double kRaw = 65536.0;

// The cast cuts towards zero, so a metre value is kept to the raw unit below it in size: 0.2 m is
// 13107.2 and becomes 13107. Exact comparisons therefore need both sides built by this function.
Fixed Raw(double metres) { return static_cast<Fixed>(metres * kRaw); }

// Joins a real ball, batting and bowling to one scripted match, so that a test sets the
// controllers' fields by hand and steps the ball itself. The match is declared first because
// members are built in declaration order and the other constructors take pointers into it.
struct BallRig : ::testing::Test {
    BallRig()
        : ball(&match.engineObject, match.common.get()), batting(&match), bowling(&match), model(nullptr) {
        // The controllers hold plain pointers to one another. All of them are set before Reset,
        // which is expected to leave the batting side's release timer at 0 as well as the ball's
        // own state.
        ball.ballModel = &model;
        ball.battingController = &batting;
        ball.bowlingController = &bowling;
        batting.ball = &ball;
        // The keeper's distance is the far end of the arc after the bounce, and the arrival
        // prediction below divides by it, so the tests that expect 19.0 depend on this value.
        ball.keeperZ = Raw(19.0);
        ball.Reset();
    }
    /// Steps frames until `done` or `most` frames; returns the frames run.
    template <typename Done>
    int Run(int ms, int most, Done done) {
        // The condition is tested before each step, so one that already holds returns 0 with no
        // frame run. One that first holds after the last step still returns `most`, which is why
        // callers check the flags again afterwards.
        for (int i = 0; i < most; ++i) {
            if (done()) return i;
            match.Frame(ms);
            ball.FromCommonPage();
        }
        return most;
    }
    void Release(Vector3 from, Vector3 aim, int speed) {
        bowling.releasePoint = from;
        bowling.aim = aim;
        bowling.speed = speed;
        bowling.released = true;
        // One frame of time serves both calls. The release takes two passes of the state machine,
        // and neither moves the ball: the first test finds it still exactly at the release point.
        match.Frame(20);
        ball.FromCommonPage();  // sees the release
        ball.FromCommonPage();  // releases
    }

    FakeMatch match;
    BallPhysics ball;
    Batting batting;
    Bowling bowling;
    Model model;
};

TEST_F(BallRig, DeliveryReachesThePitchingSpotAfterSevenTenthsOfASecondOfPlay) {
    const Vector3 from{Raw(0.2), Raw(2.2), Raw(-9.0)};
    const Vector3 aim{Raw(0.3), Raw(0.5), Raw(6.78)};
    Release(from, aim, 17);
    ASSERT_EQ(ball.ballState, kBallBeforeBounce);
    EXPECT_EQ(bowling.speed, 16) << "speeds above 16 are cut at release";
    EXPECT_TRUE(ball.inFlight);
    EXPECT_FALSE(ball.hideBall);
    EXPECT_EQ(ball.Position(), from);

    // The pitching spot takes its x and z from the aim but not its height: the aim's 0.5 m is
    // ignored and the arc ends at 10000 raw.
    for (int frame = 0; frame < 35; ++frame) {
        match.Frame(20);
        ball.FromCommonPage();
    }
    // 35 frames of 20 ms: the aimed arc's end, the pitching spot 0.1526 m up.
    EXPECT_NEAR(ball.Position().x / kRaw, 0.3, 2e-3);
    EXPECT_NEAR(ball.Position().y / kRaw, 10000 / kRaw, 2e-3);
    EXPECT_NEAR(ball.Position().z / kRaw, 6.78, 2e-3);
    EXPECT_FALSE(ball.bounced) << "the bounce comes below 5001 raw, under the pitching height";

    // The ball still has to fall from 10000 raw to under 5001, so up to ten more frames, 200 ms,
    // are allowed for the bounce.
    Run(20, 10, [&] { return ball.bounced; });
    ASSERT_TRUE(ball.bounced);
    // Swing type 2 keeps the aim line; speed 16 puts the end 1.53 m up at the keeper.
    EXPECT_EQ(ball.target, (Vector3{aim.x, 100000, Raw(19.0)}));
    // The target is in raw units and the flight's end in float metres; both must name the same
    // keeper distance.
    EXPECT_FLOAT_EQ(ball.flight.end.z, static_cast<float>(Raw(19.0) / kRaw));
}

TEST_F(BallRig, ArrivalPredictionCountsFramesOfTheFrameTime) {
    auto predicted = [](double ms, double keeperZ) {
        // Flight time gained in a frame at 16/21 of real time: 20 ms gives about 0.01524. The 0.7
        // to the pitch is then 45.94 frames, and adding 1 before the cut makes 46.
        const double s = ms / 1000.0 * 16.0 / 21.0;
        const int toPitch = static_cast<int>(0.7 / s + 1.0);
        // The stretch from pitch to batsman is the fraction 8.836 / 16.905 = 0.5227 of the way to
        // the keeper, or 24.01 frames, counted as 25. The prediction at 20 ms is then 20 x (46 +
        // 25) - 70 = 1350 ms.
        const int toBatsman =
            static_cast<int>((716384 / kRaw - 137280 / kRaw) / (keeperZ - 137280 / kRaw) * 0.7 / s + 1.0);
        return static_cast<int>(ms) * (toPitch + toBatsman) - 70;
    };
    Release({0, Raw(2.0), Raw(-9.0)}, {0, 0, Raw(6.0)}, 12);
    EXPECT_EQ(ball.expectedArrivalMs, predicted(20.0, 19.0));

    // A frame of no time predicts as a 1 ms frame instead of dividing by zero.
    ball.Reset();
    // The flag is set by hand instead of through Release, which would step a 20 ms frame. At 1 ms
    // the counts are 919 and 481, so 1400 - 70 = 1330 ms is expected.
    bowling.released = true;
    match.Frame(0);
    ball.FromCommonPage();
    ball.FromCommonPage();
    EXPECT_EQ(ball.expectedArrivalMs, predicted(1.0, 19.0));
}

TEST_F(BallRig, BouncesBelow5001Raw) {
    struct Case {
        double height;
        bool bounces;
    };
    // The cases lie half a raw unit either side of 5001, and both heights are exact in a float, so
    // rounding cannot carry one across the limit.
    for (const Case c : {Case{5000.5 / kRaw, true}, Case{5001.5 / kRaw, false}}) {
        ball.Reset();
        ball.ballState = kBallBeforeBounce;
        // The position is put at height 0 in both cases while the flight carries the height under
        // test. The second case must not bounce, so the flight's height decides and not the one
        // set here.
        ball.SetPosition({0, 0, Raw(5.0)});
        ball.flight.SetUp(Vec3{0.0f, static_cast<float>(c.height), 5.0f}, Vec3{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
        match.Frame(20);
        ball.FromCommonPage();
        EXPECT_EQ(ball.bounced, c.bounces) << c.height * kRaw;
    }
}

TEST_F(BallRig, EndPointFollowsSwingAndSpeed) {
    // Style of team 0's first bowler: fast, swing distance 41845.
    match.common->bowlingTeam = 0;
    match.common->currentBowler = 0;
    const Fixed s = 41845;
    struct Case {
        int swing, speed;
        Fixed x, y;
    };
    // Types 0 to 4 run from a full swing to +x through none to a full swing to -x, and a type
    // outside that range keeps the aim line. With s / 2 cut to 20922, type 1 ends at 30922 and
    // type 3 at -10922. The height depends on the speed alone.
    const Case cases[] = {
        {0, 10, 10000 + s, 60000},     {1, 10, 10000 + s / 2, 60000}, {2, 7, 10000, 90000},
        {3, 13, 10000 - s / 2, 90000}, {4, 16, 10000 - s, 100000},    {7, 3, 10000, 100000},
        {-1, 14, 10000, 100000},
    };
    for (const Case& c : cases) {
        bowling.aim = {10000, 0, Raw(6.0)};
        bowling.swingType = c.swing;
        bowling.speed = c.speed;
        const Vector3 end = ball.GetTargetPos();
        EXPECT_EQ(end.x, c.x) << "swing " << c.swing;
        EXPECT_EQ(end.y, c.y) << "speed " << c.speed;
        EXPECT_EQ(end.z, ball.keeperZ);
    }
}

TEST_F(BallRig, FrictionSlowsGroundSpeedsOfEitherSign) {
    struct Case {
        Fixed speed, after;
    };
    // At 10 ms the limit is 400000 and the loss 200000, so 1000000 becomes 800000. Exactly 400000
    // is not above the limit and stops, while -400001 keeps -200001.
    const int ms = 10;
    // |v| above 40000 a ms loses 20000 a ms; otherwise the ball stops.
    const Case cases[] = {
        {1000000, 800000}, {-1000000, -800000}, {400000, 0}, {-400000, 0}, {-400001, -200001}};
    for (const Case& c : cases) {
        ball.Reset();
        ball.ballState = kBallGroundShot;
        ball.groundShot = true;
        ball.SetPosition({0, Raw(0.5), Raw(12.0)});
        batting.shotSpeed = {c.speed, 0, c.speed};
        batting.shotDirection = {0, 0, kFixedOne};
        match.Frame(ms);
        ball.FromCommonPage();
        EXPECT_EQ(batting.shotSpeed.x, c.after) << c.speed;
        EXPECT_EQ(batting.shotSpeed.z, c.after) << c.speed;
    }
}

TEST_F(BallRig, GroundShotOverTheRopeIsAFourNeverASix) {
    ball.ballState = kBallGroundShot;
    ball.groundShot = true;
    ball.boundaryArmed = true;
    ball.SetPosition({0, Raw(0.5), Raw(60.0)});
    // The launch point is in float metres and the position in raw units. Both describe the same
    // spot and have to be changed together.
    ball.launchPoint = {0.0f, 0.5f, 60.0f};
    // Friction takes 20000 x 20 = 400000 off in a frame, so 400 frames remove at most 160000000
    // and the ball cannot stop short of the rope.
    batting.shotSpeed = {0, 0, 300000000};
    batting.shotDirection = {0, 0, kFixedOne};
    const int frames = Run(20, 400, [&] { return ball.four || ball.six; });
    EXPECT_LT(frames, 400);
    EXPECT_TRUE(ball.four);
    EXPECT_FALSE(ball.six);
    EXPECT_FALSE(ball.groundShot);
}

// A lofted hit from `startZ` m out along +z at `metresPerSecond`.
void LoftedHit(BallRig& rig, double startZ, double metresPerSecond) {
    rig.ball.ballState = kBallLoftedShot;
    rig.ball.loftedStart = true;
    rig.ball.boundaryArmed = true;
    rig.ball.SetPosition({0, Raw(1.0), Raw(startZ)});
    rig.ball.launchPoint = {0.0f, 1.0f, static_cast<float>(startZ)};
    // Metres a second become raw units a millisecond, scaled by 65536 once more: 20 m/s is 1310.72
    // raw a ms and is stored as 85899345. The y value is a small whole number that is not scaled
    // this way.
    rig.batting.shotSpeed = {0, 10, static_cast<Fixed>(metresPerSecond * kRaw / 1000.0 * kRaw)};
    rig.batting.shotDirection = {0, 0, kFixedOne};
}

TEST_F(BallRig, LoftedShotLandingBeyondTheRopeIsASix) {
    // From 40 m out the ball comes down near 75 m, past a boundary radius of 4500000 raw, about
    // 68.7 m. The slower hit in the next test lands at 57 m, inside it.
    LoftedHit(*this, 40.0, 20.0);  // about 35 m of carry
    Run(20, 600, [&] { return ball.four || ball.six; });
    EXPECT_TRUE(ball.six);
    EXPECT_FALSE(ball.four);
}

TEST_F(BallRig, LoftedShotBouncingInsideTheRopeIsAFour) {
    LoftedHit(*this, 40.0, 10.0);  // lands about 57 m out, then bounces on over the rope
    Run(20, 2000, [&] { return ball.four || ball.six; });
    EXPECT_TRUE(ball.four);
    EXPECT_FALSE(ball.six);
}

TEST_F(BallRig, ThrowFromBesideTheTargetArrivesOnItsFirstFrame) {
    ball.ballState = kBallGroundShot;
    ball.SetPosition({Raw(1.0), Raw(1.0), Raw(12.0)});
    ball.throwStart = ball.Position();
    ball.throwTarget = {Raw(1.2), Raw(1.0), Raw(12.0)};
    ball.throwRequested = true;
    // This first frame only changes the state. The throw itself runs in the second frame and, with
    // 0.2 m to cover, ends there and returns the ball to waiting.
    match.Frame(20);
    ball.FromCommonPage();  // the shot state hands over to the throw
    ASSERT_EQ(ball.ballState, kBallThrow);
    match.Frame(20);
    ball.FromCommonPage();
    EXPECT_TRUE(ball.throwArrived);
    EXPECT_TRUE(ball.throwDone);
    EXPECT_EQ(ball.ballState, kBallWaiting);
}

TEST_F(BallRig, LongThrowTakesTwiceItsDistanceOverTheBoundaryRadius) {
    // The throw state is set directly, so the first frame below already launches the throw, with
    // no frame spent on the handover.
    ball.ballState = kBallThrow;
    ball.SetPosition({Raw(40.0), Raw(1.0), Raw(0.0)});
    ball.throwStart = ball.Position();
    ball.throwTarget = {Raw(0.5), Raw(1.0), Raw(12.4)};
    ball.throwRequested = true;
    // The distance is 41.4 m, about 2713230 raw, which makes the expected throw time 2 x 2713230 /
    // 4500000 = 1.206.
    const double d = std::hypot(39.5, 12.4) * kRaw;
    match.Frame(20);
    ball.FromCommonPage();
    EXPECT_NEAR(ball.throwTime, 2.0 * d / 4500000.0, 1e-3);
    EXPECT_TRUE(ball.throwLaunched);
    Run(20, 200, [&] { return ball.throwArrived; });
    EXPECT_TRUE(ball.throwArrived);
    // Arrival is judged over the ground only, to within a metre; the height is left out.
    EXPECT_LT(std::hypot((ball.Position().x - ball.throwTarget.x) / kRaw,
                         (ball.Position().z - ball.throwTarget.z) / kRaw),
              1.0);
}

TEST_F(BallRig, ResetHidesTheBallAndKeepsTheReplayRecord) {
    Release({0, Raw(2.0), Raw(-9.0)}, {0, 0, Raw(6.0)}, 12);
    // Copied before the reset, so that the later comparison is with the recorded release and not
    // with the field itself.
    const Vector3 recorded = ball.replayRecord.release;
    ball.four = true;
    ball.hitLatch = 1;
    ball.flightElapsed = 1.3f;  // read by the keeper before the next release
    ball.Reset();
    EXPECT_EQ(ball.flightElapsed, 0.0f);
    EXPECT_EQ(ball.ballState, kBallWaiting);
    EXPECT_TRUE(ball.hideBall);
    EXPECT_FALSE(ball.four);
    // The latch reads -1 while no contact has been made and 1 after one. The hit index of -2 is
    // distinct from the -1 that the collision checks return for a miss.
    EXPECT_EQ(ball.hitLatch, -1);
    EXPECT_EQ(ball.batHitIndex, -2);
    EXPECT_FLOAT_EQ(ball.throwTime, 1.5f);
    EXPECT_EQ(ball.replayRecord.release, recorded);
    EXPECT_EQ(batting.timeSinceRelease, 0);
}

}  // namespace
