// The fielders' appeal on the match module loaded on a fake engine, whose content has none of the
// scene clips or camera paths unless a test registers one.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/match/GamePlayModule.h"
#include "game/scenes/AppealDecisions.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/Bowling.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"

namespace {

// Covers all eight combinations of the three flags. The no-ball is decided first; the LBW result
// counts only for a legal ball, and the one-day flag only chooses between the no-ball and free-hit
// signals.
TEST(AppealSignal, ANoBallIsCalledWhateverTheLbwCheckFound) {
    struct Case {
        bool noBall;
        bool lbwOut;
        bool oneDay;
        std::uint8_t signal;
    };
    // The umpire's rule as the laws put it: a no-ball cannot be out LBW.
    const Case cases[] = {
        {false, true, false, kSignalOut},     {false, true, true, kSignalOut},
        {false, false, false, kSignalNotOut}, {false, false, true, kSignalNotOut},
        {true, true, true, kSignalNoBall},    {true, false, true, kSignalNoBall},
        {true, true, false, kSignalFreeHit},  {true, false, false, kSignalFreeHit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppealSignal(c.noBall, c.lbwOut, c.oneDay), c.signal)
            << "no-ball " << c.noBall << " lbw out " << c.lbwOut << " one-day " << c.oneDay;
    }
}

// The limit is inclusive: 690000 is out and 690001 is not.
TEST(ThirdUmpire, ARecordedPositionUpTo690000IsOut) {
    const struct {
        std::int32_t z;
        bool out;
    } cases[] = {{300001, true}, {689999, true}, {690000, true}, {690001, false}, {799999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReviewRunOut(c.z), c.out) << c.z;
    }
}

// Each band includes its upper end, so 770000 takes 35536 while 770001 takes 40536. The offset
// shrinks as the position falls and turns negative at 650000.
TEST(ThirdUmpire, TheReplayedStrikerStandsByTheBandOfHisRecordedPosition) {
    const struct {
        std::int32_t z;
        std::int32_t dz;
    } cases[] = {
        {799999, 40536}, {770001, 40536},  {770000, 35536},  {750001, 35536},  {750000, 30536},
        {730000, 25536}, {710000, 20536},  {690001, 20536},  {690000, 10000},  {650001, 10000},
        {650000, -3000}, {600000, -13000}, {550001, -13000}, {550000, -40000}, {300001, -40000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReviewStrikerOffset(c.z), c.dz) << c.z;
    }
}

// Plays the review's phases with a keeper's clip that runs to its end forward and back to its start
// backward; the phase in which the review is done.
std::int32_t LastReviewPhase(std::int32_t z) {
    // The phase only advances on a turn, and the bound of ten ends the loop if the review never
    // reports that it is done.
    for (std::int32_t phase = 0; phase < 10;) {
        // Even phases play forward and odd ones backward, so 999 and 0 lie beyond the turning time
        // in their own direction.
        const std::int32_t keeperMs = phase % 2 == 0 ? 999 : 0;
        switch (NextReviewTurn(phase, keeperMs, z)) {
            case ReviewTurn::kDone:
                return phase;
            case ReviewTurn::kTurn:
                ++phase;
                break;
            case ReviewTurn::kGoOn:
                return -1;  // a clip at its end must move the review on
        }
    }
    return -1;
}

// The last phase is 2, 4 or 6, so a review ends on a forward run after three, five or seven
// phases. At the lower edge, 649999 stops after phase 4 and 650000 goes on to phase 6.
TEST(ThirdUmpire, PositionsCloserToTheLineAreReviewedLonger) {
    const struct {
        std::int32_t z;
        std::int32_t lastPhase;
    } cases[] = {
        {300001, 2}, {599999, 2}, {760001, 2}, {799999, 2},  // forward, back, forward
        {600000, 4}, {649999, 4}, {740001, 4}, {759999, 4},
        {650000, 6}, {690000, 6}, {740000, 6}, {760000, 6},  // all seven phases
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LastReviewPhase(c.z), c.lastPhase) << c.z;
    }
}

