// The computer bowler's run-up, meter and release and the computer batsman's shot, driven by a
// scripted clock, touch and clips.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/scene/Model.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/SimMath.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Runs the real computer bowler and its simulation against a scripted match. Its draws come from
// the clock, so a test picks an outcome by choosing a time with the wanted remainder, such as 17 x
// 1000 + 3 for speed draw 3.
struct BowlerRig : ::testing::Test {
    BowlerRig() : bowlerFigure(MakeFigure()), bowler(&match, &simulation) {
        simulation.Init(5, &match.engineObject, kDifficultyHard);
        bowler.SetPuppetPointer(bowlerFigure.get());
        match.common->bowlingTeam = 0;
        match.common->currentBowler = 1;  // right-arm medium pace: release at 5360 ms
        // The clip is longer than the 5360 ms release time, so the run-up reaches its release
        // before the clip ends.
        match.clips.lengths["bowler_medium_pace_non_inplace.a3d"] = 6500;
        // The release point is expected to equal this scripted offset of bone 15.
        match.clips.boneOffsets[{bowlerFigure.get(), 15}] = Vector3{20000, 140000, -60000};
        bowler.ResetBowling();
    }
    /// Key up for a frame, then down: the tap that starts a run-up, drawn at clock `ms`.
    void Tap(std::int64_t ms) {
        match.state = 2;
        // The update with the key up is needed because a touch that is still held starts nothing.
        // The clock is set after it, so only the second update draws at `ms`.
        match.engineObject.keys.KeyUp(kKeyContinue);
        bowler.Update();
        match.engineObject.clock.nowMs = ms;
        match.engineObject.keys.KeyDown(kKeyContinue);
        bowler.Update();
    }
    /// Runs the run-up in 20 ms frames until the release is asked for.
    int RunUp() {
        // Puts the state requested by the tap into force before the frames are run.
        match.ApplyRequest();
        // The cap is 20 s of play. The result is the index of the frame that asked for state 8, so
        // 0 is a valid answer and -1 means that no release came.
        for (int frame = 0; frame < 1000; ++frame) {
            match.Frame(20);
            bowler.Update();
            if (match.requested == 8) return frame;
        }
        return -1;
    }

    FakeMatch match;
    CricketAISimulation simulation;
    std::unique_ptr<Puppet> bowlerFigure;
    AIBowling bowler;
};

TEST_F(BowlerRig, OneTapStartsOneRunUp) {
    Tap(1700);
    ASSERT_EQ(match.requests.size(), 1u);
    EXPECT_EQ(match.requests[0].first, 4);
    // Two more updates with the key still down must add no request.
    bowler.Update();  // still held
    bowler.Update();
    EXPECT_EQ(match.requests.size(), 1u) << "a held touch starts no second run-up";
    EXPECT_TRUE(bowler.runUpStartedForKeeper);
    EXPECT_TRUE(bowler.runUpStartedForBatsmen);
    EXPECT_EQ(match.clips.CurrentClip(bowlerFigure.get()), "bowler_medium_pace_non_inplace.a3d");
}

TEST_F(BowlerRig, SlowDrawBowlsElevenAndReleasesAtTwelveWithTheMeterNeverDrawn) {
    Tap(17 * 1000 + 3);  // speed draw 3: below 7, so 11
    EXPECT_EQ(bowler.meterTarget, 785);
    EXPECT_EQ(match.common->handOff.displayedBowlingSpeed, 132);
    ASSERT_GE(RunUp(), 0);
    // 785 holds eleven whole steps of 70, which is 770, and one more makes 12. The speed at
    // release therefore differs from the 11 that was drawn.
    EXPECT_EQ(bowler.speed, 12) << "one more than the whole 70-steps in the meter target";
    EXPECT_FALSE(bowler.noBall);
    EXPECT_TRUE(bowler.released);
    // The release falls exactly on a frame here: 268 frames of 20 ms are 5360 ms.
    EXPECT_EQ(match.clips.ClipTime(bowlerFigure.get()), 5360);
    EXPECT_EQ(bowler.releasePoint, (Vector3{20000, 140000, -60000}));
    EXPECT_EQ(match.common->handOff.ballReleased, 1);
}

