// The scoreboard page's cards and choices under the finger.

#include "game/match/MatchState.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ScoreboardPage.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Feeds made-up touches to UpdateMatchStats and checks what the scoreboard page selects, which
// button it presses and when it asks to leave. A test normally opens a card or choice with
// EnterScoreboard, then sends a press, which moves the selection or pulses a button, and a
// release, which confirms. Confirming raises stats.leaveScoreboard. ScoreBoardPageStep later reads
// that flag, together with the button's state, to name the next game state, so the last tests set
// the flag by hand and check that step alone.
ScoreboardTouch Press(std::int32_t x, std::int32_t y) { return {x, y, true, false, false, false, false, 0}; }
ScoreboardTouch Release(std::int32_t x, std::int32_t y) { return {x, y, false, true, false, true, false, 0}; }

// Just below the top of selection row i as the small cards draw it: 64 + 15 i.
constexpr std::int32_t kRowX = 60;
constexpr std::int32_t RowY(std::int32_t i) { return 64 + 15 * i + 1; }
// Near the foot of row i, where the old touch bands (48 + 16 i) already gave the next row.
constexpr std::int32_t RowFootY(std::int32_t i) { return 64 + 15 * i + 14; }
// Inside the confirm buttons and the cards' two buttons.
constexpr std::int32_t kConfirmX = 400;
constexpr std::int32_t kConfirmY = 260;

TEST(ScoreboardRotation, ComputerBowlsTheFixedRotationAndNobodyTwoOversRunningPastItsEnd) {
    const std::vector<std::int32_t> firstOvers{0, 1, 0, 1, 0, 4, 3, 4};
    // The index is the over's number counted from 0, so the list gives the bowlers of the innings'
    // first eight overs.
    for (std::size_t over = 0; over < firstOvers.size(); ++over) {
        EXPECT_EQ(ComputerBowlerForOver(static_cast<std::int32_t>(over)), firstOvers[over]) << over;
    }
    EXPECT_EQ(ComputerBowlerForOver(49), 0);
    // The rotation's first and last entries are both bowler 0. Starting again from the first would
    // give him overs 49 and 50 in a row, so the repeat skips it and each later pass is 49 overs
    // long: over 98 falls on the last entry again and over 99 on the second.
    EXPECT_EQ(ComputerBowlerForOver(50), 1) << "the rotation goes on from its second over";
    EXPECT_EQ(ComputerBowlerForOver(98), 0);
    EXPECT_EQ(ComputerBowlerForOver(99), 1);
    // Runs through the rotation several times, so the joins between passes are checked as well as
    // the entries within it.
    for (std::int32_t over = 1; over < 400; ++over) {
        EXPECT_NE(ComputerBowlerForOver(over), ComputerBowlerForOver(over - 1)) << over;
    }
}

TEST_F(ScoringTest, ComputerPicksTheOversBowlerAtEntryAndMovesOnAfterTwoSeconds) {
    StartMatch(20);
    // Over 5 of the rotation belongs to bowler 4, the value expected below.
    Innings().oversPlayed = 5;
    EnterScoreboard(stats, kBowlerChoice);
    EXPECT_EQ(stats.bowlerSelectShown, 1);
    EXPECT_EQ(data.currentBowler, 4);
    EXPECT_EQ(stats.selectedRow, 4);
    // The wait has to be longer than 2000: at exactly 2000 the page stays, at 2001 it leaves. The
    // touch is empty both times, so time alone makes it go on.
    stats.selectionTimer = 2000;
    (void)UpdateMatchStats(stats, ScoreboardTouch{}, false);
    EXPECT_EQ(stats.leaveScoreboard, 0);
    stats.selectionTimer = 2001;
    (void)UpdateMatchStats(stats, ScoreboardTouch{}, false);
    EXPECT_EQ(stats.leaveScoreboard, 1);
    EXPECT_EQ(stats.bowlerSelectShown, 0);
    // Entry has already written 4 to currentBowler. Leaving moves the current bowler to
    // previousBowler and then stores the selected row, so both hold 4 here.
    EXPECT_EQ(data.previousBowler, 4);
    EXPECT_EQ(data.currentBowler, 4);
}

