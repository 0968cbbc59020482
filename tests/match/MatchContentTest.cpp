// What the match content holds of the texture cache, and how it lets go of it.

#include <gtest/gtest.h>

#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Model.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Trail.h"
#include "game/shell/Game.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/ShotTiming.h"
#include "game/simulation/SimulationClips.h"
#include "game/simulation/UserBatting.h"
#include "tests/match/MatchFixture.h"

namespace {

using MatchContent = MatchTest;

// Gives the number of references the cache holds for a texture, or 0 when the texture is not in
// it. Only the pointer is compared, never followed, so the call still works for a texture that has
// been let go.
int CountOf(const TextureManager& textures, const Texture* texture) {
    for (int i = 0; i < textures.size(); ++i) {
        if (textures.getAt(i) == texture) {
            return textures.countAt(i);
        }
    }
    return 0;
}

TEST_F(MatchContent, EveryBallHoldsItsOwnReferenceOfTheBallTexture) {
    Start();
    LoadMatch();
    // The pointer is copied because DeleteContentTexture nulls the match's own; the copy serves
    // afterwards only as a key for CountOf.
    Texture* ball = Match().ballTexture;
    ASSERT_NE(ball, nullptr);
    // The match's own and one for each of the twelve ball models that has a material. Models that
    // failed to load (there are no archives here) have no material and hold none.
    const int held = CountOf(textures, ball);
    EXPECT_GE(held, 1);
    // Giving back the match's reference leaves the models' references in place.
    Match().DeleteContentTexture();
    EXPECT_EQ(Match().ballTexture, nullptr);
    // Exactly one reference may go. With held at 1, where no model loaded, the expected count is
    // 0, which CountOf also returns once the entry has left the cache.
    EXPECT_EQ(CountOf(textures, ball), held - 1);
}

TEST_F(MatchContent, TheRibbonAndTheScreenEffectsComeAndGoWithTheContent) {
    Start();
    LoadMatch();
    ASSERT_NE(Match().trail, nullptr);
    EXPECT_EQ(Match().trail->capacity, 200);
    EXPECT_EQ(Match().trail->width, 8192);
    EXPECT_EQ(Match().trail->count, 0);
    EXPECT_EQ(Match().trail->enabled, 0) << "made reset";
    EXPECT_NE(Match().vfxSmall, nullptr) << "the small layout's effects";
    // One of the two effects objects is made, according to the layout, so code that uses them has
    // to allow for the other being null.
    EXPECT_EQ(Match().vfx, nullptr);
    Match().UnLoadGamePlayCommonData();
    EXPECT_EQ(Match().trail, nullptr);
    EXPECT_EQ(Match().vfxSmall, nullptr);
}

TEST_F(MatchContent, TheBallBorrowsTheModelsTheMatchKeeps) {
    Start();
    LoadMatch();
    ASSERT_NE(Match().ballPhysics, nullptr);
    // The physics holds plain pointers into match.balls, which owns the models. Replacing a model
    // there without handing the physics the new pointer would leave it moving an object that no
    // longer exists.
    EXPECT_EQ(Match().ballPhysics->ballModel, Match().balls.ball.get());
    EXPECT_EQ(Match().ballPhysics->shadowQuad, Match().balls.shadow.get());
    for (std::size_t i = 0; i < BallModels::kSpareBalls; ++i) {
        EXPECT_EQ(Match().ballPhysics->spareBalls[i], Match().balls.spares[i].get());
    }
}

TEST_F(MatchContent, ControllersAreUnlinkedBeforeTheyGo) {
    Start();
    Data().battingTeam = 4;
    Data().bowlingTeam = 0;
    Data().striker = 0;
    Data().nonStriker = 1;
    Data().currentBowler = 3;
    // The side the user plays is set before the content and the characters are loaded, since it
    // decides which controllers are bound: here the computer bats.
    Match().userSideBowling = 1;
    LoadMatch();
    ASSERT_EQ(Match().LoadCharacters(), 1);
    ASSERT_NE(Match().aiBatting, nullptr);
    EXPECT_EQ(Match().batting, Match().aiBatting.get()) << "the computer bats while the user bowls";
    EXPECT_EQ(Match().battingPlayers[0].controller, Match().aiBatting.get());
    EXPECT_EQ(Match().ballPhysics->battingController, Match().batting);
    EXPECT_EQ(Match().ballPhysics->fieldingController, Match().aiFielding.get());
    // Slot 10 is the last of the eleven fielders, so this checks that the hand-over of the puppets
    // reaches the end of the side.
    EXPECT_EQ(Match().aiFielding->fielders[10], Match().fieldingPuppets[10].get());
    EXPECT_EQ(Match().running.batting, Match().batting);
    EXPECT_EQ(Match().running.ball, Match().ballPhysics.get());
    EXPECT_EQ(Data().currentBowler, 3) << "the user's own bowler keeps his turn";

    // The ball physics, the running state and the player slots outlive the controllers and hold
    // plain pointers to them. Unloading has to null each of these links, or the next update would
    // call into a destroyed controller.
    Match().UnLoadCharacters();
    EXPECT_EQ(Match().batting, nullptr);
    EXPECT_EQ(Match().running.batting, nullptr);
    EXPECT_EQ(Match().running.bowling, nullptr);
    EXPECT_EQ(Match().bowling, nullptr);
    EXPECT_EQ(Match().ballPhysics->battingController, nullptr);
    EXPECT_EQ(Match().ballPhysics->bowlingController, nullptr);
    EXPECT_EQ(Match().ballPhysics->fieldingController, nullptr);
    EXPECT_EQ(Match().battingPlayers[0].controller, nullptr);
    EXPECT_EQ(Match().battingPlayers[0].player, nullptr);
    EXPECT_EQ(Match().characterTextures, nullptr);
    // The players can walk out again.
    EXPECT_EQ(Match().LoadCharacters(), 1);
}

TEST_F(MatchContent, ASideThatBatsAgainstTheComputerStartsWithTheFirstBowler) {
    Start();
    // With the user batting, bowler 4 is replaced by bowler 0 during LoadCharacters. With the user
    // bowling, the test above shows that bowler 3 keeps his turn.
    Data().currentBowler = 4;
    Match().userSideBowling = 0;
    LoadMatch();
    ASSERT_EQ(Match().LoadCharacters(), 1);
    EXPECT_EQ(Data().currentBowler, 0);
    EXPECT_EQ(Match().bowling, Match().aiBowling.get());
    EXPECT_EQ(Match().fieldingPlayers[0].controller, Match().aiBowling.get());
}

TEST_F(MatchContent, StrikerAndBowlerSlotsOutsideTheSideAreTakenAsTheFirst) {
    Start();
    // The three slots cover both ways of being out of range, too high (40 and 12) and negative
    // (-3). They index the sides' arrays, so they have to be corrected before the first use; the
    // striker then ends up in slot 0 with the computer's batting controller.
    Data().striker = 40;
    Data().nonStriker = -3;
    Data().currentBowler = 12;
    Match().userSideBowling = 1;
    LoadMatch();
    ASSERT_EQ(Match().LoadCharacters(), 1);
    EXPECT_EQ(Match().battingPlayers[0].controller, Match().aiBatting.get());
}

}  // namespace

