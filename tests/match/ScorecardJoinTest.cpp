// The match and its scorecard: each finished delivery is scored on the card, the card's rules end
// the innings, milestones and the first bowler's choice lead to their scenes, and the play HUD's
// pause button pauses the match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ScoreboardPage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "tests/match/MatchFixture.h"

namespace {

// Starts each test from a freshly initialised five-over card, with batsman 0 on strike, 1 at the
// other end and bowler 0. The tests then drive the match through its own calls and read the result
// off the card or from the requested state.
class ScorecardJoin : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on to
        // dereference a missing card through Stats().
        ASSERT_NE(Match().matchStats, nullptr) << "the content loading makes the scorecard";
        Data().isLimitedOversMatch = 1;
        Data().overs = 5;
        Data().striker = 0;
        Data().nonStriker = 1;
        Data().currentBowler = 0;
        Stats().InitialiseStats();
    }

    [[nodiscard]] MatchStatistics& Stats() const { return *Match().matchStats; }

    /// Scores one finished delivery as the request of the next ball does.
    void Score(std::int32_t outType, bool wide, std::int32_t runOutBatsman) {
        // Raised again on each call, because UpdateRun() scores a delivery once: without the flag
        // a further call would leave the card as it is.
        Match().delivery.ballToScore = 1;
        Match().delivery.wideCalled = wide ? 1 : 0;
        Match().outType = outType;
        Match().runOutBatsman = runOutBatsman;
        Match().UpdateRun();
    }
};

TEST_F(ScorecardJoin, EachScoredDeliveryIsCountedOnTheCard) {
    struct Case {
        const char* name;
        std::int32_t outType;
        bool wide;
        std::int32_t runOutBatsman;
        std::int32_t score;
        std::int32_t wickets;
        std::int32_t legalBalls;
        std::int32_t outBatsman;  ///< -1 nobody.
    };
    // Each row lists the out type, wide flag and run-out batsman that go in, then the score,
    // wickets, legal balls and dismissed batsman that must come out.
    const std::vector<Case> cases{
        {"a dot ball", kNotOut, false, -1, 0, 0, 1, -1},
        {"a wide gives a run and no ball of the over", kNotOut, true, -1, 1, 0, 0, -1},
        {"bowled dismisses the striker", kOutBowled, false, -1, 0, 1, 1, 0},
        {"a run out dismisses the batsman judged out", kOutRunOut, false, 1, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card and the two batsmen go back to their start for each row, so the expected
        // figures are totals and not differences from the row before.
        Stats().InitialiseStats();
        Data().striker = 0;
        Data().nonStriker = 1;
        Score(c.outType, c.wide, c.runOutBatsman);
        EXPECT_EQ(Stats().teamScore, c.score);
        EXPECT_EQ(Stats().numWicketDown, c.wickets);
        EXPECT_EQ(Stats().ballsBowled, c.legalBalls);
        // Counts wides too: the wide's row expects 1 here although its ballsBowled stays 0.
        EXPECT_EQ(Stats().currentInnings->totalBallsBowled, 1U);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // With outBatsman at -1 neither slot matches, so both must read as not dismissed. In
            // the run-out row only slot 1 may be out, although the striker is 0.
            const bool out = static_cast<std::int32_t>(slot) == c.outBatsman;
            EXPECT_EQ(IsDismissal(Stats().currentInnings->batsmanStats[slot].howOut), out)
                << "batsman " << slot;
        }
        // Scored once: a second hand-off of the same delivery adds nothing.
        Match().UpdateRun();
        EXPECT_EQ(Stats().currentInnings->totalBallsBowled, 1U);
    }
}