// The mark itself does not count as passed: phase 0 goes on at 700 and turns at 701, while phase 1
// runs backward and turns at 419, not 420. From phase 7 the review is done whatever the clip's
// time.
TEST(ThirdUmpire, EachPhaseWaitsForTheKeepersClipToPassItsTurn) {
    const struct {
        std::int32_t phase;
        std::int32_t keeperMs;
        ReviewTurn turn;
    } cases[] = {
        {0, 700, ReviewTurn::kGoOn}, {0, 701, ReviewTurn::kTurn}, {1, 420, ReviewTurn::kGoOn},
        {1, 419, ReviewTurn::kTurn}, {2, 600, ReviewTurn::kGoOn}, {2, 601, ReviewTurn::kTurn},
        {3, 450, ReviewTurn::kGoOn}, {3, 449, ReviewTurn::kTurn}, {4, 550, ReviewTurn::kGoOn},
        {4, 551, ReviewTurn::kTurn}, {5, 480, ReviewTurn::kGoOn}, {5, 479, ReviewTurn::kTurn},
        {6, 550, ReviewTurn::kGoOn}, {6, 551, ReviewTurn::kDone}, {7, 0, ReviewTurn::kDone},
    };
    for (const auto& c : cases) {
        // Position 700000 gets all seven phases, so no phase before the last can report the review
        // done.
        EXPECT_EQ(NextReviewTurn(c.phase, c.keeperMs, 700000), c.turn) << c.phase << " at " << c.keeperMs;
    }
}

// The remainder of one frame is added to the next before dividing: 16 ms at a third gives 5 and
// leaves 1, while 16 plus a carried 2 gives 6 and leaves 0. A step cut short by the room left
// drops its remainder, a negative frame plays nothing and keeps it, and a divisor of 0 plays at
// full speed.
TEST(ThirdUmpire, SlowMotionStepsCarryWhatTheDivisionLeavesAndStayInTheirStretch) {
    const struct {
        std::int32_t frameMs;
        std::int32_t divisor;
        std::int32_t roomMs;
        std::int32_t remainderBefore;
        std::int32_t step;
        std::int32_t remainderAfter;
    } cases[] = {
        // A third of 16 ms, then of 18; 1 ms frames still move every other frame.
        {16, 3, 1000, 0, 5, 1},
        {16, 3, 1000, 2, 6, 0},
        {1, 2, 1000, 0, 0, 1},
        {1, 2, 1000, 1, 1, 0},
        {3, 5, 1000, 4, 1, 2},
        {16, 1, 1000, 0, 16, 0},
        // A long frame stops at the end of the stretch; nothing is left to play that way.
        {5000, 2, 300, 1, 300, 0},
        {16, 2, 0, 0, 0, 0},
        {16, 2, -40, 0, 0, 0},
        // A frame back in time; no divisor.
        {-20, 2, 1000, 1, 0, 1},
        {16, 0, 1000, 0, 16, 0},
    };
    for (const auto& c : cases) {
        // The function updates the remainder through its argument, so each row works on a copy.
        std::int32_t remainder = c.remainderBefore;
        EXPECT_EQ(SlowMotionStepMs(c.frameMs, c.divisor, c.roomMs, remainder), c.step)
            << c.frameMs << " / " << c.divisor << " with " << c.remainderBefore;
        EXPECT_EQ(remainder, c.remainderAfter) << c.frameMs << " / " << c.divisor;
    }
    // Over many 1 ms frames a quarter-speed phase plays a quarter of the time.
    std::int32_t remainder = 0;
    std::int32_t played = 0;
    for (int frame = 0; frame < 400; ++frame) {
        played += SlowMotionStepMs(1, 4, 1000, remainder);
    }
    // Without the carry each 1 ms frame would divide to 0 and nothing would play; with it, every
    // fourth frame moves 1 ms, giving 400 / 4 = 100.
    EXPECT_EQ(played, 100);
}

// Starts each test from a loaded match with its characters in place. Appeal requests the appeal
// state, and RunUntil then drives whole match frames. Tests of a single scene instead write the
// state fields themselves and update a CutScenePage directly.
class AppealScene : public MatchTest {
protected:
    // The teams and the non-striker are set before the match is loaded, and the pending flag is
    // cleared last so that no change left from loading is mistaken for one under test. Tests that
    // loop over cases call this again to set the match up anew for each.
    void SetUp() override {
        Start();
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        Match().statePending = 0;
    }
    // Sets the three facts the umpire's signal depends on before requesting the state, so they are
    // in place when the appeal is played.
    void Appeal(bool noBall, bool lbwOut, bool oneDay) {
        Data().oneDayMode = oneDay ? 1 : 0;
        ASSERT_NE(Match().bowling, nullptr);
        Match().bowling->noBall = noBall;
        Match().delivery.lbwOut = lbwOut ? 1 : 0;
        Match().delivery.lbwAppeal = 1;
        Match().SetNewState(STATE_APPEAL, 0);
    }
    /// Runs the match's own frames until it has left the appeal and the umpire's signal for one of
    /// the states of `onward`; the states it passed through.
    std::set<std::int32_t> RunUntil(const std::set<std::int32_t>& onward, int limit = 400) {
        std::set<std::int32_t> seen;
        // The state is recorded after each frame, so the one that ends the run is in the set too.
        // Reaching the limit is not reported here; callers must check the current state
        // themselves.
        for (int frame = 0; frame < limit; ++frame) {
            Frames(1);
            seen.insert(Match().currentState);
            if (onward.contains(Match().currentState)) {
                break;
            }
        }
        return seen;
    }
};