namespace {

class DeliveryFlow : public MatchTest {
protected:
    void SetUp() override {
        Start();
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        // The user's side bowls, so match.batting is the computer's controller in the tests that
        // follow.
        Match().userSideBowling = 1;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
    }
    /// Asks for `state` as a page does in its update: the frame's passes then see the request.
    void RequestInFrame(MatchState state) {
        Match().SetNewState(state, 0);
        handler->RenderModuleHandler();
        Frames(1);
    }
};

TEST_F(DeliveryFlow, AWideIsKeptUntilTheDeliveryIsScored) {
    Match().delivery.wideCalled = 1;
    Match().delivery.ballToScore = 1;
    RequestInFrame(STATE_NEXT_BALL);
    // The wide is copied to lastDelivery before the delivery's own flag is cleared. In the
    // opposite order the score would never see it.
    EXPECT_TRUE(Match().lastDelivery.wide);
    EXPECT_EQ(Match().delivery.wideCalled, 0) << "cleared once the delivery is scored";
    EXPECT_EQ(Match().delivery.ballToScore, 0);
}

TEST_F(DeliveryFlow, TheWideTestJudgesInItsWindowAndABodyHitWithdrawsIt) {
    struct Case {
        const char* name;
        Fixed ballZ;
        Fixed ballX;
        bool bodyHit;
        std::uint8_t wideCalled;
        bool shotPlayed;
        bool wideByte;
    };
    // A right-hander at his guard, x -21384: wide beyond x 80000 or leg side of x -26384.
    const std::vector<Case> cases{
        {"wide at the window's near end", 600000, 90000, false, 1, false, true},
        {"wide down the leg side", 799999, -30000, false, 1, false, true},
        {"wide but off the body", 700000, 90000, true, 0, false, false},
        {"within reach", 700000, 0, false, 0, true, false},
        {"past the window nothing is written", 800000, 90000, false, 0, true, true},
    };
    CGamePlayModule& match = Match();
    ASSERT_NE(match.batting, nullptr);
    ASSERT_NE(match.batting->puppet, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match.delivery.wideCalled = 0;
        // Both flags start as true so that a write shows. A wide clears shotPlayed and leaves wide
        // set, a ball within reach clears wide, and past the window both keep their true.
        match.batting->shotPlayed = true;
        match.batting->wide = true;
        match.batting->leftHanded = false;
        match.batting->puppet->translation.x = -21384;
        match.ballPhysics->ballModel->translation = Vector3{c.ballX, 0, c.ballZ};
        match.ballPhysics->bodyHit = c.bodyHit;
        match.CheckWide();
        EXPECT_EQ(match.delivery.wideCalled, c.wideCalled);
        EXPECT_EQ(match.batting->shotPlayed, c.shotPlayed);
        EXPECT_EQ(match.batting->wide, c.wideByte);
    }
}

TEST_F(DeliveryFlow, AWideIsScoredOnlyWhenTheBatsmanDidNotPlayTheBall) {
    struct Case {
        const char* name;
        bool shotPlayed;
        bool offTheBat;
        bool wide;
        std::int32_t runs;
    };
    const std::vector<Case> cases{
        {"left alone", false, false, true, 0},
        {"a shot timed before the judgement", true, false, false, 0},
        // The wide test judged the ball as it passed the striker; the bat met it all the same.
        {"hit for two", false, true, false, 2},
    };
    CGamePlayModule& match = Match();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match.currentState = STATE_BALL_DELIVERED;
        // The state is forced by hand: current and requested agree and nothing is pending, so the
        // update runs as a frame in mid-delivery. The first-entry flags are zeroed so that nothing
        // carries over from the case before.
        match.requestedState = STATE_BALL_DELIVERED;
        match.statePending = 0;
        match.stateFirstEntry.fill(0);
        match.outType = kNotOut;
        // Each case starts with the wide already called. What is tested is whether a played shot
        // or contact with the bat overrules that call when the delivery is scored.
        match.delivery.wideCalled = 1;
        match.delivery.ballToScore = 1;
        match.batting->shotPlayed = c.shotPlayed;
        match.batting->runsCompleted = static_cast<std::uint8_t>(c.runs);
        // Past the striker and wide of the stumps.
        match.ballPhysics->ballModel->translation = Vector3{90000, 0, 820000};
        match.ballPhysics->groundShot = c.offTheBat;
        match.CommonPlayPageUpdate();
        // Contact with the bat requests the ball-in-play state, while a ball left alone or a shot
        // that missed stays in the delivered state.
        EXPECT_EQ(match.requestedState, c.offTheBat ? STATE_BALL_IN_PLAY : STATE_BALL_DELIVERED);
        // The runs are set again after the update, so that the scoring reads this case's figure
        // whatever the update and the change of state left there.
        match.batting->runsCompleted = static_cast<std::uint8_t>(c.runs);
        RequestInFrame(STATE_NEXT_BALL);
        EXPECT_EQ(match.lastDelivery.wide, c.wide);
        EXPECT_EQ(match.lastDelivery.runs, c.runs);
        EXPECT_EQ(match.lastDelivery.outType, kNotOut);
    }
}

