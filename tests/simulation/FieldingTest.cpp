// The field placing, the choice of fielder against the racing rule in double precision, the catch,
// the wicket-keeper and running between the wickets, with scripted clips.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "commonSrc/scene/Model.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BatsmenRunning.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FieldPresetTable.h"
#include "game/simulation/SimulationClips.h"
#include "tests/simulation/SimulationFixture.h"

namespace {

// Tests fielding, keeping and running by putting the controllers straight into the situation of
// interest and stepping a few frames of scripted clips. The rigs wire real controllers to a
// FakeMatch; a test sets the state, flags and positions, calls Update or RunLogic, then reads the
// clip playing, the flags and the states requested. Several timers, such as the field clock, are
// moved by the test itself and not by the code under test. For the race to the ball, a separate
// double-precision version gives the expected values.
constexpr double kRaw = 65536.0;
// Turns metres into raw fixed point and drops the fraction: Raw(0.7) is 45875, from 45875.2.
Fixed Raw(double metres) { return static_cast<Fixed>(metres * kRaw); }

// Eleven figures with the ball, batting and bowling wired to one fielding controller. Figure 4
// bowls and figure 10 keeps wicket. The rig owns the figures; the fielding controller has only
// plain pointers to them.
struct FieldRig : ::testing::Test {
    FieldRig()
        : fielding(&match),
          batting(&match),
          bowling(&match),
          ball(&match.engineObject, match.common.get()),
          ballModel(nullptr) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i] = MakeFigure();
            fielding.fielders[i] = figures[i].get();
            match.clips.names[figures[i].get()] = std::to_string(i);
        }
        fielding.battingController = &batting;
        fielding.bowlingController = &bowling;
        fielding.ball = &ball;
        ball.ballModel = &ballModel;
        ball.battingController = &batting;
        ball.fieldingController = &fielding;
        match.common->bowlingTeam = 3;  // right-arm bowlers
        match.common->currentBowler = 4;
        match.Frame(20);
    }
    Puppet* F(std::size_t i) { return figures[i].get(); }

    FakeMatch match;
    std::array<std::unique_ptr<Puppet>, 11> figures;
    AIFielding fielding;
    Batting batting;
    Bowling bowling;
    BallPhysics ball;
    Model ballModel;
};

// The presets form a ring from 0 to 20 in which 17 is passed over in both directions: right from
// 16 gives 18, and left from 18 gives 16.
TEST_F(FieldRig, ArrowsStepThroughThePresetsSkippingSeventeen) {
    struct Case {
        int from;
        bool left;
        int to;
    };
    for (const Case c : {Case{0, true, 20}, Case{20, false, 0}, Case{16, false, 18}, Case{18, true, 16},
                         Case{5, false, 6}}) {
        fielding.presetIndex = c.from;
        fielding.leftArrowPressed = c.left;
        fielding.rightArrowPressed = !c.left;
        fielding.UpdateFieldingHud();
        EXPECT_EQ(fielding.presetIndex, c.to) << c.from << (c.left ? " left" : " right");
        EXPECT_TRUE(fielding.fieldChanged);
    }
}

TEST_F(FieldRig, SpotsComeFromThePresetRowWithPresetFoursCloseFielder) {
    fielding.presetIndex = 4;
    fielding.UpdateFieldingHud();
    EXPECT_EQ(fielding.spots[0], (Vector3{6 * 65536, 0, 21 * 65536}));
    // The one spot here that is not in whole metres: 5.1 m across and 20 m along the pitch.
    EXPECT_EQ(fielding.spots[3], (Vector3{334233, 0, -1310720}));
    EXPECT_EQ(fielding.spots[9], (Vector3{65536, 0, -22 * 65536}));
    fielding.presetIndex = 30;  // outside the table: preset 8's field, the index kept
    fielding.UpdateFieldingHud();
    EXPECT_EQ(fielding.presetIndex, 30);
    EXPECT_EQ(fielding.spots[6], (Vector3{-57 * 65536, 0, -24 * 65536}));
    EXPECT_EQ(FieldPresetName(30), "OPEN 9");
}

