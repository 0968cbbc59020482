// The bat, body and stump tests against the squared-distance rule worked out in double precision.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/scene/Model.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/SimMath.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// The smallest even x offset (raw) whose squared distance reaches `threshold`, by the rule
// floor((dx / 2)^2 / 16384) < threshold.
Fixed FirstMiss(std::int32_t threshold) {
    // Solves the rule for half the offset, rounds up and doubles. For 12000 the root is 14021.7,
    // so half is 14022 and the offset 28044 raw, where the rule gives 12000 and misses. Two raw
    // less gives 11998 and hits.
    return 2 * static_cast<Fixed>(std::ceil(std::sqrt(static_cast<double>(threshold) * 16384.0)));
}

// Places the ball at a fixed point with the bat points 10 m to one side and the body points 10 m
// to the other, so a test only moves the points it wants touched. The tests that reset the ball in
// a loop rely on Reset leaving its position and these points alone.
struct CollisionRig : ::testing::Test {
    CollisionRig() : ball(&match.engineObject, match.common.get()), batting(&match), model(nullptr) {
        ball.ballModel = &model;
        ball.battingController = &batting;
        batting.ball = &ball;
        // Reset comes before the position and the points are set, so that each test starts with an
        // open latch and known geometry.
        ball.Reset();
        ball.SetPosition(kBall);
        for (Vector3& point : ball.batPoints)
            point = Vector3{kBall.x + 10 * kFixedOne, kBall.y, kBall.z};
        for (Vector3& point : ball.bodyPoints)
            point = Vector3{kBall.x - 10 * kFixedOne, kBall.y, kBall.z};
    }
    static constexpr Vector3 kBall{1000, 40000, 700000};

    FakeMatch match;
    BallPhysics ball;
    Batting batting;
    Model model;
};

TEST(SquaredDistance, MatchesTheHalvedDifferenceRule) {
    const Vector3 a{123456, -98765, 811968};
    const Vector3 b{-45678, 4321, 700001};
    double sum = 0.0;
    for (auto [p, q] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}, std::pair{a.z, b.z}}) {
        // Each axis is halved towards zero, squared and divided by itself before the sum, so the
        // order of rounding matters. The z difference of 111967 is odd and halves to 55983, which
        // covers the truncation.
        const double half = std::trunc((static_cast<double>(p) - q) / 2.0);
        sum += std::floor(half * half / 16384.0);
    }
    EXPECT_EQ(sim::SquaredDistance(a, b), static_cast<std::int32_t>(sum));
    // Half of 65536 is 32768, whose square is 2^30; divided by 16384 that is 65536, or 1.0 in
    // fixed point.
    EXPECT_EQ(sim::SquaredDistance({0, 0, 0}, {65536, 0, 0}), 65536);  // 1 m squared is 1.0
}

TEST_F(CollisionRig, BatThresholdDependsOnFrameTimeAndBatsman) {
    struct Case {
        std::int32_t frameMs;
        std::uint8_t userBowls;
        std::uint8_t wideReach;
        std::int32_t threshold;
    };
    // The threshold steps up at a 40 ms frame. With userBowls set it is 1.7 times as large, 12000
    // becoming 20400 and 40000 becoming 68000, and wideReach then gives 80000 at either frame
    // time.
    const Case cases[] = {
        {39, 0, 0, 12000}, {40, 0, 0, 40000}, {39, 1, 0, 20400},
        {39, 1, 1, 80000}, {40, 1, 0, 68000}, {40, 1, 1, 80000},
    };
    for (const Case& c : cases) {
        for (const bool inside : {true, false}) {
            // Reopens the latch, which a hit in the previous round has closed.
            ball.Reset();
            match.Frame(c.frameMs);
            ball.userBowls = c.userBowls;
            ball.wideReach = c.wideReach;
            // Two raw units separate the last hit from the first miss. The other points, 10 m
            // away, measure 6553600, far over any threshold here, so only point 7 can be returned.
            const Fixed dx = FirstMiss(c.threshold) - (inside ? 2 : 0);
            ball.batPoints[7] = Vector3{kBall.x + dx, kBall.y, kBall.z};
            EXPECT_EQ(ball.CheckBatCollision(), inside ? 7 : -1)
                << c.frameMs << " ms, computer " << int(c.userBowls) << ", reach " << int(c.wideReach);
        }
    }
}

TEST_F(CollisionRig, FirstContactLatchesOutEveryLaterOne) {
    match.Frame(20);
    ball.batPoints[3] = kBall;
    EXPECT_EQ(ball.CheckBatCollision(), 3);
    EXPECT_EQ(ball.hitLatch, 1);
    EXPECT_EQ(ball.CheckBatCollision(), -1);
    ball.bodyPoints[0] = kBall;
    EXPECT_EQ(ball.CheckBodyCollision(), -1);
    ball.stumpPoints[1] = kBall;
    // A bat or body index of 0 or more would spare the stumps by itself. With both at -1, the
    // latch is the only reason left for the miss.
    ball.batHitIndex = ball.bodyHitIndex = -1;
    EXPECT_EQ(ball.CheckStumpCollision(), -1);
}

