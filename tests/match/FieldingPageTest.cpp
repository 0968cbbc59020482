// The ball-in-play page: how a delivery after a shot ends, the run-out judgement, the skipped
// boundary scenes and the end of a replay.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/SkippedScene.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "tests/match/MatchFixture.h"

namespace {

// Replaces the match's own source of the innings state with a plain member, so that a test can set
// the score directly. CurrentInnings returns a copy, so a change to the member shows from the next
// call on.
class ScoredMatch : public CGamePlayModule {
public:
    [[nodiscard]] std::optional<InningsView> CurrentInnings() const override { return innings; }
    InningsView innings;
};

// Common ground for the tests of this page: a loaded match with characters and a settable innings.
// Tests either run frames, which take the state machine along, or call one method of the match
// directly and read what it asked for.
class BallInPlay : public MatchTest {
protected:
    void SetUp() override {
        // Start takes a factory, and handing it ScoredMatch is what makes the cast in Scored()
        // valid. It comes first because the shared data and the match are used right after it; the
        // teams and overs are filled in before LoadMatch.
        Start([] { return std::make_unique<ScoredMatch>(); });
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        Data().overs = 5;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        ASSERT_NE(Match().bowling, nullptr);
        ASSERT_NE(Match().batting, nullptr);
        Scored().innings = InningsView{false, 2, 2, 2, 5, 30, 200, false};
        // Begins with a legal ball; a no-ball would change the next state and the umpire's signal
        // in most tests here.
        Match().bowling->noBall = false;
    }
    ScoredMatch& Scored() { return static_cast<ScoredMatch&>(Match()); }

    /// Puts the match into the ball-in-play state and runs its first frame.
    void EnterBallInPlay() {
        // The shot that starts a ball in play restarts the fielders' clock.
        Match().aiFielding->elapsedMs = 0;
        // SetNewState only files a request; the frame that follows makes it the current state.
        // Tests set clocks and flags after this helper, so that they act on the next frame and not
        // on the entry. A failed assertion leaves only the helper unless the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE.
        Match().SetNewState(STATE_BALL_IN_PLAY, 0);
        Frames(1);
        ASSERT_EQ(Match().currentState, STATE_BALL_IN_PLAY);
    }
    // The match, the bowling, the batting and the fielding each hold their own replay flag, so
    // ending a replay means clearing four of them. One left set would carry the replay into the
    // next live ball.
    void ExpectReplayFlagsClear() {
        EXPECT_EQ(Match().replayActive, 0);
        EXPECT_FALSE(Match().bowling->replaying);
        EXPECT_FALSE(Match().batting->replaying);
        EXPECT_FALSE(Match().aiFielding->replaying);
    }
};

TEST(RunOutVerdict, DependsOnWhereTheBatsmanStands) {
    struct Case {
        std::int32_t z;
        RunOutVerdict verdict;
    };
    // The bands, tested at their edges: -699999 to 300000 is out, 300001 to 799999 goes to the
    // third umpire, and anything from 800000 up or from -700000 down is not out. The band is not
    // symmetric about 0.
    const std::vector<Case> cases{{0, RunOutVerdict::kOut},
                                  {-699999, RunOutVerdict::kOut},
                                  {300000, RunOutVerdict::kOut},
                                  {300001, RunOutVerdict::kThirdUmpire},
                                  {799999, RunOutVerdict::kThirdUmpire},
                                  {800000, RunOutVerdict::kNotOut},
                                  {-700000, RunOutVerdict::kNotOut},
                                  {1200000, RunOutVerdict::kNotOut},
                                  {-1500000, RunOutVerdict::kNotOut}};
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeRunOut(c.z), c.verdict) << c.z;
    }
}