// The arrows' placing changes the sign of x for a left-hander, while SetInitialFielderPositions
// puts the same preset down unmirrored. Both calls run on preset 1, so the sign of fielder 0's x
// tells them apart.
TEST_F(FieldRig, ArrowsMirrorTheFieldForALeftHanderButTheBallsPlacingDoesNot) {
    match.leftHanded = true;
    fielding.presetIndex = 0;
    fielding.rightArrowPressed = true;
    fielding.UpdateFieldingHud();  // preset 1
    const FieldPresetRow& row = FieldPresetTable(1);
    EXPECT_EQ(F(0)->translation.x, -row[1] * 65536);
    // Spot 4 is held in row entries 8 and 9, z before x. Figure 4 is bowling, so fielder 9 is sent
    // there in his stead.
    EXPECT_EQ(F(9)->translation, (Vector3{-row[9] * 65536, 0, -row[8] * 65536}))
        << "fielder 9 takes the bowler's spot";
    EXPECT_EQ(F(4)->translation, Vector3{}) << "the bowler is not moved";
    fielding.rightArrowPressed = false;
    fielding.SetInitialFielderPositions();
    EXPECT_EQ(F(0)->translation.x, row[1] * 65536);
}

TEST_F(FieldRig, AFieldAPersonChoseSurvivesTheNextBallAndTheComputersDoesNot) {
    struct Case {
        bool userBowls;
        bool passAndPlay;
        int kept;
    };
    // The plain bowler's preset is 0; a person's choice of 5 stands.
    for (const Case c : {Case{true, false, 5}, Case{false, true, 5}, Case{false, false, 0}}) {
        match.userBowls = c.userBowls;
        match.common->passAndPlay = c.passAndPlay ? 1 : 0;
        fielding.presetIndex = 5;
        // The choice between keeping and replacing the preset is made in this reset. It stays when
        // the user bowls or two people share the game; otherwise the bowler's own preset takes
        // over.
        fielding.ResetAllFieldingData();
        EXPECT_EQ(fielding.presetIndex, c.kept) << c.userBowls << c.passAndPlay;
    }
}

TEST_F(FieldRig, WhenFielderNineBowlsNobodyTakesTheBowlersSpot) {
    match.common->currentBowler = 9;
    fielding.presetIndex = 2;
    fielding.UpdateFieldingHud();
    fielding.SetInitialFielderPositions();
    EXPECT_EQ(F(9)->translation, (Vector3{131072, 0, 0})) << "a left-arm bowler at his mark";
    // With 9 bowling, fielders 0 to 8 each stand on their own spot, 4 included, and spot 9 stays
    // empty.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(F(i)->translation, fielding.spots[i]) << i;
}

// The racing rule of one fielder, in double precision: the ball steps along its track and, for a
// ground shot, slows by 20 a step once above 40; the fielder can be there when the ball is no
// farther from him than he can run in the time.
struct Race {
    // Time in the race's own unit, where a step is 0.001 and a fielder covers 0.35 m in it; the
    // position is in metres.
    double t = 0.0;
    double bx = 0.0, bz = 0.0;
};
// Works out where one fielder first meets the ball. A ground shot at 1800 moves 1.8 m on the first
// step, then 1.78 m, and stops after 89 steps and about 82 m. A lofted one keeps its speed.
Race Oracle(double fx, double fz, double bx, double bz, double sx, double sz, double dx, double dz,
            bool lofted) {
    Race race{0.0, bx, bz};
    // The race is given up after 401 steps, when the fielder could have run about 140 m; the last
    // position is then returned as it stands.
    for (int step = 0; step < 401; ++step) {
        race.bx += sx * dx * 0.001;
        race.bz += sz * dz * 0.001;
        race.t += 0.001;
        if (!lofted) {
            // The speed is cut to a whole number before the test, so 40.9 stops the ball just as
            // 40 does. The sign is kept, so a negative speed also shrinks towards zero.
            for (double* s : {&sx, &sz})
                *s = std::fabs(std::trunc(*s)) > 40.0 ? *s - std::copysign(20.0, *s) : 0.0;
        }
        // Tested after the ball has moved. The slowing above only affects the next step.
        if (std::hypot(race.bx - fx, race.bz - fz) <= 350.0 * race.t) break;
    }
    return race;
}