TEST_F(CollisionRig, StumpsAreSafeOnceBatOrBodyWasHit) {
    ball.stumpPoints[0] = kBall;
    // The indices are written by hand, so the latch stays open and the last check can still find
    // stump point 0.
    ball.batHitIndex = 4;
    EXPECT_EQ(ball.CheckStumpCollision(), -1);
    ball.batHitIndex = -1;
    ball.bodyHitIndex = 2;
    EXPECT_EQ(ball.CheckStumpCollision(), -1);
    ball.bodyHitIndex = -1;
    EXPECT_EQ(ball.CheckStumpCollision(), 0);
}

TEST_F(CollisionRig, LegsAreNarrowerThanTheUpperBody) {
    // 0.3 m away: inside the upper body's 0.35 m, outside the legs' 0.25 m.
    const Vector3 near{kBall.x + 19661, kBall.y, kBall.z};
    // The offset of 19661 raw measures 5897 by the squared rule, between the legs' 0.25 m (4096)
    // and the upper body's 0.35 m (about 8028). Point 5 belongs to the legs and point 2 to the
    // upper body.
    ball.bodyPoints[5] = near;
    EXPECT_EQ(ball.CheckBodyCollision(), -1);
    ball.bodyPoints[2] = near;
    EXPECT_EQ(ball.CheckBodyCollision(), 2);
}

TEST_F(CollisionRig, BatContactWithoutAShotStartsNothing) {
    match.Frame(20);
    ball.batPoints[0] = kBall;
    // With no shot chosen the contact is still recorded in batHitIndex, but the call returns false
    // and arms neither a ground shot nor the boundary.
    batting.shotName.clear();
    EXPECT_FALSE(ball.CheckBatAndBodyCollision());
    EXPECT_EQ(ball.batHitIndex, 0);
    EXPECT_FALSE(ball.groundShot);
    EXPECT_FALSE(ball.boundaryArmed);
}

TEST_F(CollisionRig, BatContactStartsAGroundOrLoftedShot) {
    for (const bool lofted : {false, true}) {
        ball.Reset();
        match.Frame(20);
        ball.batPoints[0] = kBall;
        ball.bodyPoints[0] = kBall;  // bat first: the body is not tested
        batting.shotName = "front_foot_cover_drive.a3d";
        batting.lofted = lofted;
        // A 3-4-5 direction of length 5, so its x must come back as 3 / 5 = 0.6 once the contact
        // has normalised it.
        batting.shotDirection = {3 * kFixedOne, 0, 4 * kFixedOne};
        EXPECT_TRUE(ball.CheckBatAndBodyCollision());
        // Still the -2 left by Reset, where a body test that missed would have stored -1.
        EXPECT_EQ(ball.bodyHitIndex, -2);
        EXPECT_EQ(ball.groundShot, !lofted);
        EXPECT_EQ(ball.loftedStart, lofted);
        EXPECT_TRUE(ball.boundaryArmed);
        EXPECT_EQ(ball.hitPoint, kBall);
        EXPECT_NEAR(batting.shotDirection.x / 65536.0, 0.6, 1e-3);
        EXPECT_EQ(ball.recordedShotName, batting.shotName);
        if (!lofted) {
            EXPECT_TRUE(ball.flight.IsPhysicsEnable()) << "the ground shot flies off the bat at once";
        }
    }
}

TEST_F(CollisionRig, BodyContactDropsTheBallBackDownThePitch) {
    match.Frame(20);
    ball.bodyPoints[1] = kBall;
    // The return value reports a bat shot only. A body hit returns false and shows in the flags
    // and the drift instead.
    EXPECT_FALSE(ball.CheckBatAndBodyCollision());
    EXPECT_EQ(ball.bodyHitIndex, 1);
    EXPECT_TRUE(ball.bodyHit);
    EXPECT_TRUE(ball.lbwPending);
    EXPECT_TRUE(batting.bodyHit);
    // The drift is checked by its range, not by a value: x from 0 to 14999 and z always negative,
    // from -59998 to -30000.
    EXPECT_GE(ball.bodyDriftX, 0);
    EXPECT_LT(ball.bodyDriftX, 15000);
    EXPECT_LE(ball.bodyDriftZ, -30000);
    EXPECT_GE(ball.bodyDriftZ, -59998);
}

TEST_F(CollisionRig, ReplayReturnsThePointTheBallLeavesAfterComingNear) {
    batting.replaying = true;
    match.Frame(20);
    // Point 2 within the near radius (0.96 m) but outside the hit threshold; the next is 10 m off.
    ball.batPoints[2] = Vector3{kBall.x + FirstMiss(12000), kBall.y, kBall.z};
    // Points are taken in index order: 0 and 1 are far, 2 is about 0.43 m away and marks the ball
    // as near, and 3 is the first far point after that, so 3 is returned.
    EXPECT_EQ(ball.CheckBatCollision(), 3);
    EXPECT_TRUE(ball.ballWasNear);
    EXPECT_EQ(ball.hitLatch, -1) << "a replay neither tests nor sets the latch";
}

}  // namespace
