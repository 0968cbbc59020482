// Many deliveries, the computer and people bowling and batting, with smooth, stalled and slow
// frames, through the ball, the controllers, the fielders, the keeper and the running, in the order
// the match's pages call them. Every delivery must end, and the ball must stay on the ground's scale.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "commonSrc/scene/Model.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BatsmenRunning.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/UserBatting.h"
#include "game/simulation/UserBowling.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Plays whole deliveries through the real controllers, wired together on one FakeMatch, to show
// that every ball ends and stays within bounds. Bind picks who bats and bowls, then Deliver resets
// everything, starts the run-up and steps frames, choosing what to update from the match state: 4
// for the run-up, 8 for the delivery and 3 once the ball is hit. State requests take effect at the
// start of the next frame. One random generator feeds the frame times, taps, swipes and regions,
// so a seed repeats a whole run.
constexpr int kDeliveries = 2000;
// The frame times average about 45 ms, so this is some three minutes of play. The 12 second limit
// on a ball in the field is reached long before it.
constexpr int kMostFrames = 4000;

enum class Sides { kComputers, kPersonBats, kPersonBowls };

// Holds one set of controllers and figures for a whole pairing. Deliver reuses them ball after
// ball, so anything a reset leaves behind is carried into the next delivery and gets tested too.
struct Soak {
    Soak()
        : aiBatsman(&match, &simulation),
          userBatsman(&match, &simulation),
          aiBowler(&match, &simulation),
          userBowler(&match, &simulation),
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
        // Both batsmen share the same figures and ball, as both bowlers do below, so Bind only has
        // to switch controller pointers.
        for (Batting* each : std::array<Batting*, 2>{&aiBatsman, &userBatsman}) {
            each->SetPuppetPointer(striker.get());
            each->nonStriker = nonStriker.get();
            each->ball = &ball;
        }
        for (Bowling* each : std::array<Bowling*, 2>{&aiBowler, &userBowler}) {
            // Figure 4 is the bowler and must agree with currentBowler below; figure 10 is the
            // keeper.
            each->SetPuppetPointer(figures[4].get());
            each->ball = &ball;
        }
        userBatsman.bowler = &userBowler;
        keeper.keeper = figures[10].get();
        keeper.ball = &ball;
        keeper.fielding = &fielding;
        fielding.ball = &ball;
        ball.ballModel = &ballModel;
        ball.fieldingController = &fielding;
        running.ball = &ball;
        match.common->battingTeam = 0;
        match.common->bowlingTeam = 5;
        match.common->currentBowler = 4;
        // Lengths are in milliseconds. A 6000 ms run-up takes about 130 frames at the average
        // frame time.
        match.clips.lengths["bowler_medium_pace_non_inplace.a3d"] = 6000;
        match.clips.lengths["bowler_fast_bowling_non_inplace.a3d"] = 6500;
        match.clips.lengths["bowler_leg_spin.a3d"] = 3200;
        match.clips.lengths["bowler_off_spin.a3d"] = 3200;
        match.clips.lengths["batsman_run.a3d"] = 4000;
        // Raw fixed point, 65536 to the metre: about 2.1 m up and 7.6 m along z from the bowler's
        // origin.
        match.clips.boneOffsets[{figures[4].get(), 15}] = Vector3{20000, 140000, -500000};
        match.clips.boneOffsets[{figures[10].get(), 16}] = Vector3{0, 50000, 0};
    }

    // Must run before Deliver, because bat and bowl are null until then. The keeper, fielders,
    // ball and running each keep their own pointers, and all of them have to name the same pair.
    void Bind(Sides sidesIn) {
        sides = sidesIn;
        bat = sides == Sides::kPersonBats ? static_cast<Batting*>(&userBatsman) : &aiBatsman;
        bowl = sides == Sides::kPersonBowls ? static_cast<Bowling*>(&userBowler) : &aiBowler;
        // True for two computers as well, so the user's team is then the bowling side, 5, although
        // the computer's bowler is bound.
        match.userBowls = sides != Sides::kPersonBats;
        match.common->userTeam = match.userBowls ? 5 : 0;
        keeper.batting = bat;
        keeper.bowling = bowl;
        fielding.battingController = bat;
        fielding.bowlingController = bowl;
        ball.battingController = bat;
        ball.bowlingController = bowl;
        running.batting = bat;
        running.bowling = bowl;
    }

    // Clears the last frame's key and touch edges before setting the new time, so a press lasts
    // one frame. Half of the frames are 16 or 33 ms; 0 stands for a stall and 200 for a very slow
    // frame.
    int Frame(std::mt19937& random) {
        static constexpr std::array<int, 8> kFrames{16, 16, 33, 33, 20, 0, 200, 45};
        const int ms = kFrames[random() % kFrames.size()];
        match.ClearEdges();
        match.Frame(ms);
        return ms;
    }

    // Bat points along a line in front of the striker, body points behind it.
    void PlaceBat() {
        const Vector3 at = striker->translation;
        for (std::size_t i = 0; i < ball.batPoints.size(); ++i) {
            // Ten points 0.1 m apart, rising from 0.3 m to 1.2 m; indexes from 10 on repeat the
            // same ten.
            const Fixed t = static_cast<Fixed>(i % 10) * 6553;
            ball.batPoints[i] = Vector3{at.x + 20000 - t / 2, 20000 + t, at.z + 15000};
        }
        for (std::size_t i = 0; i < ball.bodyPoints.size(); ++i)
            ball.bodyPoints[i] = Vector3{at.x - 10000, 80000 - static_cast<Fixed>(i) * 10000, at.z - 20000};
    }

    // The person's three taps on the bowling buttons, at random frames; false when no run-up began.
    bool PersonSetsUpTheBall(std::mt19937& random) {
        // A tap comes on average every twelfth frame. It is made after Frame, which would
        // otherwise clear it before the bowler's update could see it. The loop stops as soon as a
        // state other than 2 is requested, and only a request for 4, the run-up, counts as
        // success.
        int tapsLeft = 3;
        for (int frame = 0; frame < 600 && match.requested == 2; ++frame) {
            Frame(random);
            if (tapsLeft > 0 && random() % 12 == 0) {
                match.TouchUp(40, 250);
                --tapsLeft;
            }
            userBowler.Update();
            userBowler.RenderBowlingHudIphone();
            keeper.Update(static_cast<std::uint32_t>(match.engineObject.frameDeltaMs));
        }
        return match.requested == 4;
    }

    // The person's swipe during the delivery, and the batting bar's needle.
    void PersonBats(std::mt19937& random, int frame) {
        const Fixed z = ball.Position().z;
        // The needle moves only while the ball is between about 1.5 m and 13 m along z. From zero
        // it takes some 408 ms to reach 70; the limit is tested before adding, so the last frame
        // may carry it past.
        if (z > 100000 && z < 850000 && userBatsman.timingNeedle < 70 * 65536)
            userBatsman.timingNeedle += 11234 * match.engineObject.frameDeltaMs;
        // The finger goes down on one frame and is held at the swipe's end on all later ones.
        // Frames are counted in state 8 only, so a short delivery may end before the swipe begins.
        if (frame == swipeFrame) {
            match.TouchDown(240, 150);
        } else if (frame > swipeFrame) {
            match.TouchMove(240 + swipeX, 150 + swipeY);
        }
        (void)random;
    }

    /// One delivery; false when it did not end within the frame budget.
    bool Deliver(std::mt19937& random, int region) {
        // Both are set, so a request left by the previous ball is not applied to this one.
        match.state = match.requested = 2;
        match.game->touchPhase = kTouchPhaseNone;
        ball.Reset();
        bat->ResetBatting();
        bowl->ResetBowling();
        fielding.ResetAllFieldingData();
        fielding.ResetFieldersToAlertAnimation();
        ball.userBowls = match.userBowls ? 1 : 0;
        simulation.battingAI->SetBattingMatrixRegion(region);
        // Drawn in every pairing, used only when a person bats. The offsets run from -60 to 60.
        swipeFrame = static_cast<int>(random() % 40);
        swipeX = static_cast<int>(random() % 121) - 60;
        swipeY = static_cast<int>(random() % 121) - 60;
        Frame(random);
        // One update in state 2 puts the keeper at his mark for this bowler before the run-up.
        keeper.Update(20);
        if (sides == Sides::kPersonBowls) {
            match.common->handOff.waitingForBowler = 0;
            // A setup that asks for no run-up counts as ended, not as a failure.
            if (!PersonSetsUpTheBall(random)) return true;
        } else {
            // The key goes up, then down, with an update after each, so the bowler sees a fresh
            // press.
            match.engineObject.keys.KeyUp(kKeyContinue);
            aiBowler.Update();
            match.engineObject.keys.KeyDown(kKeyContinue);
            aiBowler.Update();
            match.engineObject.keys.KeyUp(kKeyContinue);
        }
        int sinceEndOfPlay = 0;
        int deliveredFrames = 0;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const int ms = Frame(random);
            // Applied once at the top, so every controller in a frame works in the same state.
            if (match.requested != match.state) match.ApplyRequest();
            bat->bowlerSpeed = static_cast<std::uint8_t>(bowl->speed);
            switch (match.state) {
                case 4:
                    bowl->Update();
                    bowl->DrawBowlingData();
                    bat->Update();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    running.UpdateBatsmanAlertAnimations();
                    break;
                case 8: {
                    if (sides == Sides::kPersonBats) PersonBats(random, deliveredFrames);
                    ++deliveredFrames;
                    bowl->Update();
                    // The bat and body points are put in place before the ball's update, so it
                    // meets this frame's bat and not the last one's.
                    PlaceBat();
                    ball.FromCommonPage();
                    bat->Update();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    // The fielders are chosen here, once, from the shot just played; state 3
                    // begins on the next frame.
                    if (ball.ballState == kBallGroundShot || ball.ballState == kBallLoftedShot) {
                        match.SetNewState(3, 0);
                        fielding.CalculateFielderDirection();
                        match.common->sharedFlags[SharedFlag::kStopRunLatch] = 1;
                        running.firstRunVeer = 1;
                        running.computerRunRequest = static_cast<std::uint8_t>(random() % 2);
                    }
                    // Ends when the keeper is done or the ball is more than 24.4 m along z, well
                    // behind him. After a hit on the stumps or body, play runs on for 3000 ms of
                    // frame time.
                    if (keeper.deliveryDone || ball.Position().z > 1600000) return true;
                    if (ball.ballState == kBallStumpsHit || ball.ballState == kBallBodyHit)
                        sinceEndOfPlay += ms;
                    if (sinceEndOfPlay > 3000) return true;
                    break;
                }
                case 3:
                    if (sides == Sides::kPersonBats && random() % 30 == 0) match.TouchDown(380, 90);
                    // The field clock is advanced by the caller before the update. Running has its
                    // own delay and starts only after more than 100 ms.
                    fielding.elapsedMs += ms;
                    fielding.Update();
                    ball.FromCommonPage();
                    keeper.Update(static_cast<std::uint32_t>(ms));
                    running.UpdateBatsmanAlertAnimations();
                    bat->runDelayMs += ms;
                    if (bat->runDelayMs > 100) running.RunLogic();
                    if (ball.four || ball.six || fielding.elapsedMs > 12000) return true;
                    break;
                default:
                    return true;  // the keeper's take or a catch asked for what follows the ball
            }
            const Vector3 at = ball.Position();
            // Failing here still returns true, so the caller does not also report a delivery that
            // never ended.
            if (std::abs(at.x) > 200 * 65536 || std::abs(at.z) > 200 * 65536) {
                ADD_FAILURE() << "ball left the ground at (" << at.x << ", " << at.z << ") in state "
                              << match.state;
                return true;
            }
        }
        return false;
    }

    // Declared first and so destroyed last, since the simulation and controllers below hold
    // pointers into it.
    FakeMatch match;
    CricketAISimulation simulation;
    std::array<std::unique_ptr<Puppet>, 11> figures;
    std::unique_ptr<Puppet> striker, nonStriker;
    AIBatting aiBatsman;
    UserBatting userBatsman;
    AIBowling aiBowler;
    UserBowling userBowler;
    AIFielding fielding;
    AIWicketkeeping keeper;
    BallPhysics ball;
    Model ballModel;
    BatsmenRunning running;
    Sides sides = Sides::kComputers;
    Batting* bat = nullptr;
    Bowling* bowl = nullptr;
    int swipeFrame = 0;
    int swipeX = 0;
    int swipeY = 0;
};