TEST_F(DeliveryFlow, TheFreeHitMovesOnOnlyWithAScoredDelivery) {
    Match().aiFielding->freeHit = true;
    Match().delivery.freeHitStep = 0;
    // A pause and its resume ask for the next ball again without a delivery to score.
    RequestInFrame(STATE_PAUSE);
    // The next ball is requested twice with ballToScore still 0. If the free hit were counted by
    // entries to the state instead of by scored deliveries, it would be used up here.
    RequestInFrame(STATE_NEXT_BALL);
    RequestInFrame(STATE_NEXT_BALL);
    EXPECT_TRUE(Match().aiFielding->freeHit);
    EXPECT_EQ(Match().delivery.freeHitStep, 0);
    // The free hit itself is bowled and scored: it is over.
    Match().delivery.ballToScore = 1;
    RequestInFrame(STATE_NEXT_BALL);
    EXPECT_FALSE(Match().aiFielding->freeHit);
}

TEST_F(DeliveryFlow, ARunTurnedBackIsForgottenByTheNextBall) {
    CGamePlayModule& match = Match();
    ASSERT_NE(match.batting, nullptr);
    // The batsmen set off on the last ball and turned back. Left set, the flag would stop every
    // later slide from counting its run.
    match.batting->runCancelled = true;
    RequestInFrame(STATE_NEXT_BALL);
    EXPECT_FALSE(match.batting->runCancelled);
}