TEST_F(FieldRig, FielderDirectionRacesTheBallsTrack) {
    struct Case {
        double fx, fz, sx, sz, dx, dz;
        bool lofted;
    };
    const Case cases[] = {
        {10.0, 20.0, 1800.0, 1800.0, 0.6, 0.8, false},
        {-30.0, 5.0, 1800.0, 1800.0, -0.8, -0.6, false},
        {-30.0, 5.0, 1800.0, -1200.0, -0.8, 0.6, false},  // a negative speed slows too
        {40.0, -40.0, 900.0, 900.0, 0.7071, -0.7071, true},
    };
    for (const Case& c : cases) {
        ball.SetPosition({0, Raw(1.0), Raw(11.0)});
        batting.lofted = c.lofted;
        batting.shotSpeed = {Raw(c.sx * 1.0), 0, Raw(c.sz * 1.0)};
        batting.shotDirection = {Raw(c.dx), 0, Raw(c.dz)};
        fielding.runSpeed = AIFielding::kRunSpeed;
        fielding.fielderRaw = Vec3{static_cast<float>(Raw(c.fx)), 0.0f, static_cast<float>(Raw(c.fz))};
        const Vec3 direction = fielding.GetFielderDirection();
        // The directions go through Raw and back, so the oracle starts from the same rounded
        // values as the code under test.
        const Race want =
            Oracle(c.fx, c.fz, 0.0, 11.0, c.sx, c.sz, Raw(c.dx) / kRaw, Raw(c.dz) / kRaw, c.lofted);
        // The intercept time is in fixed point, where one step is 65.5 raw, so 70 allows the two
        // races to differ by about one step.
        EXPECT_NEAR(fielding.interceptTime, std::trunc(want.t * 65536.0), 70.0) << c.fx << ", " << c.fz;
        EXPECT_NEAR(fielding.predictedBall.x, want.bx, 0.05);
        EXPECT_NEAR(fielding.predictedBall.z, want.bz, 0.05);
        const double len = std::hypot(want.bx - c.fx, want.bz - c.fz);
        // The direction points from the fielder to the meeting place, not to where the ball is
        // now.
        EXPECT_NEAR(direction.x, (want.bx - c.fx) / len, 1e-3);
        EXPECT_NEAR(direction.z, (want.bz - c.fz) / len, 1e-3);
    }
}

TEST_F(FieldRig, BallStillHighWhenTheQuickestArrivesGoesToTheQuickestWhoMeetsItLow) {
    // Everyone starts far away, so only the two fielders placed next can win the race.
    for (Puppet* f : fielding.fielders)
        f->translation = {Raw(-60.0), 0, Raw(60.0)};
    F(0)->translation = {Raw(0.5), 0, Raw(-5.0)};   // meets it at once, still 6 m up
    F(5)->translation = {Raw(0.5), 0, Raw(-40.0)};  // meets it once it is down
    ball.SetPosition({0, Raw(1.0), Raw(11.0)});
    batting.lofted = false;
    batting.shotSpeed = {0, 0, Raw(1800.0)};
    batting.shotDirection = {0, 0, -kFixedOne};
    // Sets the ball's height over time and chooses again. The ground track stays the same, so any
    // change of fielder comes from the height alone.
    auto rise = [&](double verticalSpeed) {
        ball.flight.SetUp(Vec3{0.0f, 1.0f, 11.0f}, Vec3{0.0f, static_cast<float>(verticalSpeed), 0.0f}, -8.0f,
                          0.0f);
        fielding.CalculateFielderDirection();
    };
    rise(10.0);
    // By the racing rule, fielder 0 is there on step 8 and fielder 5 only on step 27, so the
    // slower man is chosen because the ball is still too high for the quicker one.
    const Race far = Oracle(0.5, -40.0, 0.0, 11.0, 0.0, 1800.0, 0.0, -1.0, false);
    EXPECT_EQ(fielding.chosenFielder, 5);
    EXPECT_NEAR(fielding.interceptTime, std::trunc(far.t * 65536.0), 70.0);
    EXPECT_TRUE(fielding.fieldIt);
    rise(0.0);
    EXPECT_EQ(fielding.chosenFielder, 0) << "a ball along the ground goes to the quickest";
}

TEST_F(FieldRig, ChaseSearchEndsForAStillBallAndForAFrameOfNoTime) {
    for (Puppet* f : fielding.fielders)
        f->translation = {Raw(60.0), 0, Raw(-60.0)};  // too far to cut it off
    ball.SetPosition({0, Raw(0.5), Raw(11.0)});
    batting.shotDirection = {0, 0, kFixedOne};
    // A ball without speed never reaches the rope, so the search has to stop by itself and leave
    // the boundary point at the ball.
    batting.shotSpeed = {0, 0, 0};
    fielding.CalculateFielderDirection();
    EXPECT_FALSE(fielding.fieldIt);
    EXPECT_EQ(fielding.boundaryPoint, ball.Position());

    // With a frame of 0 ms a step scaled by frame time would not move the ball. The search must
    // still end, this time beyond the boundary radius.
    match.Frame(0);
    batting.shotSpeed = {0, 0, 300000000};
    fielding.CalculateFielderDirection();
    EXPECT_FALSE(fielding.fieldIt);
    EXPECT_GT(fielding.boundaryPoint.z, BallPhysics::kBoundaryRadius);
}