TEST_F(ScoringTest, UserMayNotGiveTheSameBowlerTwoOversRunning) {
    StartMatch(20);
    stats.isUserBowling = 1;
    // Bowler 2 bowls the maiden below, because the fixture's Bowl leaves currentBowler alone. That
    // is what bars row 2 afterwards.
    data.currentBowler = 2;
    EnterScoreboard(stats, kBowlerChoice);
    // In the first over every bowler may be chosen.
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(2)), true);
    EXPECT_EQ(stats.selectedRow, 2);
    MaidenOver();
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(2)), true);
    // The same touch, at y = 95, was taken by row 2 before the over. With row 2 barred, the
    // selection moves to row 1 instead of staying where it was.
    EXPECT_EQ(stats.selectedRow, 1) << "the row above is the last that holds the touch";
    // A Test's next morning starts the day's count again; the innings' count still bars him.
    stats.oversBowled = 0;
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(2)), true);
    EXPECT_EQ(stats.selectedRow, 1) << "the last over of the day before was his";
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(3)), true);
    EXPECT_EQ(stats.selectedRow, 3);
    // The press just reports the button to pulse. The choice is stored on the release, so a press
    // alone must leave leaveScoreboard at 0.
    const ScoreboardActions press = UpdateMatchStats(stats, Press(kConfirmX, kConfirmY), true);
    EXPECT_EQ(press.pressedButton, 1) << "the card pulses its Continue face, button 1";
    EXPECT_EQ(stats.leaveScoreboard, 0);
    const ScoreboardActions release = UpdateMatchStats(stats, Release(kConfirmX, kConfirmY), true);
    EXPECT_TRUE(release.click);
    EXPECT_EQ(stats.leaveScoreboard, 1);
    // The man who bowled the last over is kept here when the chosen row replaces him as current
    // bowler.
    EXPECT_EQ(data.previousBowler, 2);
    EXPECT_EQ(data.currentBowler, 3);
}

TEST_F(ScoringTest, SavedBowlerOutOfRangeIsReplacedByOneThatDidNotBowlTheLastOver) {
    struct Case {
        std::int8_t lastBowler;
        std::uint32_t nowMs;
        std::int8_t bowler;
    };
    // The timer's milliseconds modulo 9, one on when that is the last over's bowler.
    for (const Case c : {Case{4, 10, 1}, Case{4, 13, 5}, Case{4, 17, 8}, Case{8, 17, 0}}) {
        SCOPED_TRACE(c.nowMs);
        StartMatch(20);
        data.currentBowler = c.lastBowler;
        // The flag and the row are set directly, without EnterScoreboard, because entering would
        // choose a row of its own and the out-of-range 12 would be lost.
        stats.bowlerSelectShown = 1;
        stats.selectedRow = 12;
        ScoreboardTouch touch;
        touch.release = true;
        touch.nowMs = c.nowMs;
        (void)UpdateMatchStats(stats, touch, false);
        EXPECT_EQ(data.currentBowler, c.bowler);
        EXPECT_NE(data.currentBowler, data.previousBowler);
    }
}

TEST_F(ScoringTest, ChoosingAnotherBatsmanSwapsNamesPropertiesAndBattingOrder) {
    StartMatch(20);
    stats.isUserBowling = 0;
    data.battingTeam = 0;
    // The player properties are shared by all tests in the program, not held by the fixture. They
    // are reset before the swap so that the start is known, and again at the end so that the swap
    // doesn't reach later tests.
    ResetPlayerProperties();
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        Innings().playerNames[slot] = RosterNameTable[0][slot];
    }
    Bowl(Out(OutType::kBowled));
    // The openers hold slots 0 and 1, so the first wicket brings in slot 2. A wrong slot here
    // would make every swap below meaningless, hence the ASSERT.
    ASSERT_EQ(stats.newBatsmanId, 2);
    EnterScoreboard(stats, kBatsmanChoice);
    EXPECT_EQ(stats.selectedRow, 2);
    // Slot 0 is out and slot 1 at the crease: neither row can be taken.
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(1)), false);
    EXPECT_EQ(stats.selectedRow, 2);
    (void)UpdateMatchStats(stats, Press(kRowX, RowFootY(6)), false);
    // RowFootY(6) is 64 + 90 + 14 = 168. Bands of 48 + 16 i would put that in row 7, which starts
    // at 160.
    EXPECT_EQ(stats.selectedRow, 6) << "the foot of a drawn row is still that row";
    (void)UpdateMatchStats(stats, Press(kRowX, RowY(5)), false);
    EXPECT_EQ(stats.selectedRow, 5);
    (void)UpdateMatchStats(stats, Release(kConfirmX, kConfirmY), false);
    EXPECT_EQ(stats.leaveScoreboard, 1);
    // Choosing a batsman changes who stands in slot 2, not which slot is at the crease. The names,
    // properties and order of slots 2 and 5 are exchanged, while the striker's number is left
    // alone.
    EXPECT_EQ(data.striker, 2) << "the incoming slot stays";
    EXPECT_STREQ(Innings().playerNames[2], RosterNameTable[0][5]);
    EXPECT_STREQ(Innings().playerNames[5], RosterNameTable[0][2]);
    EXPECT_EQ(Innings().battingOrder[2], 5);
    EXPECT_EQ(Innings().battingOrder[5], 2);
    // Roster position 3 bats right-handed with 25, position 6 left-handed with 20 (the team sheet).
    EXPECT_TRUE(IsLeftHanded(0, 2));
    EXPECT_FALSE(IsLeftHanded(0, 5));
    EXPECT_EQ(PlayerProperties()[0][2][kRatingByte], 20);
    EXPECT_EQ(PlayerProperties()[0][5][kRatingByte], 25);
    // The swap must not disturb the record of the man who is already out.
    EXPECT_EQ(Batsman(0).howOut, OutType::kBowled);
    ResetPlayerProperties();
}