TEST_F(ScorecardJoin, TheLastOverOfTheFirstInningsStartsTheChase) {
    Stats().teamScore = 37;
    // Puts the card at the very end of the innings without bowling it: all five overs are counted
    // and the last one is marked complete.
    Stats().oversBowled = Stats().OversSetting();
    Stats().overComplete = 1;
    ASSERT_EQ(Stats().OversSetting(), 5);
    EXPECT_TRUE(Match().CheckForInningsOver());
    EXPECT_EQ(Match().requestedState, STATE_INNINGS_OVER);
    EXPECT_EQ(Stats().inningsOver, 1);
    // One more than the 37 scored, since a level score doesn't win the chase.
    EXPECT_EQ(Stats().targetScore, 38);
    // Nothing ends twice: the chase has only begun.
    EXPECT_FALSE(Match().CheckForInningsOver());
    EXPECT_FALSE(Match().CheckForWinLose());
}

TEST_F(ScorecardJoin, AFiftyIsCelebratedBeforeTheNextBall) {
    // The index is the batsman's slot, so the milestone scene must name batsman 1, who is not on
    // strike.
    Stats().currentInnings->batsmanStats[1].runs = 50;
    Match().SetNewState(STATE_NEXT_BALL, 0);
    // The request for the next ball is diverted inside SetNewState() itself. No frame has run, so
    // the requested state is what shows it.
    EXPECT_EQ(Match().requestedState, STATE_MILESTONE);
    EXPECT_EQ(Match().cutScenes.betweenBalls.milestoneBatsman, 1);
    // Celebrated once.
    Match().SetNewState(STATE_NEXT_BALL, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

TEST_F(ScorecardJoin, TheComputerChoosesTheBowlerOfEachOverAndPlayGoesOn) {
    // The computer's rotation: overs 0 to 5 of an innings go to bowlers 0, 1, 0, 1, 0 and 4.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> overs{{1, 1}, {5, 4}};
    // Over 5 is tested because a plain alternation of two bowlers would give 1 there, not 4.
    for (const auto& [over, bowler] : overs) {
        SCOPED_TRACE(over);
        Match().userSideBowling = 0;
        Stats().isUserBowling = 0;
        Stats().currentInnings->oversPlayed = over;
        Match().SetNewState(STATE_SCOREBOARD, kBowlerChoice);
        Frames(2);
        ASSERT_EQ(Match().currentState, STATE_SCOREBOARD);
        // The bowler is already chosen while the scoreboard is still up, and the later check makes
        // sure that leaving the page doesn't change him.
        EXPECT_EQ(Data().currentBowler, bowler);
        Frames(150);
        EXPECT_EQ(Match().currentState, STATE_NEXT_BALL) << "the computer's choice is taken after 2 s";
        EXPECT_EQ(Data().currentBowler, bowler);
    }
}

TEST_F(ScorecardJoin, ThePauseButtonPausesBetweenBallsButNotWhileTheBallIsInFlight) {
    // Writes a finished tap straight into the game's touch fields and runs the 2D pass alone. The
    // state machine doesn't advance, so the checks read the requested state and not the current
    // one.
    const auto tapPause = [&] {
        game->touchX = 460;
        game->touchY = 305;
        game->touchPhase = kTouchPhaseUp;
        game->tapped = 1;
        Match()._modSpecific_Render2D();
    };
    // Current and requested state are set to the same value with nothing pending, so any
    // difference after the tap comes from the pause button.
    Match().currentState = STATE_BALL_DELIVERED;
    Match().requestedState = STATE_BALL_DELIVERED;
    Match().statePending = 0;
    tapPause();
    EXPECT_EQ(Match().requestedState, STATE_BALL_DELIVERED);

    Match().currentState = STATE_NEXT_BALL;
    Match().requestedState = STATE_NEXT_BALL;
    tapPause();
    EXPECT_EQ(Match().requestedState, STATE_PAUSE);
    // The state that was interrupted is kept, so that the pause knows where play was.
    EXPECT_EQ(Match().pause.returnState, STATE_NEXT_BALL);
    EXPECT_EQ(Match().pause.menuShown, 1);
    EXPECT_EQ(Match().pause.quitConfirmShown, 0);
    EXPECT_EQ(Match().pauseSelection, -1);
    EXPECT_EQ(Data().pauseTapFlag, 1);
}

TEST_F(ScorecardJoin, TheUsersChoiceOfBowlerPulsesItsContinueAndPlayGoesOn) {
    Match().userSideBowling = 1;
    Stats().isUserBowling = 1;
    Match().SetNewState(STATE_SCOREBOARD, kBowlerChoice);
    Frames(2);
    ASSERT_EQ(Match().currentState, STATE_SCOREBOARD);
    Game& touch = *game;
    touch.touchPhase = kTouchPhaseDown;
    // The press flag is up for one frame only. The finger then rests for three more, and the
    // release and tap flags are likewise raised for a single frame, as one real touch would read.
    touch.touchPressed = 1;
    touch.touchX = touch.touchStartX = 420;
    touch.touchY = touch.touchStartY = 264;
    Frames(1);
    touch.touchPressed = 0;
    Frames(3);
    touch.touchPhase = kTouchPhaseUp;
    touch.touchReleased = 1;
    touch.tapped = 1;
    Frames(1);
    touch.touchReleased = 0;
    touch.tapped = 0;
    // Stops at the first frame that reaches the next ball and gives up after 60, which leaves the
    // check below to report a Continue that never took effect.
    for (int i = 0; i < 60 && Match().currentState != STATE_NEXT_BALL; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Match().currentState, STATE_NEXT_BALL);
}

TEST_F(ScorecardJoin, AChosenBatsmanBatsWithHisOwnHandForTheWalkInAndPlayUntilHisInningsEnds) {
    // Australia's roster: position 3 bats right-handed rated 25, position 5 left-handed rated 20.
    Data().battingTeam = 0;
    Data().bowlingTeam = 4;
    // The property table is reached through a free function and not through the fixture, so it is
    // put back first to start from known hands and ratings.
    ResetPlayerProperties();
    Stats().isUserBowling = 0;
    // Indices count from 0: batting place 2 is position 3 on the roster, and the player picked for
    // it, index 4, is position 5.
    Stats().newBatsmanId = 2;
    EnterScoreboard(Stats(), kBatsmanChoice);
    // 64 + 60 + 1 = 125, one pixel into the fifth row of a list that starts at 64 with rows 15
    // high.
    constexpr std::int32_t kRowFive = 64 + 15 * 4 + 1;
    (void)UpdateMatchStats(Stats(), {60, kRowFive, true, false, false, false, false, 0}, false);
    (void)UpdateMatchStats(Stats(), {400, 260, false, true, false, true, false, 0}, false);
    ASSERT_EQ(Stats().currentInnings->battingOrder[2], 4) << "the batting order is no longer 0..10";
    Data().striker = 2;
    EXPECT_FALSE(Match().sceneScorecard.RightHanded(2)) << "the walk-in names his hand";
    EXPECT_TRUE(Match().services.StrikerLeftHanded()) << "play mirrors him";
    EXPECT_TRUE(Match().sceneScorecard.RightHanded(4)) << "and the player he swapped with";
    // The rating has moved along with the hand: place 2 now reads position 5's 20 and no longer
    // position 3's 25.
    EXPECT_EQ(PlayerProperties()[0][2][kRatingByte], 20);

    // A new innings starts with every side as the team sheet has it, and the order it bats in.
    Stats().teamScore = 37;
    // Ends the first innings the same way as the chase test does, by marking the last over
    // complete.
    Stats().oversBowled = Stats().OversSetting();
    Stats().overComplete = 1;
    ASSERT_TRUE(Match().CheckForInningsOver());
    // Compares the whole table, so a swap left behind for any player of either side would fail
    // here.
    EXPECT_TRUE(PlayerProperties() == PlayerPropertiesTemplate);
}

}  // namespace