TEST_F(FieldRig, SortPutsTheThreeNearestTheBoundaryLast) {
    // The farthest come first: index 4 with 90 leads, and 20, 10 and 5 put indexes 3, 1 and 9 at
    // the end. The fielder numbers in order have to move along with their distances.
    const std::array<std::int32_t, 10> distances{50, 10, 70, 20, 90, 30, 60, 40, 80, 5};
    for (std::size_t i = 0; i < 10; ++i) {
        fielding.orderDistance[i] = distances[i];
        fielding.order[i] = static_cast<std::uint8_t>(i);
    }
    fielding.Sort();
    EXPECT_EQ(fielding.order[0], 4);
    EXPECT_EQ(fielding.order[7], 3);
    EXPECT_EQ(fielding.order[8], 1);
    EXPECT_EQ(fielding.order[9], 9);
}

TEST_F(FieldRig, LoftedBallLandingOverTheRopeIsNoCatch) {
    ball.SetPosition({0, Raw(1.0), Raw(11.0)});
    ball.flight.SetUp(Vec3{0.0f, 1.0f, 11.0f}, Vec3{0.0f, 20.0f, 0.0f}, -8.0f, 0.0f);
    batting.shotSpeed = {0, 20, Raw(4000.0)};
    batting.shotDirection = {0, 0, kFixedOne};
    // The answer and the flag must agree, because catchMode is what later updates go by.
    EXPECT_FALSE(fielding.CanFielderCatchTheBall());
    EXPECT_FALSE(fielding.catchMode);
}

// Starts in the middle of a catch: the catcher is already at the landing point on his run clip,
// and the first frame's work is switched off so that Update goes on with the values set here.
struct CatchRig : FieldRig {
    CatchRig() {
        match.state = 3;
        fielding.catchMode = true;
        fielding.firstFrame = false;
        fielding.catcher = 2;
        fielding.catchAnim = clips::kCatchForward;
        fielding.catchAnimMs = 800;
        fielding.fallMs = 100;
        fielding.landingPoint = {Raw(20.0), 0, Raw(-20.0)};
        F(2)->translation = fielding.landingPoint;
        match.clips.Play(F(2), clips::kFielderRun, true);
        match.clips.lengths[clips::kCatchForward] = 1200;
    }
    // Moves the field clock before each update, as the match loop of the soak test does. Forty
    // frames make 800 ms.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            match.Frame(20);
            fielding.elapsedMs += 20;
            fielding.Update();
        }
    }
};

TEST_F(CatchRig, BallThatNeverReachesTheHandsSendsNobodyOff) {
    // The catcher stands at x = 20, so the ball is 20 m across from his hands and 6 m up.
    ball.SetPosition({Raw(40.0), Raw(6.0), Raw(-20.0)});  // far from the catch
    Play(40);
    EXPECT_TRUE(match.clips.IsOver(F(2)));
    EXPECT_FALSE(fielding.caught);
    // All requests are searched, not just the last, since 11, the state that a held catch asks
    // for, must not appear at any point.
    for (auto [state, param] : match.requests)
        EXPECT_NE(state, 11);
}

TEST_F(CatchRig, HeldCatchSendsTheBatsmanOffOnceTheClipEnds) {
    // Half a metre from the catcher and 1 m up, which is within his reach.
    ball.SetPosition({Raw(20.5), Raw(1.0), Raw(-20.0)});
    Play(40);
    EXPECT_TRUE(fielding.caught);
    EXPECT_TRUE(ball.ballHeld);
    ASSERT_FALSE(match.requests.empty());
    EXPECT_EQ(match.requests.back().first, 11);
}

TEST_F(CatchRig, CatchOffANoBallIsCollectedAndThrownIn) {
    // The ball lies where the held catch had it, so the no-ball alone changes the outcome.
    bowling.noBall = true;
    ball.SetPosition({Raw(20.5), Raw(1.0), Raw(-20.0)});
    // Longer than the 1200 ms played, so the throw is asked for while the collecting clip would
    // still be running.
    match.clips.lengths[clips::kStraightCollect] = 3000;
    Play(60);
    for (auto [state, param] : match.requests)
        EXPECT_NE(state, 11);
    EXPECT_TRUE(ball.throwRequested);
}