TEST_F(DeliveryFlow, TheNextBallPutsTheStrikerAtTheCreaseAndTheDismissalBack) {
    Match().outType = kOutBowled;
    RequestInFrame(STATE_NEXT_BALL);
    // One more frame lets the play page run in its new state before the positions are read.
    Frames(1);
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
    EXPECT_EQ(Match().outType, kNotOut);
    // The dismissal is moved to lastOutType before outType is reset, so later code can still tell
    // how the last ball ended.
    EXPECT_EQ(Match().delivery.lastOutType, kOutBowled);
    const Vector3 guard = Match().battingPuppets[0]->translation;
    EXPECT_EQ(guard.x, -21384);
    // The ends lie on opposite sides of z 0: the striker stands at 741384, about 11.3 m in 16.16,
    // and the non-striker at -807328, about -12.3 m.
    EXPECT_EQ(guard.z, 741384);
    EXPECT_EQ(Match().battingPuppets[1]->translation.z, -807328);
}

}  // namespace

namespace {

/// The keeper has taken a delivery in state 8; how it ends. The computer bowls.
class DeliveryEnd : public MatchTest {
protected:
    void SetUp() override {
        Start();
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        ASSERT_NE(Match().bowling, nullptr);
        ASSERT_NE(Match().wicketKeeping, nullptr);
    }
    // Puts the match into a delivery that the keeper has just finished and runs one update on it.
    // The three arguments are what the update decides from: a no-ball, a called wide and how far
    // back the ball was taken.
    void TakenByKeeper(bool noBall, bool wide, Fixed ballZ) {
        CGamePlayModule& match = Match();
        match.currentState = STATE_BALL_DELIVERED;
        match.requestedState = STATE_BALL_DELIVERED;
        match.statePending = 0;
        match.stateFirstEntry.fill(0);
        // This flag is the trigger. The update answers it once and clears it, so it is set again
        // for each case.
        match.wicketKeeping->deliveryDone = true;
        match.bowling->noBall = noBall;
        match.delivery.wideCalled = wide ? 1 : 0;
        match.balls.ball->translation.z = ballZ;
        match.CommonPlayPageUpdate();
    }
};

TEST_F(DeliveryEnd, TheUmpireSignalsNoBallsAndWidesAndTheBowlerWalksBackAfterTheRest) {
    struct Case {
        const char* name;
        bool oneDay;
        bool skipScenes;
        bool noBall;
        bool wide;
        Fixed ballZ;
        MatchState state;
        std::uint8_t signal;
    };
    // The limit for a wide is strict: 860000 / 65536 is about 13.12 m and counts as an ordinary
    // ball, and one unit more brings the signal. The oneDay column matters only for the no-ball,
    // where it chooses between the plain signal and the free hit.
    const std::vector<Case> cases{
        {"a no-ball in a one-day match", true, false, true, false, 900000, STATE_UMPIRE_SIGNAL,
         kSignalNoBall},
        {"a no-ball in any other format gives a free hit", false, false, true, false, 900000,
         STATE_UMPIRE_SIGNAL, kSignalFreeHit},
        {"a wide taken beyond 13.12 m", false, false, false, true, 860001, STATE_UMPIRE_SIGNAL, kSignalWide},
        {"a wide taken at 13.12 m is an ordinary ball", false, false, false, true, 860000,
         STATE_BOWLER_WALK_BACK, 0},
        {"an ordinary ball", false, false, false, false, 900000, STATE_BOWLER_WALK_BACK, 0},
        {"with the scenes skipped, the next ball", false, true, false, false, 900000, STATE_NEXT_BALL, 0},
    };
    for (const Case& c : cases) {
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Data().cutScenesSkipped = c.skipScenes ? 1 : 0;
        // Cleared for each case, because the rows without a signal expect 0 and would otherwise
        // see the one left by an earlier row.
        Match().umpireSignal = 0;
        TakenByKeeper(c.noBall, c.wide, c.ballZ);
        EXPECT_EQ(Match().requestedState, c.state) << c.name;
        EXPECT_EQ(Match().umpireSignal, c.signal) << c.name;
        EXPECT_FALSE(Match().wicketKeeping->deliveryDone) << c.name;
    }
}

TEST_F(DeliveryEnd, AReplayEndsWithTheNextBallAndIsNotScored) {
    Match().replayActive = 1;
    Match().delivery.ballToScore = 0;
    // The no-ball is passed on purpose: outside a replay it would bring the umpire's signal, but
    // here the next ball must follow directly and ballToScore must stay 0.
    TakenByKeeper(true, false, 900000);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    EXPECT_EQ(Match().delivery.ballToScore, 0);
}

TEST_F(DeliveryEnd, ADeliveryOnItsWayWaitsToBeScored) {
    CGamePlayModule& match = Match();
    match.currentState = STATE_BALL_DELIVERED;
    match.requestedState = STATE_BALL_DELIVERED;
    match.stateFirstEntry.fill(0);
    match.wicketKeeping->deliveryDone = false;
    match.delivery.ballToScore = 0;
    match.CommonPlayPageUpdate();
    // A delivery is marked for scoring while it is still on its way. This is the flag that the
    // next-ball state later checks, so a pause without a delivery adds nothing to the score.
    EXPECT_EQ(match.delivery.ballToScore, 1);
    EXPECT_EQ(match.delivery.fieldingResetPending, 1);
}

TEST_F(DeliveryEnd, TheStrikerStopsFollowingABallThatHasPassedBehindHim) {
    CGamePlayModule& match = Match();
    match.currentState = STATE_BALL_DELIVERED;
    match.requestedState = STATE_BALL_DELIVERED;
    match.stateFirstEntry.fill(0);
    match.wicketKeeping->deliveryDone = false;
    const Vector3 behind{1000, 2000, 930000};
    match.balls.ball->translation = behind;
    match.batting->adjustTarget = Vector3{};
    // The flag works for one update: it keeps the striker from taking the ball's position as his
    // target, and the update then clears it. The second update, with the flag down, copies the
    // position.
    match.ballPhysics->ballPassedBatsman = true;
    match.CommonPlayPageUpdate();
    EXPECT_EQ(match.batting->adjustTarget.z, 0) << "the frame it went by";
    EXPECT_FALSE(match.ballPhysics->ballPassedBatsman);
    // The ball is put back, since the first update may have moved it and the check compares with
    // this exact place.
    match.balls.ball->translation = behind;
    match.CommonPlayPageUpdate();
    EXPECT_EQ(match.batting->adjustTarget.z, behind.z) << "a ball that has not passed him is followed";
}

TEST_F(DeliveryEnd, ABatHitOnceTheStumpsAreBrokenStartsNoShot) {
    CGamePlayModule& match = Match();
    match.currentState = STATE_BALL_DELIVERED;
    match.requestedState = STATE_BALL_DELIVERED;
    match.statePending = 0;
    match.stateFirstEntry.fill(0);
    match.wicketKeeping->deliveryDone = false;
    // Bowled, the stumps still flying.
    match.delivery.strikerOut = 1;
    // The stumps are taken away as well as the striker being marked out, so the update also has to
    // get by without a stumps object.
    match.stumps.reset();
    match.ballPhysics->groundShot = true;
    match.ballPhysics->groundRolling = true;
    match.CommonPlayPageUpdate();
    EXPECT_EQ(match.statePending, 0) << "no ball in play";
    // The contact flags must be cleared and not merely ignored. Left set, they would be read as a
    // fresh hit by a later update.
    EXPECT_FALSE(match.ballPhysics->groundShot);
    EXPECT_FALSE(match.ballPhysics->groundRolling);
}

TEST_F(DeliveryEnd, TheBallFollowsTheGamesCameraLock) {
    CGamePlayModule& match = Match();
    ASSERT_NE(Data().game, nullptr);
    match.currentState = STATE_BALL_DELIVERED;
    match.requestedState = STATE_BALL_DELIVERED;
    match.stateFirstEntry.fill(0);
    match.wicketKeeping->deliveryDone = false;
    // The lock goes on and then off again, which shows that the value is copied on each update and
    // not just latched when it is set.
    for (const std::uint8_t lock : {1, 0}) {
        Data().game->cameraLock = lock;
        match.CommonPlayPageUpdate();
        EXPECT_EQ(match.ballPhysics->cameraLocked, lock);
    }
}

}  // namespace