TEST_F(ScoringTest, ComputersIncomingBatsmanStandsAndAnyReleaseGoesOn) {
    StartMatch(20);
    Bowl(Out(OutType::kCaught));
    EnterScoreboard(stats, kBatsmanChoice);
    (void)UpdateMatchStats(stats, ScoreboardTouch{}, true);
    // Unlike the computer's bowler choice, this one is tested with no timer running: an empty
    // touch leaves the page up.
    EXPECT_EQ(stats.leaveScoreboard, 0);
    ScoreboardTouch release;
    // The position is left at its default, so the release need not fall on a button.
    release.release = true;
    (void)UpdateMatchStats(stats, release, true);
    EXPECT_EQ(stats.leaveScoreboard, 1);
    EXPECT_EQ(stats.batsmanSelectShown, 0);
    EXPECT_EQ(stats.newBatsmanId, 2);
}

TEST_F(ScoringTest, CardButtonsSwitchCardsAndContinueReturnsToPlay) {
    StartMatch(20);
    EnterScoreboard(stats, kBattingCard);
    ScoreboardActions a = UpdateMatchStats(stats, Press(100, 270), false);
    EXPECT_EQ(a.pressedButton, 0);
    a = UpdateMatchStats(stats, Release(100, 270), false);
    // The switch happens on the release; the press before it merely reported button 0.
    EXPECT_EQ(stats.bowlingCardShown, 1);
    EXPECT_EQ(stats.battingCardShown, 0);
    // The card being left gets its reset flag, here the batting card and on the way back the
    // bowling card.
    EXPECT_EQ(stats.battingCardReset, 1);
    EXPECT_EQ(a.slideKind, kSlideToBowling);
    EXPECT_EQ(a.requestSubPage, kBowlingCard);
    a = UpdateMatchStats(stats, Release(100, 270), false);
    EXPECT_EQ(stats.battingCardShown, 1);
    EXPECT_EQ(stats.bowlingCardReset, 1);
    EXPECT_EQ(a.slideKind, kSlideToBatting);
    a = UpdateMatchStats(stats, Press(400, 260), false);
    EXPECT_EQ(a.pressedButton, 1);
    a = UpdateMatchStats(stats, Release(400, 260), false);
    EXPECT_TRUE(a.buttonReleased);
    EXPECT_EQ(stats.leaveScoreboard, 1);
    EXPECT_EQ(stats.cardResetAll, 1);
    EXPECT_EQ(data.handOff.returnToPlay, 1);
    // Both edges of a button are inside it; a pixel beyond is not.
    StartMatch(20);
    EnterScoreboard(stats, kBattingCard);
    // The corner at x = 25, y = 295 still belongs to button 0. One pixel to the left no button is
    // hit, and -1 is returned.
    EXPECT_EQ(UpdateMatchStats(stats, Press(25, 295), false).pressedButton, 0);
    EXPECT_EQ(UpdateMatchStats(stats, Press(24, 295), false).pressedButton, -1);
    EXPECT_EQ(UpdateMatchStats(stats, Press(151, 296), false).pressedButton, -1);
}

}  // namespace