// Fielder 2 is already chosen to cut the ball off at 1000 ms on the field clock. The tests move
// that clock by hand and look at whether the pick-up has begun.
struct CutOffRig : FieldRig {
    CutOffRig() {
        match.state = 3;
        fielding.firstFrame = false;
        fielding.fieldIt = true;
        fielding.chosenFielder = 2;
        fielding.interceptTime = 1000;
        fielding.runSpeedX = fielding.runSpeedZ = AIFielding::kRunSpeed;
        ball.distanceFromCentre = 500000;  // near the middle: the quick pick-up, held from 249 ms
        F(10)->translation = {0, 0, Raw(19.0)};
        ball.SetPosition({Raw(20.0), 0, Raw(-10.0)});
    }
};

TEST_F(CutOffRig, PickUpStartsInTheLastHoldTimeBeforeTheIntercept) {
    // The pick-up is held from 249 ms, so it is due from about 1000 - 249 = 751 ms: 700 is too
    // early and 760 is late enough.
    fielding.elapsedMs = 700;
    fielding.Update();
    EXPECT_FALSE(fielding.pickupStarted);
    fielding.elapsedMs = 760;
    fielding.Update();
    EXPECT_TRUE(fielding.pickupStarted);
    EXPECT_EQ(match.clips.CurrentClip(F(2)), clips::kQuickPickUp);
}

TEST_F(CutOffRig, LatePickUpWaitsForTheBallNearTheKeeper) {
    // The intercept time has passed, so the clock no longer starts the pick-up. The ball is about
    // 35 m from the keeper at first and has to come near him.
    fielding.elapsedMs = 1200;
    fielding.Update();
    EXPECT_FALSE(fielding.pickupStarted);
    ball.SetPosition({0, 0, Raw(15.0)});  // 4 m from the keeper
    fielding.Update();
    EXPECT_TRUE(fielding.pickupStarted);
}

TEST_F(CutOffRig, BowlerWhoFieldsStepsOffHisRunUpWhereHisBodyIs) {
    fielding.chosenFielder = 4;  // the bowler
    bowling.runUpActive = true;
    F(4)->translation = {0, 0, 0};
    // While bowling, the clip carries the body away from the figure's origin. On leaving the
    // run-up the figure has to be moved to the body, or he would jump back; the height of 0.9 m is
    // dropped so that he stands on the ground.
    match.clips.boneOffsets[{F(4), 0}] = Vector3{Raw(0.7), Raw(0.9), Raw(-3.0)};
    fielding.elapsedMs = 100;
    fielding.Update();
    EXPECT_FALSE(bowling.runUpActive);
    // No run direction was planned here, so he stays where he was put.
    EXPECT_EQ(F(4)->translation, (Vector3{Raw(0.7), 0, Raw(-3.0)}))
        << "where his body is, not his model's origin";
}

// The keeper with both batsmen and the ball but no placed fielders. The figures are declared
// before the controllers that point to them.
struct KeeperRig : ::testing::Test {
    KeeperRig()
        : keeperFigure(MakeFigure()),
          striker(MakeFigure()),
          nonStriker(MakeFigure()),
          keeper(keeperFigure.get(), &match),
          fielding(&match),
          batting(&match),
          bowling(&match),
          ball(&match.engineObject, match.common.get()),
          ballModel(nullptr) {
        keeper.ball = &ball;
        keeper.fielding = &fielding;
        keeper.batting = &batting;
        keeper.bowling = &bowling;
        batting.SetPuppetPointer(striker.get());
        batting.nonStriker = nonStriker.get();
        ball.ballModel = &ballModel;
        match.common->bowlingTeam = 3;
        match.Frame(20);
    }
    void Bowler(int index) { match.common->currentBowler = static_cast<std::int8_t>(index); }
    // The match's frame time and the time handed to the keeper are both 20 ms, so the two agree.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            match.Frame(20);
            keeper.Update(20);
        }
    }
    FakeMatch match;
    std::unique_ptr<Puppet> keeperFigure, striker, nonStriker;
    AIWicketkeeping keeper;
    AIFielding fielding;
    Batting batting;
    Bowling bowling;
    BallPhysics ball;
    Model ballModel;
};

TEST_F(KeeperRig, StandsUpToSpinnersAndGathersTheirBallsEarlier) {
    struct Case {
        int bowler;  // of team 3: 0 medium pace, 2 off spin
        double standZ;
        float flight;
        bool gathers;
    };
    // The spinner's mark is 245184 raw, or 3.74 m, nearer the stumps. The case that must not
    // gather comes first, before any gathering clip has been played.
    for (const Case c :
         {Case{0, 19.0, 0.8f, false}, Case{0, 19.0, 1.0f, true}, Case{2, 19.0 - 245184 / kRaw, 0.8f, true}}) {
        Bowler(c.bowler);
        // State 2 is where the keeper takes up his mark; the gathering is decided in state 8 from
        // the ball's flight.
        match.state = 2;
        keeper.Update(20);
        EXPECT_NEAR(keeperFigure->translation.z / kRaw, c.standZ, 1e-4);
        match.state = 8;
        ball.flightElapsed = c.flight;
        keeper.Update(20);
        const bool gathering =
            match.clips.CurrentClip(keeperFigure.get()).find("collect_throw") != std::string::npos;
        EXPECT_EQ(gathering, c.gathers) << "bowler " << c.bowler << " at " << c.flight;
    }
}