TEST_F(AppealScene, AnAppealWithoutItsClipEndsAtOnceWithTheUmpiresSignal) {
    CutScenePage page(Match());
    Appeal(false, true, false);
    // No match frame runs in this test, so the requested state is entered by hand: made current,
    // marked as a first entry, and the pending flag cleared so that a new request can be seen.
    Match().currentState = STATE_APPEAL;
    Match().stateFirstEntry[STATE_APPEAL] = 1;
    Match().statePending = 0;
    // A time other than zero, to prove that leaving the appeal resets it.
    Match().sceneTime = 500;
    engine.frameDeltaMs = kFrameMs;
    page.Update();
    EXPECT_NE(Match().statePending, 0);
    EXPECT_EQ(Match().requestedState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalOut);
    EXPECT_EQ(Match().sceneTime, 0);
}

// The last case has the LBW check say out on a no-ball. The match must still go on to the next
// ball, because the free hit overrides the dismissal.
TEST_F(AppealScene, FromTheAppealTheMatchMovesOnToTheNextBallOrTheWicket) {
    struct Case {
        const char* name;
        bool noBall;
        bool lbwOut;
        bool oneDay;
        std::int32_t onward;
    };
    const Case cases[] = {
        {"out", false, true, false, STATE_BATSMAN_WALK_OFF},
        {"not out", false, false, false, STATE_NEXT_BALL},
        {"a free hit after a no-ball", true, true, false, STATE_NEXT_BALL},
    };
    for (const Case& c : cases) {
        SetUp();
        Appeal(c.noBall, c.lbwOut, c.oneDay);
        const std::set<std::int32_t> seen = RunUntil({c.onward});
        EXPECT_TRUE(seen.contains(STATE_APPEAL)) << c.name;
        EXPECT_TRUE(seen.contains(STATE_UMPIRE_SIGNAL)) << c.name;
        EXPECT_EQ(Match().currentState, c.onward) << c.name;
    }
}

TEST_F(AppealScene, AOneDayNoBallAppealLeavesTheAppealAndTheUmpire) {
    Appeal(true, true, true);
    // Either a replay or the next ball may follow here, so both end the run. The checks require
    // only that the appeal and the signal have been left behind and that the no-ball was
    // signalled.
    const std::set<std::int32_t> seen = RunUntil({STATE_NEXT_BALL, STATE_REPLAY});
    EXPECT_TRUE(seen.contains(STATE_UMPIRE_SIGNAL));
    EXPECT_NE(Match().currentState, STATE_APPEAL);
    EXPECT_NE(Match().currentState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalNoBall);
}

