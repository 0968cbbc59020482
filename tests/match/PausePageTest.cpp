// The pause page: the option list, the quit prompt, leaving a tutorial, and the pass-and-play
// change of sides.

#include <gtest/gtest.h>

#include <array>

#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "tests/match/MatchFixture.h"

namespace {

/// A match that counts the cup saves it is asked for.
class CupMatch : public CGamePlayModule {
public:
    // Notes whether the module switch was already pending at the moment of the save, so a test can
    // check the order of the two afterwards.
    void SaveTournamentData() override {
        ++cupSaves;
        requestedBeforeSave = switchPending;
    }
    void SaveQuickMatchData() override { ++matchSaves; }
    int cupSaves = 0;
    int matchSaves = 0;
    std::uint8_t requestedBeforeSave = 0;
};

class PausePage : public MatchTest {
protected:
    void SetUp() override {
        // The factory makes the fixture's match a CupMatch, which the static_casts in the quit
        // tests rely on. Some tests call SetUp again to get a fresh match.
        Start([] { return std::make_unique<CupMatch>(); });
        LoadMatch();
        Match().pause.returnState = STATE_NEXT_BALL;
        Match().pause.menuShown = 1;
        // -1 stands for no row chosen, so a tap that hits nothing can be told from one on row 0.
        Match().pauseSelection = -1;
        Match().SetNewState(STATE_PAUSE, 0);
        Frames(1);
        ASSERT_EQ(Match().currentState, STATE_PAUSE);
    }
    /// A finger down and up on (x, y) across two frames, then frames until the press pulse has run.
    void Tap(int x, int y) {
        game->touchPhase = kTouchPhaseDown;
        game->touchStartX = game->touchX = x;
        game->touchStartY = game->touchY = y;
        game->touchPressed = 1;
        Match().PausePageUpdate();
        // The page is driven directly and no module frame runs, so the touch flags are cleared by
        // hand. Each of press and release is then seen by exactly one update.
        game->touchPressed = 0;
        game->touchPhase = kTouchPhaseUp;
        game->touchReleased = 1;
        game->tapped = 1;
        Match().PausePageUpdate();
        game->touchReleased = 0;
        game->tapped = 0;
        // A chosen row acts only once its press animation has run, so drawing and updating
        // alternate here. Since the module handler is not called, a requested module switch stays
        // pending after Tap returns.
        for (int i = 0; i < 30; ++i) {
            Match().RenderButtonAnimation();
            Match().PausePageUpdate();
        }
    }
};

TEST_F(PausePage, OptionsLeadWhereTheySay) {
    // Limited overs: three rows 63 px apart from y 93 at x 134.
    Tap(200, 93 + 10);
    EXPECT_EQ(Match().pauseSelection, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    EXPECT_EQ(Data().pauseTapFlag, 1);
    // 93 + 63 + 59 = 215, near the lower edge of the second row, which runs from 156 to 219 where
    // the third begins.
    Tap(200, 93 + 63 + 59);
    EXPECT_EQ(Match().pauseSelection, 1);
    EXPECT_EQ(Match().requestedState, STATE_SCOREBOARD);
    Tap(200, 93 + 126 + 30);
    EXPECT_EQ(Match().pauseSelection, 2);
    EXPECT_EQ(Match().pause.quitConfirmShown, 1);
    EXPECT_EQ(Match().pause.menuShown, 0);
}

TEST_F(PausePage, TheBattingCardIsDrawnOverTheMenuWhileItIsUp) {
    ASSERT_NE(Match().matchStats, nullptr);
    // Counts the card's pictures in one render pass. No update runs between the two calls, so
    // battingCardShown is the only thing that differs.
    const auto cardCuts = [this] {
        images.cuts.clear();
        handler->RenderModuleHandler();
        int panel = 0;
        for (const PictureCut& cut : images.cuts) {
            panel += cut.image.find("match_data_page") != std::string::npos ? 1 : 0;
        }
        return panel;
    };
    EXPECT_EQ(cardCuts(), 0) << "the menu alone";
    Match().matchStats->battingCardShown = 1;
    EXPECT_GT(cardCuts(), 0) << "the card's panel over the menu";
}

TEST_F(PausePage, DeclareIsNoOptionOfALimitedOversMatch) {
    // y 292 is where a fourth row would lie at 63 px spacing; with three rows the tap hits
    // nothing.
    Tap(200, 93 + 3 * 63 + 10);
    EXPECT_EQ(Match().pauseSelection, -1);
    // Forces the declare row without a tap and confirms it through the continue key and its latch.
    // The action itself must then refuse, not just the hit test, and the innings started below
    // gives it something it could wrongly finish.
    Match().pauseSelection = 3;
    Match().toss.innings.StartWith(kUserFirstInnings);
    engine.inputManager->KeyDown(CGamePlayModule::kContinueKeyId, 0);
    Data().stateBytes[StateByte::kContinueLatch] = 1;
    Match().PausePageUpdate();
    EXPECT_EQ(Match().toss.innings.finished[kUserFirstInnings], 0);
}

TEST_F(PausePage, DeclaringInATestStartsTheNextInnings) {
    Data().testMatch = 1;
    game->userBattedFirst = 1;
    Match().toss.innings.StartWith(kUserFirstInnings);
    // Bowling, the user cannot declare.
    Match().userSideBowling = 1;
    // A Test has a fourth row and a spacing of 40 px: 93 + 120 + 10 = 223 falls in row 3, where
    // the 63 px spacing would give row 2.
    Tap(200, 93 + 3 * 40 + 10);
    // The row is still selected while the user bowls; it is the declaration that is refused.
    EXPECT_EQ(Match().pauseSelection, 3);
    EXPECT_EQ(Match().toss.innings.finished[kUserFirstInnings], 0);
    Match().userSideBowling = 0;
    Tap(200, 93 + 3 * 40 + 10);
    EXPECT_EQ(Match().toss.innings.finished[kUserFirstInnings], 1);
    EXPECT_EQ(Match().toss.innings.started[kOpponentFirstInnings], 1);
    EXPECT_EQ(Match().requestedState, STATE_INNINGS_OVER);
    EXPECT_EQ(Data().pauseTapFlag, 0);
}

TEST_F(PausePage, DeclaringASidesLastInningsDecidesTheTestWhenItCan) {
    struct Case {
        const char* what;
        bool userFirst;
        std::array<std::uint32_t, 4> totals;  // The innings in progress is the last one with runs.
        // Counts from 1 in order of play, as do the totals, whichever side bats first.
        std::int32_t declaredInnings;
        std::int32_t state;
        std::int32_t result;
    };
    // The user's aggregate is set against the opponent's. First case: 100 + 40 = 140 against 300,
    // behind with no innings left. Second: 100 + 250 = 350 against 300, so the opponent must bat
    // again. Third, with the opponent first: 150 + 120 = 270 against 200 + 100 = 300, lost.
    const Case cases[] = {
        {"a third innings declared still behind loses by an innings at once",
         true,
         {100, 300, 40, 0},
         3,
         STATE_WINNING_SCENE,
         kResultUserLost},
        {"a third innings declared ahead sets a target",
         true,
         {100, 300, 250, 0},
         3,
         STATE_INNINGS_OVER,
         kResultNone},
        {"a fourth innings declared is decided on the aggregates",
         false,
         {200, 150, 100, 120},
         4,
         STATE_WINNING_SCENE,
         kResultUserLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchStatistics& card = *Match().matchStats;
        // The cases share one match, so the card is reset before each.
        card.InitialiseStats();
        Data().testMatch = 1;
        game->userBattedFirst = c.userFirst ? 1 : 0;
        Match().userSideBowling = 0;
        // Innings slots are named by side, the records by order of play; this array links the two.
        // In each case the declared innings comes out as kUserSecondInnings.
        const std::array<InningsSlot, 4> order =
            c.userFirst ? std::array<InningsSlot, 4>{kUserFirstInnings, kOpponentFirstInnings,
                                                     kUserSecondInnings, kOpponentSecondInnings}
                        : std::array<InningsSlot, 4>{kOpponentFirstInnings, kUserFirstInnings,
                                                     kOpponentSecondInnings, kUserSecondInnings};
        Match().toss.innings.StartWith(order[0]);
        InningData* records[] = {card.innings1.get(), card.innings2.get(), card.innings3.get(),
                                 card.innings4.get()};
        for (std::int32_t k = 0; k < c.declaredInnings; ++k) {
            records[k]->totalRuns = c.totals[static_cast<std::size_t>(k)];
            // Earlier innings are all out and finished. The declared one has only 3 down and is
            // still open, so nothing but the declaration can end it.
            records[k]->wicketsDown = k + 1 < c.declaredInnings ? 10 : 3;
            Match().toss.innings.started[order[static_cast<std::size_t>(k)]] = 1;
            Match().toss.innings.finished[order[static_cast<std::size_t>(k)]] =
                k + 1 < c.declaredInnings ? 1 : 0;
        }
        // currentInning counts from 1 but records from 0, hence the - 1 below. The card keeps
        // owning the record; currentInnings only points at it. The score is held twice, so
        // teamScore must match the record's totalRuns.
        card.currentInning = c.declaredInnings;
        card.currentInnings = records[c.declaredInnings - 1];
        card.teamScore = static_cast<std::int32_t>(c.totals[static_cast<std::size_t>(c.declaredInnings - 1)]);
        // Clears the previous case's request, so that a declaration that asks for nothing cannot
        // pass on a leftover state.
        Match().requestedState = -1;
        Match().CheckForDeclareingInnings();
        EXPECT_EQ(Match().requestedState, c.state);
        EXPECT_EQ(card.resultCode, c.result);
    }
}

TEST_F(PausePage, ResumingDuringAReplayGoesToTheNextBall) {
    ASSERT_EQ(Match().LoadCharacters(), 1);
    ASSERT_NE(Match().bowling, nullptr);
    ASSERT_NE(Match().batting, nullptr);
    // Differs on purpose from the state expected below: with a replay running, resuming must
    // ignore the return state and clear all four replay flags together.
    Match().pause.returnState = STATE_BALL_IN_PLAY;
    Match().replayActive = 1;
    Match().bowling->replaying = true;
    Match().batting->replaying = true;
    Match().aiFielding->replaying = true;
    Tap(200, 100);
    EXPECT_EQ(Match().replayActive, 0);
    EXPECT_FALSE(Match().bowling->replaying);
    EXPECT_FALSE(Match().batting->replaying);
    EXPECT_FALSE(Match().aiFielding->replaying);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

TEST_F(PausePage, NoClosesThePromptAndResumes) {
    Match().pause.menuShown = 0;
    Match().pause.quitConfirmShown = 1;
    // Yes and No lie at the same height, so only x tells them apart: 180 for Yes, 280 for No.
    Tap(280, 228);  // No
    EXPECT_EQ(Match().pause.quitConfirmShown, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    EXPECT_EQ(Match().switchPending, 0);
}

TEST_F(PausePage, QuittingATutorialKeepsItsRequestsUntilTheContentIsReleased) {
    for (const bool batting : {true, false}) {
        SCOPED_TRACE(batting ? "batting tutorial" : "bowling tutorial");
        SetUp();
        Data().battingTutorialRequest = batting ? 1 : 0;
        Data().bowlingTutorialRequest = batting ? 0 : 1;
        Match().pause.menuShown = 0;
        Match().pause.quitConfirmShown = 1;
        Tap(180, 228);  // Yes
        EXPECT_EQ(Match().switchPending, 1);
        EXPECT_EQ(Match().requestedModule, 4);
        // Until the release, which runs in the same frame's 2D pass, the match still knows it was a tutorial.
        EXPECT_EQ(Data().battingTutorialRequest + Data().bowlingTutorialRequest, 1);
        // This pass releases the match and decides whether to save it, by looking at the tutorial
        // requests. Were they cleared as early as the tap, the tutorial would be saved as a match.
        handler->RenderModuleHandler();
        EXPECT_EQ(static_cast<CupMatch&>(Match()).matchSaves, 0) << "a tutorial is saved as no match";
        EXPECT_EQ(Data().battingTutorialRequest, 0);
        EXPECT_EQ(Data().bowlingTutorialRequest, 0);
    }
    // Quitting a match saves it.
    SetUp();
    Match().pause.menuShown = 0;
    Match().pause.quitConfirmShown = 1;
    Tap(180, 228);
    handler->RenderModuleHandler();
    EXPECT_EQ(static_cast<CupMatch&>(Match()).matchSaves, 1);
}

TEST_F(PausePage, QuittingACupMatchSavesTheCupBeforeLeaving) {
    auto& cup = static_cast<CupMatch&>(Match());
    Match().pause.menuShown = 0;
    Match().pause.quitConfirmShown = 1;
    Tap(180, 228);  // Yes, outside the cup
    EXPECT_EQ(cup.cupSaves, 0);
    SetUp();
    // Fetched again because SetUp has built a new match; the earlier reference belongs to the
    // previous one.
    auto& inCup = static_cast<CupMatch&>(Match());
    Data().cupMode = 1;
    Match().pause.menuShown = 0;
    Match().pause.quitConfirmShown = 1;
    Tap(180, 228);
    // Must hold for the next check to mean anything, as requestedBeforeSave is also 0 when no save
    // has happened.
    EXPECT_EQ(inCup.cupSaves, 1);
    EXPECT_EQ(inCup.requestedBeforeSave, 0) << "the cup is saved before the switch is asked for";
    EXPECT_EQ(Match().switchPending, 1);
}

TEST_F(PausePage, PassAndPlayChangeOfSidesSwapsTheTurns) {
    EXPECT_EQ(Match().ExchangeDataPassNPlay(), 0);
    Data().passAndPlay = 1;
    PassAndPlayState& turns = Data().passAndPlayState;
    turns.passPlayTurnTwo = 0;
    turns.passPlayTurnOne = 1;
    // A non-zero clock makes the reset by the exchange visible.
    Match().toss.clockMs = 900;
    EXPECT_EQ(Match().ExchangeDataPassNPlay(), 1);
    EXPECT_EQ(Match().userSideBowling, 1);
    EXPECT_EQ(turns.passPlayPhase, 2);
    EXPECT_EQ(turns.passPlayTurnTwo, 1);
    EXPECT_EQ(turns.passPlayTurnOne, 0);
    EXPECT_EQ(Match().toss.clockMs, 0);
    EXPECT_EQ(Match().toss.finished, 1);
    // Cleared to show that only the first exchange finishes the toss: the second swaps the turns
    // back and leaves this at 0.
    Match().toss.finished = 0;
    EXPECT_EQ(Match().ExchangeDataPassNPlay(), 1);
    EXPECT_EQ(turns.passPlayTurnTwo, 0);
    EXPECT_EQ(turns.passPlayTurnOne, 1);
    EXPECT_EQ(Match().toss.finished, 0);
}

}  // namespace