TEST_F(KeeperRig, GatherBegunBeforeTheShotIsDroppedWhenTheBallIsInPlay) {
    Bowler(2);
    match.state = 8;
    ball.flightElapsed = 0.9f;
    keeper.Update(20);
    ASSERT_EQ(match.clips.CurrentClip(keeperFigure.get()), clips::kKeeperGather);
    // The ball is now in play with the gather half done. Forty frames are 800 ms; carried to its
    // end, the gather would give the keeper the ball and ask for the next one.
    match.state = 3;
    Frames(40);
    EXPECT_FALSE(ball.keeperGathered);
    EXPECT_FALSE(ball.keeperHasBall);
    for (auto [state, param] : match.requests)
        EXPECT_NE(state, 2) << "the hit ball stays in play";
}

TEST_F(KeeperRig, RunsUpToTheStumpsWithHisRunClipPlayingOn) {
    match.state = 3;
    fielding.fieldIt = true;
    keeperFigure->translation = {0, 0, Raw(19.0)};
    Frames(5);
    ASSERT_EQ(match.clips.CurrentClip(keeperFigure.get()), clips::kKeeperRun);
    // Five frames of 20 ms. A clip started again on each frame would not get this far.
    EXPECT_EQ(match.clips.ClipTime(keeperFigure.get()), 100) << "started once, then advanced each frame";
    // (20 / 2) x -13000000 >> 14 raw a frame: 6.05 m a second.
    EXPECT_EQ(keeperFigure->translation.z, Raw(19.0) + 5 * ((10 * -13000000LL) >> 14));
}

TEST_F(KeeperRig, TakesOnlyThisBallsThrowJustBeforeItArrives) {
    match.state = 3;
    ball.ballHeld = true;  // a fielder has it
    ball.throwTime = 1.0f;
    // Far beyond the throw time, but the throw has not left the fielder's hand, so the timer must
    // be ignored.
    match.common->sharedValues[SharedValue::kThrowTimer] = 5000;  // an earlier ball's
    Frames(3);
    EXPECT_EQ(match.clips.CurrentClip(keeperFigure.get()), "") << "no take before the throw leaves";
    ball.throwLaunched = true;
    // The throw takes 1.0 s and the take starts 50 ms before its end: 949 is still too soon, 950
    // is enough.
    match.common->sharedValues[SharedValue::kThrowTimer] = 949;
    Frames(1);
    EXPECT_EQ(match.clips.CurrentClip(keeperFigure.get()), "");
    match.common->sharedValues[SharedValue::kThrowTimer] = 950;
    Frames(1);
    EXPECT_EQ(match.clips.CurrentClip(keeperFigure.get()), clips::kKeeperGather);
}

TEST_F(KeeperRig, BreaksTheWicketWhenTheRunnerIsShortOfHisGround) {
    struct Case {
        double runnerZ;
        const char* take;
    };
    // The runner makes for the keeper's end at positive z. At -12.9 he is nearly as far from the
    // middle as at 13.5 but at the wrong end, so the sign must count.
    for (const Case c : {Case{5.0, clips::kKeeperStumping}, Case{-12.9, clips::kKeeperStumping},
                         Case{13.5, clips::kKeeperGather}}) {
        // The latch and the clip of the previous case are dropped, so that each case decides on a
        // take of its own.
        keeper.takeLatched = false;
        match.clips.playing.erase(keeperFigure.get());
        match.state = 3;
        ball.ballHeld = true;
        ball.throwLaunched = true;
        ball.throwTime = 1.0f;
        match.common->sharedValues[SharedValue::kThrowTimer] = 2000;
        match.clips.Play(striker.get(), clips::kBatsmanRun, true);
        batting.runToBowlerEnd = false;  // the striker is the one tracked
        striker->translation = {0, 0, Raw(c.runnerZ)};
        Frames(1);
        EXPECT_EQ(match.clips.CurrentClip(keeperFigure.get()), c.take) << c.runnerZ;
    }
}