TEST_F(BallInPlay, OneRunOutJudgementADelivery) {
    Match().batting->runToBowlerEnd = false;
    Match().ballPhysics->throwArrived = false;
    // celebrationPending doubles as the mark that this delivery's run out is still to be judged: a
    // call without an arrived throw leaves it at 1, and the first judged throw sets it to 0.
    Match().CheckRunOut();
    EXPECT_EQ(Match().delivery.celebrationPending, 1) << "no throw has arrived";
    Match().ballPhysics->throwArrived = true;
    Match().CheckRunOut();
    EXPECT_EQ(Match().delivery.celebrationPending, 0);
    // The test does not place the batsman, so it works out the expected verdict from the position
    // that CheckRunOut recorded. A third-umpire verdict leaves outType at not out for now, just as
    // not out does.
    const RunOutVerdict verdict = JudgeRunOut(Match().fielding.runOutBatsmanZ);
    EXPECT_EQ(Match().outType, verdict == RunOutVerdict::kOut ? kOutRunOut : kNotOut);
    EXPECT_EQ(Match().delivery.stumpsBroken, verdict == RunOutVerdict::kOut ? 1 : 0);
    // Puts the dismissal back so that a second judgement of out would show up.
    Match().outType = kNotOut;
    Match().CheckRunOut();
    EXPECT_EQ(Match().outType, kNotOut) << "the second throw is not judged";
}

TEST_F(BallInPlay, TheBatsmanJudgedRunOutIsDismissedWithTheRunsCompleted) {
    // Striker in slot 0, non-striker in slot 1; the one judged is the one heading for the far end.
    for (const bool nonStrikerJudged : {false, true}) {
        // CheckRunOut and UpdateRun leave their results in the match, so each pass resets the
        // dismissal and arms the judgement again.
        Match().outType = kNotOut;
        Match().runOutBatsman = -1;
        Match().delivery.celebrationPending = 1;
        // This flag decides who is judged: true picks the non-striker, false the striker. The
        // puppet placed below has to be the same one, or the check would measure the other
        // batsman.
        Match().batting->runToBowlerEnd = nonStrikerJudged;
        Puppet* judged = nonStrikerJudged ? Match().batting->nonStriker : Match().batting->puppet;
        ASSERT_NE(judged, nullptr);
        // 0 lies well inside the band from -699999 to 300000, so the verdict is out for either
        // batsman.
        judged->translation.z = 0;  // mid-pitch
        judged->Update(0, true);
        Match().ballPhysics->throwArrived = true;
        Match().CheckRunOut();
        ASSERT_EQ(JudgeRunOut(Match().fielding.runOutBatsmanZ), RunOutVerdict::kOut)
            << "z " << Match().fielding.runOutBatsmanZ;
        ASSERT_EQ(Match().outType, kOutRunOut);
        // One run is already complete when the wicket falls, and ballToScore marks the ball as not
        // yet scored, so UpdateRun records the run and the dismissal together.
        Match().batting->runsCompleted = 1;
        Match().delivery.ballToScore = 1;
        Match().UpdateRun();
        EXPECT_EQ(Match().lastDelivery.outType, kOutRunOut) << nonStrikerJudged;
        // The result names a batting slot, not the end he ran to: 1 for the non-striker set up in
        // SetUp, 0 for the striker.
        EXPECT_EQ(Match().lastDelivery.dismissedBatsman, nonStrikerJudged ? 1 : 0);
        EXPECT_EQ(Match().lastDelivery.runs, 1);
    }
}