namespace {

TEST_F(ScoringTest, CardsReturnToPlayOrSwitchToTheOtherCard) {
    StartMatch(20);
    ScoreboardPageInput input;
    // The cards have no fixed way out: the state given here is the one they return to when
    // Continue is confirmed.
    input.returnState = STATE_BOWLER_WALK_BACK;
    EnterScoreboard(stats, kBattingCard);
    // A state of -1 means that the page stays where it is.
    EXPECT_EQ(ScoreBoardPageStep(stats, input).state, -1);
    stats.bowlingCardShown = 1;
    stats.battingCardShown = 0;
    input.buttonHeld = true;
    // The switch is already asked for through the two card flags, but it isn't made while the
    // button is held down.
    EXPECT_EQ(ScoreBoardPageStep(stats, input).state, -1) << "the batting card waits for the release";
    input.buttonHeld = false;
    ScoreboardPageStep step = ScoreBoardPageStep(stats, input);
    // Changing cards enters the scoreboard state again, with the other card as its parameter.
    EXPECT_EQ(step.state, STATE_SCOREBOARD);
    EXPECT_EQ(step.param, kBowlingCard);
    input.subPage = kBowlingCard;
    stats.battingCardShown = 1;
    stats.bowlingCardShown = 0;
    step = ScoreBoardPageStep(stats, input);
    EXPECT_EQ(step.param, kBattingCard);
    stats.leaveScoreboard = 1;
    input.buttonReleased = true;
    // The way back to play is tested with the leave flag set, the button released and its pulse
    // finished.
    input.pulseDone = true;
    step = ScoreBoardPageStep(stats, input);
    EXPECT_EQ(step.state, STATE_BOWLER_WALK_BACK);
    EXPECT_TRUE(step.resetButton);
    // The step uses up the request; left standing, it would close the next card at once.
    EXPECT_EQ(stats.leaveScoreboard, 0);
}

TEST_F(ScoringTest, ChoicesLeaveAfterTheButtonsPulseOrAtOnceForTheComputer) {
    struct Case {
        const char* what;
        std::int32_t subPage;
        bool userSideBowls;
        bool pulseDone;
        std::int32_t state;
        bool startPulse;
        bool bindBowler;
    };
    // The user chooses the batsman when his side bats and the bowler when it bowls. Those rows
    // start the pulse and wait for it, while the computer's rows leave even though pulseDone is
    // false. The bowler is bound just on the steps that leave a bowler choice.
    const std::vector<Case> cases{
        {"user's batsman, pulse running", kBatsmanChoice, false, false, -1, true, false},
        {"user's batsman, pulse done", kBatsmanChoice, false, true, STATE_NEW_BATSMAN, false, false},
        {"computer's batsman", kBatsmanChoice, true, false, STATE_NEW_BATSMAN, false, false},
        {"user's bowler, pulse running", kBowlerChoice, true, false, -1, true, false},
        {"user's bowler, pulse done", kBowlerChoice, true, true, STATE_NEXT_BALL, false, true},
        {"computer's bowler", kBowlerChoice, false, false, STATE_NEXT_BALL, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(20);
        EnterScoreboard(stats, c.subPage);
        ScoreboardPageInput input;
        input.subPage = c.subPage;
        input.userSideBowls = c.userSideBowls;
        input.pulseDone = c.pulseDone;
        // This holds even in the rows where the pulse is already done: without leaveScoreboard the
        // page doesn't move.
        EXPECT_EQ(ScoreBoardPageStep(stats, input).state, -1) << "nothing before a choice is confirmed";
        // Stands in for the confirmation that UpdateMatchStats would give.
        stats.leaveScoreboard = 1;
        const ScoreboardPageStep step = ScoreBoardPageStep(stats, input);
        EXPECT_EQ(step.state, c.state);
        EXPECT_EQ(step.startPulse, c.startPulse);
        EXPECT_EQ(step.bindBowler, c.bindBowler);
        // While the pulse runs the page is still up, so its flags are checked just for the steps
        // that leave. By then both the choice and the request must be cleared.
        if (c.state != -1) {
            EXPECT_EQ(stats.batsmanSelectShown + stats.bowlerSelectShown, 0);
            EXPECT_EQ(stats.leaveScoreboard, 0);
        }
    }
}

}  // namespace