TEST_F(BowlerRig, FastDrawsAreNoBallsOnTheSmallLayoutOnly) {
    struct Case {
        int draw;
        unsigned layout;
        bool noBall;
    };
    // On layout 1 a draw of 14 or more is a no-ball and 13 is still legal. On layout 0 even 16,
    // the highest remainder of 17, is legal.
    for (const Case c : {Case{13, 1, false}, Case{14, 1, true}, Case{16, 1, true}, Case{16, 0, false}}) {
        bowler.ResetBowling();
        match.engineObject.layout = c.layout;
        // Drops the request left by the previous case, so that each tap starts from an empty list.
        match.requests.clear();
        Tap(17 * 2000 + c.draw);
        EXPECT_EQ(bowler.noBall, c.noBall) << c.draw << " on layout " << c.layout;
    }
}

TEST_F(BowlerRig, PitchingSpotLeansTowardsTheBatsmansSide) {
    // The spot is drawn from the clock modulo 15, and 1504 leaves 4.
    match.engineObject.clock.nowMs = 15 * 100 + 4;  // spot 4: x 15000
    simulation.bowlingAI->cycleCounter = 3;         // not the cycle's fixed ball
    simulation.bowlingAI->fixedSpotIndex = 0;
    simulation.batsmanType = 0;
    bowler.markerPending = true;
    match.state = 7;
    bowler.Update();
    // The spot's own x of 15000 is moved by 16384, a quarter of a metre, for batsman type 0, which
    // gives 31384.
    EXPECT_EQ(bowler.aim, (Vector3{15000 + 16384, 32768, 344229}));
}

TEST_F(BowlerRig, ThePitchingSpotIsDrawnTheFrameAfterTheRunUpStarts) {
    simulation.bowlingAI->cycleCounter = 3;
    simulation.bowlingAI->fixedSpotIndex = 0;
    simulation.batsmanType = 0;
    const Vector3 before = bowler.aim;
    // The tap's clock, 17009, leaves 14 modulo 15 and not 4. The aim expected below can therefore
    // only come from a draw at the later clock.
    Tap(17 * 1000 + 9);
    EXPECT_TRUE(bowler.markerPending) << "not on the frame of the tap";
    EXPECT_EQ(bowler.aim, before);
    match.ApplyRequest();
    match.engineObject.clock.nowMs = 15 * 100 + 4;  // the next frame's clock draws spot 4
    bowler.Update();
    EXPECT_FALSE(bowler.markerPending);
    EXPECT_EQ(bowler.aim, (Vector3{15000 + 16384, 32768, 344229}));
}

TEST_F(BowlerRig, ReplayJoinsTheRunUpLateAndBowlsTheRecordedBall) {
    Tap(17 * 1000 + 9);  // speed 9
    const std::int32_t target = bowler.meterTarget;
    // The recorded swing and aim are set before ResetBowling, and the target comes from the first
    // tap, so this test also requires the reset to keep all three.
    bowler.replaySwing = 4;
    bowler.replayAim = {12345, 32768, 444229};
    bowler.ResetBowling();
    bowler.replaying = true;
    match.requests.clear();
    // A live draw of 2 is below 7 and would be raised to 11, so an unchanged meter target shows
    // that the recorded speed was used.
    Tap(17 * 1000 + 2);  // another draw, which the replay must not use
    // Joining at 4000 ms leaves 1360 ms of run-up before the release at 5360.
    EXPECT_EQ(match.clips.ClipTime(bowlerFigure.get()), 4000)
        << "pace bowlers join at 4 s on the small layout";
    EXPECT_EQ(bowler.meterTarget, target);
    ASSERT_GE(RunUp(), 0);
    EXPECT_EQ(bowler.swingType, 4);
    EXPECT_EQ(bowler.aim, (Vector3{12345, 32768, 444229}));
}

TEST(AIBowling, FieldPresetByBallsBowled) {
    // The preset changes only at these ball counts, each the start of a six-ball over. In between,
    // as at 7, and at a start with no entry, as at 126, the current preset passed in comes back.
    const std::pair<int, int> changes[] = {{0, 18}, {6, 10}, {12, 17}, {66, 1}, {78, 3}, {120, 11}};
    for (auto [balls, preset] : changes)
        EXPECT_EQ(AIBowling::PresetForBalls(balls, 5), preset) << balls;
    EXPECT_EQ(AIBowling::PresetForBalls(7, 5), 5);
    EXPECT_EQ(AIBowling::PresetForBalls(126, 5), 5);
}