namespace {

TEST_F(DeliveryEnd, TheLastBatsmanBoundIsTheOneBatting) {
    Match().SetController(kControllerAIBatting, &Match().battingPlayers[2]);
    // Binding a second batting controller moves match.batting from the computer's to the user's,
    // together with the puppet of the player it was bound to, here slot 3.
    Match().SetController(kControllerUserBatting, &Match().battingPlayers[3]);
    ASSERT_NE(Match().userBatting, nullptr);
    EXPECT_EQ(Match().batting, Match().userBatting.get());
    EXPECT_EQ(Match().batting->puppet, Match().battingPuppets[3].get());
    // An id that is no controller only hands the holder's controller its player.
    Match().battingPlayers[4].controller = Match().userBatting.get();
    Match().SetController(9, &Match().battingPlayers[4]);
    // The controller found in slot 4 takes over that slot's puppet, and the match goes on batting
    // with the same controller.
    EXPECT_EQ(Match().userBatting->puppet, Match().battingPuppets[4].get());
    EXPECT_EQ(Match().batting, Match().userBatting.get());
}

}  // namespace

namespace {

TEST_F(MatchContent, ATestIsPlayedWithTheRedBallAndEveryOtherMatchWithTheWhite) {
    struct Case {
        std::uint8_t testMatch;
        std::uint8_t seriesTest;
        const char* texture;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, "ball_white.tga"}, {1, 0, "ball.tga"}, {0, 1, "ball.tga"}}) {
        Start();
        // Either flag alone is enough for the red ball. Both must be set before LoadMatch, because
        // the texture is picked while the content loads.
        Data().testMatch = c.testMatch;
        Data().seriesTestMatch = c.seriesTest;
        LoadMatch();
        ASSERT_NE(Match().ballTexture, nullptr);
        EXPECT_EQ(Match().ballTexture->fileName, c.texture);
        handler.reset();
    }
}