TEST_F(BallInPlay, DeadBallAfterTwelveSecondsKeepsANoBallsSignal) {
    struct Case {
        const char* name;
        bool noBall;
        bool oneDay;
        MatchState next;
        std::uint8_t signal;
    };
    const std::vector<Case> cases{
        {"legal ball", false, false, STATE_NEXT_BALL, 0},
        {"no-ball, one day", true, true, STATE_UMPIRE_SIGNAL, kSignalNoBall},
        {"no-ball, other formats", true, false, STATE_UMPIRE_SIGNAL, kSignalFreeHit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match().bowling->noBall = c.noBall;
        Data().oneDayMode = c.oneDay ? 1 : 0;
        // The signal stays in the match from one case to the next; without this the legal ball's
        // expected 0 would depend on the order of the cases.
        Match().umpireSignal = 0;
        EnterBallInPlay();
        Match().aiFielding->elapsedMs = 11980;
        Frames(1);
        EXPECT_EQ(Match().requestedState, STATE_BALL_IN_PLAY) << "12000 ms are not yet past";
        // 11990 + 16 = 12006 passes the limit of 12000 ms, while the default frame added to 11980
        // above does not. A no-ball then goes to the umpire first, with the plain no-ball signal
        // in the one-day format and the free hit signal otherwise.
        Match().aiFielding->elapsedMs = 11990;
        Frames(1, 16);
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.signal);
    }
}

TEST_F(BallInPlay, ABoundaryAsksForItsSignal) {
    for (const bool six : {false, true}) {
        SCOPED_TRACE(six ? "six" : "four");
        EnterBallInPlay();
        Match().ballPhysics->four = !six;
        Match().ballPhysics->six = six;
        Frames(1);
        EXPECT_EQ(Match().requestedState, STATE_UMPIRE_SIGNAL);
        EXPECT_EQ(Match().umpireSignal, six ? kSignalSix : kSignalFour);
        // The boundary also puts the fielders' clock back to 0, so the dead-ball limit cannot
        // strike while the signal is shown.
        EXPECT_EQ(Match().aiFielding->elapsedMs, 0);
        // The next pass enters the state with a frame of its own, which would otherwise meet this
        // boundary again.
        Match().ballPhysics->four = false;
        Match().ballPhysics->six = false;
    }
}

TEST_F(BallInPlay, SkippedBoundaryScenesLeadOn) {
    struct Case {
        const char* name;
        bool six;
        bool noBall;
        bool oneDay;
        bool passAndPlay;
        std::int32_t runs;
        std::int32_t ballOfOver;
        MatchState next;
        std::uint8_t signal;
        bool replay;
    };
    // A replay follows a legal boundary when the match goes on, the over is not finished and it is
    // not pass and play. Reaching 200 ends the match: 196 + 4 does, 193 + 6 = 199 does not. A
    // no-ball adds one, so 195 + 4 + 1 and 193 + 6 + 1 win while 192 + 6 + 1 = 199 does not. When
    // the match is won, the no-ball's signal is dropped too. With ballOfOver at 5, a legal ball is
    // the sixth and last.
    const std::vector<Case> cases{
        {"four, replayed", false, false, false, false, 30, 2, STATE_NEXT_BALL, 0, true},
        {"six, replayed", true, false, false, false, 30, 2, STATE_NEXT_BALL, 0, true},
        {"four wins the match", false, false, false, false, 196, 2, STATE_NEXT_BALL, 0, false},
        {"six one short", true, false, false, false, 193, 2, STATE_NEXT_BALL, 0, true},
        {"last ball of the over", false, false, false, false, 30, 5, STATE_NEXT_BALL, 0, false},
        {"pass and play", false, false, false, true, 30, 2, STATE_NEXT_BALL, 0, false},
        {"no-ball four, one day", false, true, true, false, 30, 2, STATE_UMPIRE_SIGNAL, kSignalNoBall, false},
        // The free hit of a no-ball outside the one-day format survives a skipped scene.
        {"no-ball four, Test", false, true, false, false, 30, 2, STATE_UMPIRE_SIGNAL, kSignalFreeHit, false},
        // The no-ball's extra run counts: 5 needed off a no-ball four ends it.
        {"no-ball four wins", false, true, false, false, 195, 2, STATE_NEXT_BALL, 0, false},
        {"no-ball six wins", true, true, false, false, 193, 2, STATE_NEXT_BALL, 0, false},
        {"no-ball six one short", true, true, false, false, 192, 2, STATE_UMPIRE_SIGNAL, kSignalFreeHit,
         false},
        // A no-ball is never the over's last ball: five legal balls bowled still leave its signal.
        {"no-ball four after five balls, Test", false, true, false, false, 30, 5, STATE_UMPIRE_SIGNAL,
         kSignalFreeHit, false},
        {"no-ball six after five balls, one day", true, true, true, false, 30, 5, STATE_UMPIRE_SIGNAL,
         kSignalNoBall, false},
    };
    Data().cutScenesSkipped = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match().replayActive = 0;
        Match().umpireSignal = 0;
        Match().bowling->noBall = c.noBall;
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Data().passAndPlay = c.passAndPlay ? 1 : 0;
        Scored().innings.runs = c.runs;
        Scored().innings.ballOfOver = c.ballOfOver;
        Match().ballPhysics->four = !c.six;
        Match().ballPhysics->six = c.six;
        // The skip is called directly, without a frame, so the values below are exactly what it
        // left behind. The argument and the boundary flags on the ball have to agree on four or
        // six.
        Match().CutSceneOff(c.six ? kSkipSix : kSkipFour);
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.signal);
        // The next state alone cannot tell a replay from moving on, since both ask for
        // STATE_NEXT_BALL; this flag is the difference.
        EXPECT_EQ(Match().replayActive, c.replay ? 1 : 0);
    }
}