TEST_F(KeeperRig, TakeWhileTheStrikerSlidesInCountsTheRunOnce) {
    match.state = 3;
    ball.throwLaunched = true;
    match.clips.Play(striker.get(), clips::kSlideIn, false);
    match.clips.Play(keeperFigure.get(), clips::kKeeperGather, false);
    // Ten frames of 20 ms take the gather past its end while the slide is still unfinished, so the
    // keeper's take has to count the run and mark it as counted.
    match.clips.lengths[clips::kKeeperGather] = 100;
    Frames(10);
    EXPECT_EQ(batting.runsCompleted, 1);
    EXPECT_TRUE(batting.runCounted);
    EXPECT_TRUE(ball.keeperHasBall);
    ASSERT_FALSE(match.requests.empty());
    EXPECT_EQ(match.requests.back(), (std::pair<std::int32_t, std::int32_t>{2, 0}));

    // The slide then ends: the run is not counted again.
    BatsmenRunning running(&match);
    running.batting = &batting;
    running.ball = &ball;
    // Long enough to finish the slide, the other place where this run could be counted; runCounted
    // prevents it.
    match.clips.Update(striker.get(), 5000);
    running.RunLogic();
    EXPECT_EQ(batting.runsCompleted, 1);
}

// The batsmen start at opposite ends, the striker at 10.9 m and the non-striker at -12.3 m, facing
// each other. The ball is about 72 m from the throw target, far enough for runs to be allowed.
struct RunRig : ::testing::Test {
    RunRig()
        : striker(MakeFigure()),
          nonStriker(MakeFigure()),
          batting(&match),
          bowling(&match),
          ball(&match.engineObject, match.common.get()),
          ballModel(nullptr),
          running(&match) {
        batting.SetPuppetPointer(striker.get());
        batting.nonStriker = nonStriker.get();
        ball.ballModel = &ballModel;
        ball.SetPosition({Raw(50.0), 0, Raw(-40.0)});
        ball.throwTarget = {0, Raw(1.0), Raw(12.4)};
        running.batting = &batting;
        running.bowling = &bowling;
        running.ball = &ball;
        striker->translation = {0, 0, 716384};
        striker->forward = {0, 0, -kFixedOne};
        nonStriker->translation = {0, 0, -807328};
        nonStriker->forward = {0, 0, kFixedOne};
        match.state = 3;
        match.clips.lengths[clips::kSlideIn] = 600;
        match.clips.lengths[clips::kTurnForNextRun] = 400;
        match.clips.lengths[clips::kTurnToCancel] = 400;
    }
    /// A frame of running: the clips advance, then the running logic.
    void Frame(bool pressRun = false, bool pressCancel = false) {
        // The touch comes after the edges are cleared and before RunLogic, so it counts for this
        // frame only. The clips advance first, so a clip that ends is noticed in the same frame.
        match.Frame(20);
        match.ClearEdges();
        if (pressRun) match.TouchDown(380, 90);
        if (pressCancel) match.TouchDown(100, 90);
        match.clips.Update(striker.get(), 20);
        match.clips.Update(nonStriker.get(), 20);
        running.RunLogic();
        if (pressRun || pressCancel) match.TouchUp(0, 0);
    }
    /// Runs frames until the striker is on `clip` (or 500 frames).
    void Until(const char* clip) {
        // Gives up after 500 frames, or 10 s, without reporting it; the check that follows in the
        // test has to notice.
        for (int i = 0; i < 500 && match.clips.CurrentClip(striker.get()) != clip; ++i)
            Frame();
    }
    FakeMatch match;
    std::unique_ptr<Puppet> striker, nonStriker;
    Batting batting;
    Bowling bowling;
    BallPhysics ball;
    Model ballModel;
    BatsmenRunning running;
};

TEST_F(RunRig, OneRunEndsInTheSlideAndCountsOne) {
    Frame(true);
    ASSERT_EQ(match.clips.CurrentClip(striker.get()), clips::kBatsmanRun);
    Until(clips::kSlideIn);
    // He is 4.6 m or more past the middle when the slide starts.
    EXPECT_LT(striker->translation.z, -300000);
    EXPECT_TRUE(batting.runToBowlerEnd) << "the flag still names the run just made";
    // Forty frames are 800 ms, enough for the 600 ms slide to end and the run to be counted.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(batting.runsCompleted, 1);
    EXPECT_TRUE(batting.runCounted);
    Frame(true);
    EXPECT_NE(match.clips.CurrentClip(striker.get()), clips::kBatsmanRun) << "no run after a counted slide";
}