TEST_F(MatchContent, ALeftArmBowlersSideIsDrawnMirrored) {
    // The first left-arm bowler of the bowler table, and a right-arm one.
    std::int32_t leftTeam = -1;
    std::int32_t leftBowler = -1;
    // The search covers 14 teams of 10 bowlers and stops at the first left-armer. Both results
    // stay at -1 if there is none, and the check after the loops then stops the test before -1 is
    // used as a team.
    for (std::int32_t team = 0; team < 14 && leftTeam < 0; ++team) {
        for (std::int32_t bowler = 0; bowler < 10; ++bowler) {
            if (BowlerStyleOf(team, bowler).arm == kLeftArm) {
                leftTeam = team;
                leftBowler = bowler;
                break;
            }
        }
    }
    ASSERT_GE(leftTeam, 0) << "the bowler table has no left-arm bowler";
    for (const bool leftArm : {true, false}) {
        Start();
        Data().bowlingTeam = static_cast<std::uint8_t>(leftTeam);
        // The next team bats, wrapping from 13 to 0, so the two sides are never the same.
        Data().battingTeam = static_cast<std::uint8_t>((leftTeam + 1) % 14);
        Match().userSideBowling = 1;  // The user's own bowler keeps his turn.
        std::int8_t bowler = static_cast<std::int8_t>(leftBowler);
        // The second pass takes a bowler of the same team who is not left-armed, so the bowler's
        // arm is the one thing that changes between the passes.
        if (!leftArm) {
            for (std::int32_t b = 0; b < 10; ++b) {
                if (BowlerStyleOf(leftTeam, b).arm != kLeftArm) {
                    bowler = static_cast<std::int8_t>(b);
                    break;
                }
            }
        }
        Data().currentBowler = bowler;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
            // A scale of -65536 is -1.0 in 16.16 and flips the model across x. The sign is
            // expected on the whole fielding side and not just on the bowler, and it has to come
            // back positive for the other bowler.
            EXPECT_EQ(Match().fieldingPuppets[slot]->scale.x, leftArm ? -65536 : 65536) << "fielder " << slot;
        }
        handler.reset();
    }
}

}  // namespace