TEST_F(BallInPlay, EveryEndOfAReplayClearsItsFlags) {
    // Sets the four flags by hand, so each ending below can be reached without playing a delivery
    // first. It is called after the state has been entered, which also gives requestedState a new
    // value, so the STATE_NEXT_BALL checked later cannot be left over from the previous ending.
    const auto startReplay = [&] {
        Match().replayActive = 1;
        Match().bowling->replaying = true;
        Match().batting->replaying = true;
        Match().aiFielding->replaying = true;
    };
    // A boundary during the replay.
    EnterBallInPlay();
    startReplay();
    // In live play this asks for the umpire's signal; in a replay the same flag leads straight to
    // the next ball.
    Match().ballPhysics->four = true;
    Frames(1);
    ExpectReplayFlagsClear();
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    Match().ballPhysics->four = false;

    // A dead ball during the replay.
    EnterBallInPlay();
    startReplay();
    // The clock stands on the limit, and the next frame takes it past.
    Match().aiFielding->elapsedMs = 12000;
    Frames(1);
    ExpectReplayFlagsClear();
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);

    // The keeper takes the replayed delivery.
    Match().SetNewState(STATE_BALL_DELIVERED, 0);
    Frames(1);
    startReplay();
    // The keeper's take is to end a ball without a wicket, so a dismissal must not be left
    // standing here.
    Match().outType = kNotOut;
    Match().wicketKeeping->deliveryDone = true;
    Frames(1);
    ExpectReplayFlagsClear();
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);

    // The replayed ball dies on the batsman's body.
    Match().SetNewState(STATE_BALL_DELIVERED, 0);
    Frames(1);
    startReplay();
    // The no-ball makes this case strict: live, the same body hit would ask for an umpire's
    // signal.
    Match().bowling->noBall = true;
    Match().ballPhysics->bodyHit = true;
    Match().ballPhysics->bodyReaction = false;
    Match().CollisionCheck();
    ExpectReplayFlagsClear();
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL) << "a replay signals nothing";
    Match().bowling->noBall = false;

    // A tap anywhere.
    EnterBallInPlay();
    startReplay();
    // A tap is a finger going up with tapped set. The page's update is called directly, so no
    // other part of the frame gets to use the touch first.
    game->touchPhase = kTouchPhaseUp;
    game->tapped = 1;
    Match().ReplayPageUpdate();
    ExpectReplayFlagsClear();
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

TEST_F(BallInPlay, BoundaryCallIsMadeOnceEvenAfterALongFrame) {
    Data().soundOn = 1;
    EnterBallInPlay();
    Match().ballPhysics->boundaryReached = true;
    // The clock jumps from well before the call to well past its 20 ms window.
    Match().ballPhysics->boundaryTimer = 1300;
    Frames(1);
    EXPECT_EQ(Match().fielding.boundaryCallPlayed, 0);
    Match().ballPhysics->boundaryTimer = 1500;
    Frames(1);
    EXPECT_EQ(Match().fielding.boundaryCallPlayed, 1);
}