TEST_F(RunRig, AnotherRunFromTheSlideCountsTwo) {
    Frame(true);
    Until(clips::kSlideIn);
    match.clips.rootOffsets[nonStriker.get()] = {0, 0, 300000};  // well into his slide
    Frame(true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kTurnForNextRun);
    // The first run is counted when they turn, without waiting for the slide to end.
    EXPECT_EQ(batting.runsCompleted, 1);
    // The turn has moved the figure by its slide, so the scripted offset is removed before it can
    // be applied again.
    match.clips.rootOffsets[nonStriker.get()] = {};
    Until(clips::kBatsmanRun);
    Until(clips::kSlideIn);
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(batting.runsCompleted, 2);
}

TEST_F(RunRig, TurningForAnotherRunKeepsBothBatsmenWhereTheirSlideTookThem) {
    // As in a match: the striker takes guard turned half round, facing the bowler.
    striker->SetRotation(kDegrees180, 0, 0);
    Frame(true);
    Until(clips::kSlideIn);
    // Each is 4.6 m into his slide, along the way he faces: the striker towards the bowler's end.
    const Fixed slid = 300000;
    // Both offsets are +z in the figure's own frame. The striker is turned half round, so his
    // becomes -z on the pitch; adding it without his rotation would send him back towards the
    // keeper.
    match.clips.rootOffsets[striker.get()] = {0, 0, slid};
    match.clips.rootOffsets[nonStriker.get()] = {0, 0, slid};
    const Fixed strikerBefore = striker->translation.z;
    const Fixed nonStrikerBefore = nonStriker->translation.z;
    Frame(true);
    ASSERT_EQ(match.clips.CurrentClip(striker.get()), clips::kTurnForNextRun);
    EXPECT_EQ(striker->translation.z, strikerBefore - slid) << "the striker slid on towards the bowler";
    EXPECT_EQ(nonStriker->translation.z, nonStrikerBefore + slid) << "the non-striker towards the keeper";
}

TEST_F(RunRig, NoSecondRunWithTheBallNearTheGlove) {
    Frame(true);
    Until(clips::kSlideIn);
    ball.SetPosition({0, Raw(1.0), Raw(5.0)});  // 7.4 m from the glove
    // The same slide that allowed a second run above, so it is the ball's distance that refuses it
    // here.
    match.clips.rootOffsets[nonStriker.get()] = {0, 0, 300000};
    Frame(true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kSlideIn);
}

TEST_F(RunRig, CancelEarlyInTheRunTurnsBackAndCountsNothing) {
    Frame(true);
    for (int i = 0; i < 10; ++i)
        Frame();  // about 2 m down the pitch
    // 16664 raw is 0.25 m before the middle; a run can be cancelled only while the striker has not
    // passed it.
    ASSERT_GT(striker->translation.z, 16664);
    Frame(false, true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kTurnToCancel);
    EXPECT_TRUE(batting.runCancelled);
    // He turns, runs back and slides in again, but a cancelled run adds nothing when that slide
    // ends.
    Until(clips::kSlideIn);
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(batting.runsCompleted, 0);
}

TEST_F(RunRig, CancelLateInTheRunDoesNothing) {
    Frame(true);
    for (int i = 0; i < 60; ++i)
        Frame();
    ASSERT_LT(striker->translation.z, 16664);
    // He is still running, so the refusal comes from his position and not from the clip having
    // changed.
    ASSERT_EQ(match.clips.CurrentClip(striker.get()), clips::kBatsmanRun);
    Frame(false, true);
    EXPECT_NE(match.clips.CurrentClip(striker.get()), clips::kTurnToCancel);
}

TEST_F(RunRig, NobodyRunsInAReplayOrOnTheComputersSideButtons) {
    match.replay = true;
    Frame(true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), "");
    match.replay = false;
    match.userBowls = true;  // the computer bats: the buttons are not his
    Frame(true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), "");
    // userBowls is still set, so this shows that two people sharing the game overrides it.
    match.common->passAndPlay = 1;  // two people: the buttons work for either side
    Frame(true);
    EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kBatsmanRun);
}

TEST_F(RunRig, StrikerRelaxesAfterEveryFinishedShotMediumPullIncluded) {
    for (const char* shot : {clips::kPullMedium, clips::kSquareCutMedium, clips::kDefence, clips::kSweep}) {
        match.clips.Play(striker.get(), shot, false);
        // Five seconds take each clip past its end, as a finished shot is what lets him relax.
        match.clips.Update(striker.get(), 5000);
        running.UpdateBatsmanAlertAnimations();
        EXPECT_EQ(match.clips.CurrentClip(striker.get()), clips::kBatsmanAlert3) << shot;
    }
}

}  // namespace