TEST(DeliverySoak, TwoThousandDeliveriesOfEachPairingAllEnd) {
    // Fixed seeds keep the run repeatable; SIM_SOAK_SEED replays the one seed that a failure prints.
    const char* given = std::getenv("SIM_SOAK_SEED");
    std::vector<unsigned> seeds{1, 4099, 271828};
    if (given != nullptr) seeds = {static_cast<unsigned>(std::atoi(given))};
    for (const unsigned seed : seeds) {
        // The generator runs on through all three pairings, so a failure in the last one is
        // reached again only by replaying the earlier ones from the same seed.
        std::mt19937 random(seed);
        for (const Sides sides : {Sides::kComputers, Sides::kPersonBats, Sides::kPersonBowls}) {
            // A new set for each pairing, so nothing carries over from one to the next.
            Soak soak;
            soak.Bind(sides);
            int shots = 0;
            for (int delivery = 0; delivery < kDeliveries; ++delivery) {
                const int region = static_cast<int>(random() % 13);
                ASSERT_TRUE(soak.Deliver(random, region))
                    << "delivery " << delivery << " of pairing " << static_cast<int>(sides)
                    << " never ended; seed " << seed;
                if (soak.ball.msSinceHit > 0) ++shots;
                // Catches a run that is counted again and again within one ball.
                ASSERT_LE(soak.bat->runsCompleted, 20) << "seed " << seed;
            }
            EXPECT_GT(shots, 0) << "the bat never met the ball in pairing " << static_cast<int>(sides)
                                << "; seed " << seed;
        }
    }
}

}  // namespace