TEST(AIBatting, ShotAngleIsTheClockModuloSixtyNeverNegative) {
    // A clock whose low 32 bits read as a negative signed number.
    const std::int64_t late = 0x80000005LL;
    // Read as unsigned, the low bits are 2147483653, which leaves 13. Read as signed they would
    // leave -3, a negative angle.
    EXPECT_EQ(AIBatting::ShotAngle(late, 0, false), static_cast<int>(0x80000005ULL % 60));
    for (std::int64_t ms : {0LL, 59LL, 0xFFFFFFFFLL, 0x1234567890LL}) {
        const int angle = AIBatting::ShotAngle(ms, 0, false);
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 60);
    }
    // A clock of 120 leaves 0 modulo 60, so these four results are the bare base angles for the
    // shot and the flag. Shot 3 has a different base when the flag is set.
    EXPECT_EQ(AIBatting::ShotAngle(120, 3, false), 300);
    EXPECT_EQ(AIBatting::ShotAngle(120, 3, true), 195);
    EXPECT_EQ(AIBatting::ShotAngle(120, 8, false), 165);
    EXPECT_EQ(AIBatting::ShotAngle(120, 2, false), 15);
}

TEST(AIBatting, TimingByTheBattingTeamsStrength) {
    struct Case {
        int team, timing;
    };
    // The user bowls (team 5); the computer's side bats.
    for (const Case c : {Case{0, 50000}, Case{4, 50000}, Case{8, 47500}, Case{12, 47500}, Case{1, 45000}}) {
        EXPECT_EQ(AIBatting::TeamTiming(50000, c.team, 5, 5), c.timing) << c.team;
    }
}

// Runs the computer batsman for team 0 while the user's team 5 bowls. Tests place the ball by hand
// and step the batsman alone, so the ball moves only when BallAt is called.
struct BatsmanRig : ::testing::Test {
    BatsmanRig()
        : striker(MakeFigure()),
          nonStriker(MakeFigure()),
          batsman(&match, &simulation),
          ball(&match.engineObject, match.common.get()),
          ballModel(nullptr) {
        simulation.Init(5, &match.engineObject, kDifficultyEasy);
        batsman.SetPuppetPointer(striker.get());
        batsman.nonStriker = nonStriker.get();
        batsman.ball = &ball;
        ball.ballModel = &ballModel;
        match.common->battingTeam = 0;
        match.common->bowlingTeam = 5;
        match.common->userTeam = 5;
        match.userBowls = true;
        // The reset places both figures on their marks, so it has to follow the lines that hand
        // them over.
        batsman.ResetBatting();
        // With every column of this region giving shot 4, the tests can rely on the straight drive
        // and its trigger distance whatever is drawn.
        simulation.battingAI->SetBattingMatrixRegion(0);  // every column: shot 4
    }
    // The shot is chosen by one update in state 4. State 8 is then set by hand, and updates in
    // that state compare the ball with the trigger.
    void ChooseShot() {
        match.state = 4;
        match.Frame(20);
        batsman.Update();
        match.state = 8;
    }
    // Only z varies, in metres: 3.0 becomes 196608 raw.
    void BallAt(double z) { ball.SetPosition({0, 40000, static_cast<Fixed>(z * 65536.0)}); }

    FakeMatch match;
    CricketAISimulation simulation;
    std::unique_ptr<Puppet> striker;
    std::unique_ptr<Puppet> nonStriker;
    AIBatting batsman;
    BallPhysics ball;
    Model ballModel;
};

TEST_F(BatsmanRig, ResetPutsBothBatsmenOnTheirMarks) {
    EXPECT_EQ(striker->translation, (Vector3{-21384, 0, 716384}));
    EXPECT_EQ(striker->forward, (Vector3{0, 0, -kFixedOne}));
    EXPECT_EQ(nonStriker->translation, (Vector3{-88473, 0, -807328}));
    EXPECT_EQ(nonStriker->forward, (Vector3{0, 0, kFixedOne}));
    EXPECT_EQ(batsman.shotId, -1);
    EXPECT_TRUE(batsman.runToBowlerEnd);
    match.leftHanded = true;
    batsman.ResetBatting();
    // The left-hander's mark mirrors the right-hander's about x = 6500, not about 0: -21384 and
    // 34384 are each 27884 away. The figure itself is mirrored by the negative x scale.
    EXPECT_EQ(striker->translation, (Vector3{34384, 0, 716384}));
    EXPECT_EQ(striker->scale.x, -kFixedOne);
}