namespace {

TEST_F(MatchContent, APassAndPlayBatsmanReadsTheLengthFromTheHumanBowlersAim) {
    Start();
    Data().passAndPlay = 1;
    LoadMatch();
    ASSERT_EQ(Match().LoadCharacters(), 1);
    ASSERT_NE(Match().userBowling, nullptr);
    ASSERT_EQ(Match().bowling, Match().userBowling.get());
    auto& batsman = static_cast<UserBatting&>(*Match().userBatting);
    // The batsman keeps a pointer to the bowling controller, and the aim is read through it.
    // Rebinding the bowler without updating this pointer would leave him judging the wrong
    // delivery.
    EXPECT_EQ(batsman.bowler, Match().bowling);

    // The computer's last marker says full; the human bowler aimed short, and his aim decides.
    Match().aiSimulation->lastMarker.z = 900000;
    Match().aiSimulation->lastSpeed = 30;
    // The same swipe is tried against two lengths. With the aim at 200000 it becomes a pull and at
    // 900000 a leg glance, while the computer's marker stays at 900000 throughout; reading the
    // marker would give the glance both times.
    Match().bowling->aim.z = 200000;
    batsman.AssignBattingAnimation(kSwipeRight, false);
    EXPECT_EQ(batsman.shotName, clips::kPull);
    Match().bowling->aim.z = 900000;
    batsman.AssignBattingAnimation(kSwipeRight, false);
    EXPECT_EQ(batsman.shotName, clips::kLegGlance);
}

TEST_F(MatchContent, ThePassAndPlayBatsmanHasAPersonsBatWhicheverSideBowls) {
    Start();
    Data().passAndPlay = 1;
    LoadMatch();
    ASSERT_EQ(Match().LoadCharacters(), 1);
    ASSERT_NE(Match().ballPhysics, nullptr);
    struct Case {
        std::uint8_t passAndPlay;
        std::uint8_t userSideBowling;
        std::uint8_t computerBats;
    };
    // The computer bats in just one of the four combinations, when pass and play is off and the
    // user's side bowls. Pass and play overrides the side.
    for (const Case c : {Case{1, 0, 0}, Case{1, 1, 0}, Case{0, 0, 0}, Case{0, 1, 1}}) {
        Data().passAndPlay = c.passAndPlay;
        Match().userSideBowling = c.userSideBowling;
        // The value 2 is neither of the two expected results, so a delivery set-up that failed to
        // write the field would show up in each case.
        Match().ballPhysics->userBowls = 2;
        // The delivery is set up on the play page's first frame of the next ball.
        Match().SetNewState(STATE_NEXT_BALL, 0);
        Frames(2);
        EXPECT_EQ(Match().ballPhysics->userBowls, c.computerBats)
            << "pass and play " << int{c.passAndPlay} << ", user side bowling " << int{c.userSideBowling};
    }
}

}  // namespace