TEST_F(BallInPlay, ACatchOffANoBallIsNotCelebrated) {
    for (const bool noBall : {false, true}) {
        SCOPED_TRACE(noBall ? "no-ball" : "legal");
        Match().wicketEffect = 0;
        // A catch takes the same pending mark as a run out, so it is set again for each pass;
        // otherwise the second pass would show no celebration for the wrong reason.
        Match().delivery.celebrationPending = 1;
        Match().bowling->noBall = noBall;
        // The catch is in place before the state is entered, so the entry frame itself deals with
        // it.
        Match().aiFielding->caught = true;
        EnterBallInPlay();
        EXPECT_EQ(Match().wicketEffect, noBall ? 0 : 1);
    }
}

}  // namespace

namespace {

TEST_F(BallInPlay, APadHitInFrontIsOutLegBeforeWicketExceptOnAFreeHit) {
    for (const bool freeHit : {false, true}) {
        SCOPED_TRACE(freeHit ? "free hit" : "legal ball");
        // Written directly instead of through SetNewState: no frame runs in this test, and
        // CollisionCheck sees the delivery as under way.
        Match().currentState = STATE_BALL_DELIVERED;
        Match().outType = kNotOut;
        Match().delivery.lbwAppeal = 0;
        Match().delivery.lbwOut = 0;
        Match().aiFielding->freeHit = freeHit;
        // With x 0 and pad index 5, JudgeLbw answers both appeal and out, since 0 lies between
        // -19999 and 499. Whatever differs between the two passes comes from the free hit.
        Match().batting->puppet->translation.x = 0;  // in line with the stumps
        Match().ballPhysics->bodyHitIndex = 5;       // the pads
        // Marks a pad hit waiting for its judgement; it is set in each pass so that CollisionCheck
        // judges both.
        Match().ballPhysics->lbwPending = true;
        Match().CollisionCheck();
        EXPECT_EQ(Match().delivery.lbwAppeal, 1) << "the fielders appeal either way";
        EXPECT_EQ(Match().delivery.lbwOut, freeHit ? 0 : 1);
        EXPECT_EQ(Match().outType, freeHit ? kNotOut : kOutLbw);
    }
}

TEST_F(BallInPlay, ABodyHitOffANoBallKeepsItsSignal) {
    struct Case {
        const char* name;
        bool noBall;
        bool oneDay;
        MatchState next;
        std::uint8_t signal;
    };
    const std::vector<Case> cases{
        {"legal ball", false, false, STATE_NEXT_BALL, 0},
        {"no-ball, one day", true, true, STATE_UMPIRE_SIGNAL, kSignalNoBall},
        {"no-ball, other formats", true, false, STATE_UMPIRE_SIGNAL, kSignalFreeHit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the request back to a state that no case expects, so the result of the previous
        // case cannot pass for this one.
        Match().requestedState = STATE_BALL_DELIVERED;
        Match().umpireSignal = 0;
        Match().bowling->noBall = c.noBall;
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Match().ballPhysics->bodyHit = true;
        // The hit is there and no reaction of the batsman is under way, so the ball can be
        // declared dead in this one call.
        Match().ballPhysics->bodyReaction = false;
        Match().CollisionCheck();
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.signal);
    }
}

}  // namespace