TEST_F(BatsmanRig, BallThatNeverReachesTheTriggerIsLeftAlone) {
    ChooseShot();
    EXPECT_EQ(batsman.shotName, "front_foot_straight_drive.a3d");
    BallAt(2.0);  // short of the 2.29 m trigger of shot 4
    // A full second passes with the ball held short of the trigger. The shot must stay pending and
    // its clip must not start.
    for (int i = 0; i < 50; ++i) {
        match.Frame(20);
        batsman.Update();
    }
    EXPECT_FALSE(batsman.shotTriggered);
    EXPECT_TRUE(batsman.shotPending);
    EXPECT_NE(match.clips.CurrentClip(striker.get()), "front_foot_straight_drive.a3d");
}

TEST_F(BatsmanRig, EasyTimingOfEightyThousandGivesPowerTwentyAndItsGroundSpeed) {
    ChooseShot();
    BallAt(3.0);
    // 1000001 leaves 1 modulo 10 and 41 modulo 60, so one clock value fixes the loft, the timing
    // and the angle together.
    match.engineObject.clock.nowMs = 1000001;  // draw 1 of ten (lofted on easy; timing 80000), 41 of sixty
    match.engineObject.frameDeltaMs = 20;
    batsman.Update();
    EXPECT_TRUE(batsman.shotTriggered);
    EXPECT_FALSE(batsman.shotPending);
    EXPECT_TRUE(batsman.lofted);
    EXPECT_EQ(batsman.timing, 80000);
    EXPECT_EQ(batsman.timingClass, 3);
    EXPECT_EQ(batsman.shotSpeed.y, 20);
    EXPECT_EQ(batsman.shotSpeed.x, 144000000);
    EXPECT_EQ(batsman.shotSpeed.z, 144000000);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), "front_foot_straight_drive.a3d");
    // Shot 4 adds a base of 250 to the draw, giving 291 degrees: a direction of about 0.358 in x
    // and -0.934 in z.
    const double angle = (41 + 250) * M_PI / 180.0;
    EXPECT_NEAR(batsman.shotDirection.x / 65536.0, std::cos(angle), 3e-3);
    EXPECT_NEAR(batsman.shotDirection.z / 65536.0, std::sin(angle), 3e-3);
    EXPECT_EQ(batsman.replayShotName, batsman.shotName);
}

TEST_F(BatsmanRig, ReplayStartsTheRecordedShotWhereTheLiveOneWasTriggered) {
    ChooseShot();
    BallAt(3.0);
    match.engineObject.clock.nowMs = 1000001;
    batsman.Update();
    const Vector3 speed = batsman.shotSpeed;
    const Vector3 direction = batsman.shotDirection;

    batsman.replaying = true;
    // The recorded name, speed, direction and loft must survive this reset, since the replay below
    // reads them back.
    batsman.ResetBatting();
    ChooseShot();
    BallAt(2.0);
    batsman.Update();
    EXPECT_FALSE(batsman.shotStarted);
    // Just past the 2.29 m trigger. The live shot was set off with the ball at 3.0, so the replay
    // waits for the trigger distance and not for that position.
    BallAt(2.3);
    // This clock would draw 7 of ten and 27 of sixty in place of 1 and 41, so a fresh draw would
    // show up in the direction.
    match.engineObject.clock.nowMs = 2000007;  // other draws must not matter in a replay
    batsman.Update();
    EXPECT_TRUE(batsman.shotStarted);
    EXPECT_EQ(batsman.shotName, "front_foot_straight_drive.a3d");
    EXPECT_EQ(batsman.shotSpeed, speed);
    EXPECT_EQ(batsman.shotDirection, direction);
    EXPECT_TRUE(batsman.lofted);
}

TEST_F(BatsmanRig, DefenceIsNeverLoftedAndGoesStraightDown) {
    ChooseShot();
    // Only the name is replaced; the shot chosen is still number 4, with its trigger. The clock is
    // the one that gives a lofted drive with timing 80000, so the lower timing and the missing
    // loft come from the defence clip's name.
    batsman.shotName = "front_foot_defence.a3d";
    BallAt(3.0);
    match.engineObject.clock.nowMs = 1000001;
    batsman.Update();
    EXPECT_FALSE(batsman.lofted);
    EXPECT_EQ(batsman.timing, 40000);
    EXPECT_EQ(batsman.shotSpeed.x, 0);
    EXPECT_EQ(batsman.shotSpeed.z, 32000000);
}

}  // namespace