namespace {

/// Counts the draws of one mesh; draws nothing.
class MeshCounter : public Renderer {
public:
    using Renderer::Render;
    using Renderer::Renderer;
    // Replaces just this overload; the using declaration keeps the base class's other Render
    // overloads visible, which the override would otherwise hide. The mesh is compared by address,
    // and meshes other than the watched one are swallowed without being counted.
    void Render(Mesh* mesh, bool /*useNodeMatrix*/, bool /*alphaPass*/) override {
        if (mesh == watched) ++draws;
    }
    Mesh* watched = nullptr;
    int draws = 0;
};

TEST_F(MatchContent, EveryHawkEyeSlotDrawsItsTrackAndKeepsItOnceTheBallHasGone) {
    Start();
    LoadMatch();
    ASSERT_NE(Match().hawkEye, nullptr);
    HawkEye& hawkEye = *Match().hawkEye;
    for (const auto& trail : hawkEye.trails) {
        // The type is checked here once for all trails, which is what makes the static_cast to
        // HawkEyeRibbon below valid.
        ASSERT_NE(dynamic_cast<HawkEyeRibbon*>(trail.get()), nullptr);
    }
    hawkEye.SetStartPos(HawkEye::kDefaultStart);
    hawkEye.SetMarkerPos(Vector3{0, 0, 300000});
    hawkEye.SetTime(0.6f);
    hawkEye.SetEndPos(HawkEye::kDefaultEnd);
    // The path is calculated from the start, marker, time and end set above, so this call comes
    // after them and before the display is switched on.
    hawkEye.CalculateData();
    hawkEye.SetHawkEyeState(true);
    auto& ribbon = static_cast<HawkEyeRibbon&>(*hawkEye.trails[0]);
    MeshCounter counter(&engine);
    counter.watched = ribbon.trail.mesh.get();
    Renderer* const real = engine.renderer;
    // From here until the real renderer is put back, draws made through the engine's renderer go
    // to the counter.
    engine.renderer = &counter;
    engine.frameDeltaMs = 70;
    int frames = 0;
    // A track freezes when its ball is past the stumps. The limit of 2000 frames keeps a ball that
    // never gets there from hanging the test.
    for (; frames < 2000 && ribbon.frozen == 0; ++frames) {
        hawkEye.Update();
        hawkEye.Render();
    }
    ASSERT_EQ(ribbon.frozen, 1) << "the ball flew past the stumps";
    // Half the frames is a deliberately loose bound, since a track need not have anything to draw
    // on its first frames.
    EXPECT_GT(counter.draws, frames / 2) << "the track is drawn as the ball flies";
    const std::int32_t taken = ribbon.trail.count;
    const int drawn = counter.draws;
    hawkEye.Update();
    hawkEye.Render();
    // The real renderer goes back before counter, a local object, is destroyed; otherwise
    // engine.renderer would be left dangling for the teardown.
    engine.renderer = real;
    EXPECT_EQ(ribbon.trail.count, taken) << "a finished track takes no more points";
    // One extra frame must add exactly one draw and no points: freezing stops the track from
    // growing but not from being shown.
    EXPECT_EQ(counter.draws, drawn + 1) << "and is still drawn";
}

}  // namespace