namespace {

TEST_F(BallInPlay, EveryDeliveryArmsTheBatsmensPosesAndTheStrikerRelaxesBeforeTheNextBall) {
    // This fixture has no clips: the requests show the poses were asked for and taken.
    Match().running.alert3Request = 0;
    // Both requests start at 0, so the 1s checked below must come from ResetAllData.
    Match().running.nonStrikerIdleRequest = 0;
    Match().ResetAllData();
    EXPECT_EQ(Match().running.alert3Request, 1);
    EXPECT_EQ(Match().running.nonStrikerIdleRequest, 1);
    Match().requestedState = STATE_NEXT_BALL;
    // The striker's request is used up as soon as the next ball has been asked for, while the
    // non-striker's stays pending. The request state is set by hand above, since no frame is run.
    Match().running.UpdateBatsmanAlertAnimations();
    EXPECT_EQ(Match().running.alert3Request, 0) << "the striker took the relaxed pose";
    EXPECT_EQ(Match().running.returnToAlert1, 1) << "and goes back to his stance after it";
    EXPECT_EQ(Match().running.nonStrikerIdleRequest, 1) << "the non-striker waits for the run-up";
}

}  // namespace

namespace {

TEST_F(BallInPlay, ABlinkingCancelButtonIsDrawnLitAndNothingOverIt) {
    // The striker plays no running clip here, so Cancel blinks while the Run button rests.
    Match().userSideBowling = 0;
    Match().currentState = STATE_BALL_IN_PLAY;
    // The blinking follows a shared counter that rendering moves on, so it has to start from a
    // known value for the sequence below to hold.
    Data().sharedValues[SharedValue::kCommonBlinkCounter] = 0;
    // Picks out what was drawn from the button sheet at the Cancel button's place on the screen,
    // whatever part of the sheet it came from. A resting button drawn over the lit one would
    // therefore count as a second cut.
    const auto cancelCuts = [&] {
        std::vector<PictureCut> at;
        for (const PictureCut& cut : images.cuts) {
            if (cut.image == "all_parts_2.png" && cut.x == 73 && cut.y == 64) {
                at.push_back(cut);
            }
        }
        return at;
    };
    images.cuts.clear();
    Match().FieldingPageRender2d();
    std::vector<PictureCut> drawn = cancelCuts();
    // Exactly one cut means that the lit button was drawn and nothing from the same sheet was put
    // on top of it.
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].sx, 289) << "the lit Cancel";
    EXPECT_EQ(drawn[0].sy, 1);
    // Lit at clocks 70 and 140, left out at 210, lit again after the restart.
    Match().FieldingPageRender2d();
    // The list is not cleared between the renders, so the counts add up: 2 after the second, still
    // 2 after the one that leaves the button out, and 3 once it is lit again.
    EXPECT_EQ(cancelCuts().size(), 2U);
    Match().FieldingPageRender2d();
    EXPECT_EQ(cancelCuts().size(), 2U);
    Match().FieldingPageRender2d();
    EXPECT_EQ(cancelCuts().size(), 3U);
}

}  // namespace

namespace {

// Adds the touches and waits needed to raise, tick and close the tip. Its helpers run real frames,
// so the game's clocks move on with each of them.
class TakeRunTip : public BallInPlay {
protected:
    static constexpr int kRunChanceFrames = 12;  // more than the 100 ms before the batsmen may run