TEST_F(AppealScene, BrokenStumpsLetPlayGoOnForThreeSecondsThenSetUpTheNextBall) {
    CutScenePage page(Match());
    Match().currentState = STATE_STUMPS_BROKEN;
    Match().stateFirstEntry[STATE_STUMPS_BROKEN] = 1;
    Match().statePending = 0;
    const std::int32_t view = Data().cameraManager->currentView;
    engine.frameDeltaMs = 100;
    // Thirty frames of 100 ms reach exactly 3000 ms, which is not yet enough. The update after the
    // loop makes it 3100 ms and requests the next ball.
    for (int frame = 1; frame <= 30; ++frame) {
        page.Update();
        ASSERT_EQ(Match().statePending, 0) << "after " << frame * 100 << " ms";
    }
    EXPECT_EQ(Data().cameraManager->currentView, view);  // the camera of play stays
    page.Update();
    EXPECT_NE(Match().statePending, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

// On a no-ball both scenes lead to the umpire's signal, even when the review finds the batsman run
// out. A legal ball goes straight to the next ball or the walk-off.
TEST_F(AppealScene, ANoBallRunToTheStumpsOrTheReviewEndsWithItsSignal) {
    struct Case {
        const char* name;
        MatchState scene;
        bool noBall;
        bool oneDay;
        std::int32_t runOutZ;  ///< Where the review finds the batsman: out up to 690000.
        MatchState next;
        std::uint8_t signal;
    };
    // The review rows use 690001 and 690000, either side of the run-out limit. A signal of 0 means
    // the scene left the field as the test cleared it.
    const Case cases[] = {
        {"broken stumps, legal ball", STATE_STUMPS_BROKEN, false, false, 690001, STATE_NEXT_BALL, 0},
        {"broken stumps, no-ball, one day", STATE_STUMPS_BROKEN, true, true, 690001, STATE_UMPIRE_SIGNAL,
         kSignalNoBall},
        {"broken stumps, no-ball, Twenty20", STATE_STUMPS_BROKEN, true, false, 690001, STATE_UMPIRE_SIGNAL,
         kSignalFreeHit},
        {"not out on review, no-ball", STATE_THIRD_UMPIRE, true, false, 690001, STATE_UMPIRE_SIGNAL,
         kSignalFreeHit},
        {"run out on review, legal ball", STATE_THIRD_UMPIRE, false, false, 690000, STATE_BATSMAN_WALK_OFF,
         0},
        {"run out on review, no-ball, one day", STATE_THIRD_UMPIRE, true, true, 690000, STATE_UMPIRE_SIGNAL,
         kSignalNoBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CutScenePage page(Match());
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Match().bowling->noBall = c.noBall;
        Match().umpireSignal = 0;
        Match().outType = -1;
        Match().fielding.runOutBatsmanZ = c.runOutZ;
        Match().currentState = c.scene;
        Match().stateFirstEntry[static_cast<std::size_t>(c.scene)] = 1;
        Match().statePending = 0;
        engine.frameDeltaMs = 100;
        // Allows 31 updates, since broken stumps need 3100 ms to pass their three seconds. The
        // loop stops at the first request, so a later update cannot replace it.
        for (int frame = 0; frame <= 30 && Match().statePending == 0; ++frame) {
            page.Update();
        }
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.signal);
    }
}

// The page would request the next ball on its 31st update. A request for the third umpire made
// just before that must survive, or the run-out would never be reviewed.
TEST_F(AppealScene, TheThirdUmpireAskedForAsTheStumpsTimeRunsOutIsNotOverridden) {
    CutScenePage page(Match());
    Match().currentState = STATE_STUMPS_BROKEN;
    Match().stateFirstEntry[STATE_STUMPS_BROKEN] = 1;
    Match().statePending = 0;
    engine.frameDeltaMs = 100;
    for (int frame = 1; frame <= 30; ++frame) {
        page.Update();
    }
    ASSERT_EQ(Match().statePending, 0);
    // The run-out check of the frame that passes 3000 ms finds the batsman close to his crease.
    Match().SetNewState(STATE_UMPIRE_SIGNAL, kSignalThirdUmpire);
    // Keeps the page on the broken stumps for the update that takes it past 3000 ms, the one that
    // could override the request.
    Match().currentState = STATE_STUMPS_BROKEN;
    page.Update();
    EXPECT_EQ(Match().requestedState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalThirdUmpire);
}

// With no clips to play, one update is enough to decide. The two positions straddle the limit, so
// both outcomes are covered.
TEST_F(AppealScene, AReviewWithoutItsClipsDecidesAtOnceFromTheRecordedPosition) {
    const struct {
        std::int32_t z;
        std::int32_t next;
    } cases[] = {{690000, STATE_BATSMAN_WALK_OFF}, {690001, STATE_NEXT_BALL}};
    for (const auto& c : cases) {
        SetUp();
        CutScenePage page(Match());
        Match().fielding.runOutBatsmanZ = c.z;
        // Starts from values that differ from those of a dismissal, so the not-out case proves
        // they stay untouched and the out case that they are set.
        Match().outType = -1;
        Match().wicketEffect = 0;
        Match().thirdUmpireEffect = 0;
        Match().currentState = STATE_THIRD_UMPIRE;
        Match().stateFirstEntry[STATE_THIRD_UMPIRE] = 1;
        Match().statePending = 0;
        engine.frameDeltaMs = kFrameMs;
        page.Update();
        EXPECT_NE(Match().statePending, 0) << c.z;
        EXPECT_EQ(Match().requestedState, c.next) << c.z;
        // The expected outcome follows from the next state: out type 2, the wicket effect and the
        // delivery's wicket flag go with the walk-off and must be absent before the next ball.
        const bool out = c.next == STATE_BATSMAN_WALK_OFF;
        EXPECT_EQ(Match().outType, out ? 2 : -1) << c.z;
        EXPECT_EQ(Match().wicketEffect, out ? 1 : 0) << c.z;
        EXPECT_EQ(Match().delivery.wicketThisDelivery, out ? 1 : 0) << c.z;
        // The review is left in its forward direction whichever way the decision goes.
        EXPECT_EQ(Data().review.forward, 1) << c.z;
    }
}

}  // namespace
