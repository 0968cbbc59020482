// Many deliveries of the computer bowling to the computer, with smooth, stalled and slow frames,
// through the ball, the controllers, the fielders, the keeper and the running, in the order the
// match's pages call them. Every delivery must end, and the ball must stay on the ground's scale.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

#include "commonSrc/scene/Model.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BatsmenRunning.h"
#include "game/simulation/CricketAISimulation.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

constexpr int kDeliveries = 2000;
constexpr int kMostFrames = 4000;

struct Soak {
    Soak()
        : batsman(&match, &simulation),
          bowler(&match, &simulation),
          fielding(&match),
          keeper(nullptr, &match),
          ball(&match.engineObject, match.common.get()),
          ballModel(nullptr),
          running(&match) {
        simulation.Init(5, &match.engineObject, kDifficultyMedium);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i] = MakeFigure();
            fielding.fielders[i] = figures[i].get();
        }
        striker = MakeFigure();
        nonStriker = MakeFigure();
        batsman.SetPuppetPointer(striker.get());
        batsman.nonStriker = nonStriker.get();
        batsman.ball = &ball;
        bowler.SetPuppetPointer(figures[4].get());
        bowler.ball = &ball;
        keeper.keeper = figures[10].get();
        keeper.ball = &ball;
        keeper.fielding = &fielding;
        keeper.batting = &batsman;
        keeper.bowling = &bowler;
        fielding.battingController = &batsman;
        fielding.bowlingController = &bowler;
        fielding.ball = &ball;
        ball.ballModel = &ballModel;
        ball.battingController = &batsman;
        ball.bowlingController = &bowler;
        ball.fieldingController = &fielding;
        running.batting = &batsman;
        running.bowling = &bowler;
        running.ball = &ball;
        match.userBowls = true;
        match.common->battingTeam = 0;
        match.common->bowlingTeam = 5;
        match.common->userTeam = 5;
        match.common->currentBowler = 4;
        match.clips.lengths["bowler_medium_pace_non_inplace.a3d"] = 6000;
        match.clips.lengths["bowler_fast_bowling_non_inplace.a3d"] = 6500;
        match.clips.lengths["bowler_leg_spin.a3d"] = 3200;
        match.clips.lengths["bowler_off_spin.a3d"] = 3200;
        match.clips.lengths["batsman_run.a3d"] = 4000;
        match.clips.boneOffsets[{figures[4].get(), 15}] = Vector3{20000, 140000, -500000};
        match.clips.boneOffsets[{figures[10].get(), 16}] = Vector3{0, 50000, 0};
    }

    int Frame(std::mt19937& random) {
        static constexpr std::array<int, 8> kFrames{16, 16, 33, 33, 20, 0, 200, 45};
        const int ms = kFrames[random() % kFrames.size()];
        match.Frame(ms);
        return ms;
    }

    // Bat points along a line in front of the striker.
    void PlaceBat() {
        const Vector3 at = striker->translation;
        for (std::size_t i = 0; i < ball.batPoints.size(); ++i) {
            const Fixed t = static_cast<Fixed>(i % 10) * 6553;
            ball.batPoints[i] = Vector3{at.x + 20000 - t / 2, 20000 + t, at.z + 15000};
        }
        for (std::size_t i = 0; i < ball.bodyPoints.size(); ++i)
            ball.bodyPoints[i] = Vector3{at.x - 10000, 80000 - static_cast<Fixed>(i) * 10000, at.z - 20000};
    }

    /// One delivery; false when it did not end within the frame budget.
    bool Deliver(std::mt19937& random, int region) {
        match.state = match.requested = 2;
        ball.Reset();
        batsman.ResetBatting();
        bowler.ResetBowling();
        fielding.ResetAllFieldingData();
        fielding.ResetFieldersToAlertAnimation();
        ball.userBowls = 1;
        simulation.battingAI->SetBattingMatrixRegion(region);
        match.Frame(20);
        keeper.Update(20);
        match.engineObject.keys.KeyUp(kKeyContinue);
        bowler.Update();
        match.engineObject.keys.KeyDown(kKeyContinue);
        bowler.Update();
        match.engineObject.keys.KeyUp(kKeyContinue);
        int sinceEndOfPlay = 0;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const int ms = Frame(random);
            if (match.requested != match.state) match.ApplyRequest();
            batsman.bowlerSpeed = static_cast<std::uint8_t>(bowler.speed);
            switch (match.state) {
                case 4:
                    bowler.Update();
                    batsman.Update();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    running.UpdateBatsmanAlertAnimations();
                    break;
                case 8: {
                    bowler.Update();
                    PlaceBat();
                    ball.FromCommonPage();
                    batsman.Update();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    if (ball.ballState == kBallGroundShot || ball.ballState == kBallLoftedShot) {
                        match.SetNewState(3, 0);
                        fielding.CalculateFielderDirection();
                        match.common->sharedFlags[SharedFlag::kStopRunLatch] = 1;
                        running.firstRunVeer = 1;
                        running.computerRunRequest = static_cast<std::uint8_t>(random() % 2);
                    }
                    if (keeper.deliveryDone || ball.Position().z > 1600000) return true;
                    if (ball.ballState == kBallStumpsHit || ball.ballState == kBallBodyHit)
                        sinceEndOfPlay += ms;
                    if (sinceEndOfPlay > 3000) return true;
                    if (ball.ballState == kBallWaiting && bowler.released == false && frame > 600)
                        return true;
                    break;
                }
                case 3:
                    fielding.elapsedMs += ms;
                    fielding.Update();
                    ball.FromCommonPage();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    running.UpdateBatsmanAlertAnimations();
                    batsman.runDelayMs += ms;
                    if (batsman.runDelayMs > 100) running.RunLogic();
                    if (ball.four || ball.six || fielding.elapsedMs > 12000) return true;
                    break;
                default:
                    return true;  // the keeper's take or a catch asked for what follows the ball
            }
            const Vector3 at = ball.Position();
            if (std::abs(at.x) > 200 * 65536 || std::abs(at.z) > 200 * 65536) {
                ADD_FAILURE() << "ball left the ground at (" << at.x << ", " << at.z << ") in state "
                              << match.state;
                return true;
            }
        }
        return false;
    }

    FakeMatch match;
    CricketAISimulation simulation;
    std::array<std::unique_ptr<Puppet>, 11> figures;
    std::unique_ptr<Puppet> striker, nonStriker;
    AIBatting batsman;
    AIBowling bowler;
    AIFielding fielding;
    AIWicketkeeping keeper;
    BallPhysics ball;
    Model ballModel;
    BatsmenRunning running;
};

TEST(DeliverySoak, TwoThousandDeliveriesAllEnd) {
    // SIM_SOAK_SEED replays the seed that a failure prints.
    const unsigned seed = std::getenv("SIM_SOAK_SEED") != nullptr
                              ? static_cast<unsigned>(std::atoi(std::getenv("SIM_SOAK_SEED")))
                              : std::random_device{}();
    std::mt19937 random(seed);
    Soak soak;
    int shots = 0;
    int boundaries = 0;
    for (int delivery = 0; delivery < kDeliveries; ++delivery) {
        const int region = static_cast<int>(random() % 13);
        ASSERT_TRUE(soak.Deliver(random, region)) << "delivery " << delivery << " never ended; seed " << seed;
        if (soak.batsman.timingClass > 0 && soak.ball.msSinceHit > 0) ++shots;
        if (soak.ball.four || soak.ball.six) ++boundaries;
        ASSERT_LE(soak.batsman.runsCompleted, 20) << "seed " << seed;
    }
    RecordProperty("shots", shots);
    RecordProperty("boundaries", boundaries);
    EXPECT_GT(shots, 0) << "the bat never met the ball; seed " << seed;
}

}  // namespace