    /// Frames of a new delivery's ball in play until the batsmen may first run.
    void PlayToTheFirstRunChance() {
        // Starts a new delivery, which also lets a tip closed during the last one come up again.
        Match().ResetAllData();
        ASSERT_NO_FATAL_FAILURE(EnterBallInPlay());
        Frames(kRunChanceFrames);
    }
    [[nodiscard]] bool TipDrawn() {
        // Looks at one fresh frame only: the cuts of earlier frames are dropped first, and the
        // panel is known by its source rectangle, not by where it is drawn.
        images.cuts.clear();
        Frames(1);
        for (const PictureCut& cut : images.cuts) {
            const SpriteRect& panel = hud_sprites::kTipPanel;
            if (cut.sx == panel.x && cut.sy == panel.y && cut.sw == panel.width && cut.sh == panel.height)
                return true;
        }
        return false;
    }
    /// A finger put down at (x, y) for a frame and lifted there the next.
    void Touch(int x, int y) {
        // The press and the release need a frame each, so that the game sees both. tapped is set
        // for the release frame alone and cleared after it, or the following frames would take it
        // for another tap.
        game->touchPhase = kTouchPhaseDown;
        game->touchX = x;
        game->touchY = y;
        game->touchPressed = 1;
        Frames(1);
        game->touchPressed = 0;
        game->touchPhase = kTouchPhaseUp;
        game->touchStartX = x;
        game->touchStartY = y;
        game->tapped = 1;
        Frames(1);
        game->tapped = 0;
        game->touchPhase = kTouchPhaseNone;
    }
    /// Presses Continue and waits for its pulse; whether the tip closed within a second.
    bool Continue() {
        Touch(396, 274);
        // The tip closes some frames after the touch. The limit of 60 frames keeps a tip that
        // never closes from hanging the test; it then returns false.
        for (int i = 0; i < 60 && Data().takeRunTipShowing != 0; ++i) {
            Frames(1);
        }
        return Data().takeRunTipShowing == 0;
    }
};

TEST_F(TakeRunTip, ShowsAtEachFirstRunChanceUntilTickedAndTheTickOutlivesTheGame) {
    Match().userSideBowling = 0;
    // The tip needs this setting at 1 and the user's side batting.
    Data().takeRunHint = 1;  // a new device's setting
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstRunChance());
    ASSERT_EQ(Data().takeRunTipShowing, 1) << "the first run chance raises the tip";
    EXPECT_TRUE(TipDrawn());
    // The fielders' clock serves as the measure of play: it must stand still for 20 frames under
    // the tip and move again once the tip is closed.
    const std::int32_t held = Match().aiFielding->elapsedMs;
    Frames(20);
    EXPECT_EQ(Match().aiFielding->elapsedMs, held) << "the ball in play waits under the tip";
    ASSERT_TRUE(Continue());
    Frames(20);
    EXPECT_EQ(Data().takeRunTipShowing, 0) << "closed for the rest of the delivery";
    EXPECT_GT(Match().aiFielding->elapsedMs, held);

    // Closed without the tick, it comes back on the next delivery; ticked, it does not.
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstRunChance());
    ASSERT_EQ(Data().takeRunTipShowing, 1);
    // Touches the tick box. The tick is held in the hint alone at first; the setting changes when
    // Continue closes the tip.
    Touch(56, 268);
    EXPECT_EQ(Match().hint.dontShowAgain, 1);
    EXPECT_EQ(Data().takeRunTipShowing, 1) << "the tick leaves the tip up";
    ASSERT_TRUE(Continue());
    EXPECT_EQ(Data().takeRunHint, 0);
    // A missing file gives an empty string, so the search below fails with a readable message. The
    // entry is matched with its line ending, so that a value merely beginning with 0 does not
    // pass.
    const std::string settings = host->Get("tickselection.txt").value_or("");
    EXPECT_NE(settings.find("takerun 0\r\n"), std::string::npos) << settings;
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstRunChance());
    EXPECT_EQ(Data().takeRunTipShowing, 0);
    EXPECT_FALSE(TipDrawn());

    // The game starts again on the same device: the match reads the tick back.
    Data().takeRunHint = 1;
    // Starts the game anew on the host that holds the saved file. The setting was put back to 1
    // just before, so the 0 found after LoadMatch must have been read from that file.
    Start([] { return std::make_unique<ScoredMatch>(); });
    LoadMatch();
    EXPECT_EQ(Data().takeRunHint, 0);
}

TEST_F(TakeRunTip, NeverStopsTheComputersInnings) {
    // The setting is on and the run chance comes as before; the user's side bowling is the one
    // difference, and it alone keeps the tip away.
    Match().userSideBowling = 1;
    Data().takeRunHint = 1;
    ASSERT_NO_FATAL_FAILURE(PlayToTheFirstRunChance());
    EXPECT_EQ(Data().takeRunTipShowing, 0);
}

}  // namespace
