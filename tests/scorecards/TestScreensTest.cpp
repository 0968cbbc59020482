// The screens of a Test: between innings, at its end, for the whole series and at its breaks, read
// against hand-worked matches.

#include <cstdio>
#include <string>

#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/PlayerTables.h"
#include "game/scoring/ScreenParts.h"
#include "game/scoring/SummaryScreenState.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/TeamId.h"
#include "tests/scorecards/ScreenFixture.h"

namespace {

// Composes the screens of a Test into draw lists and compares the text found at fixed coordinates
// with sentences worked out by hand. The cases bowl no delivery: they write sides, totals, wickets
// and flags straight into the shared stats and data, and these must be in place before a screen is
// composed. Where a result is under test, it is settled first, then recorded in the series, and
// the summary is composed last from the same scorecard. The large layouts are reached by an extra
// true argument or by composers of their own.
class TestScreens : public ScreenTest {
protected:
    void SetUp() override {
        data.overs = 9;
        data.testMatch = 1;
        data.limitedOvers = 0;
        stats.InitialiseStats();
    }
    /// The innings totals and wickets, innings 1 to 4.
    void Totals(std::array<std::uint32_t, 4> runs, std::array<std::uint32_t, 4> wickets) {
        // The pointers stand in innings order so that index i fits both arrays. Runs and wickets
        // are all that is written, so a declared flag set earlier survives a later call, which the
        // first case relies on when it calls this again.
        InningData* all[] = {stats.innings1.get(), stats.innings2.get(), stats.innings3.get(),
                             stats.innings4.get()};
        for (std::size_t i = 0; i < 4; ++i) {
            all[i]->totalRuns = runs[i];
            all[i]->wicketsDown = wickets[i];
        }
    }
    // Builds a new list on each call, so text from an earlier screen cannot satisfy a later check.
    // The omitted last argument selects the small layout.
    ScreenDrawList InningsOver(bool userBattedFirst) {
        ScreenDrawList list;
        ComposeInningsOverTest(stats, services.button, userBattedFirst, list);
        return list;
    }
    // Composes the small layout from whatever result code and series record stand at the time, so
    // settle and record before calling it.
    ScreenDrawList Summary(bool userBattedFirst) {
        ScreenDrawList list;
        ComposeTestMatchSummary(stats, services.button, userBattedFirst, list);
        return list;
    }
    // Carries the Continue press into RenderTeaBreakSummery; the composers take no such state.
    SummaryScreenState state;
};

TEST_F(TestScreens, InningsOverSumsUpTheMatchSoFar) {
    // England (the user) batted first against Australia.
    data.bowlingTeam = kTeamEngland;
    data.battingTeam = kTeamAustralia;
    // Both currentInning and battingTeam already describe the innings about to start, so 2 with
    // Australia batting is the break after England's first innings.
    stats.currentInning = 2;
    ScreenDrawList first = InningsOver(true);
    // No totals are set yet, so the deficit is 0 - 0 and the line must still be drawn.
    EXPECT_EQ(At(first, 165, 196), "AUSTRALIA trail by 0 runs.") << "the whole first innings, even 0";
    Totals({245, 0, 0, 0}, {10, 0, 0, 0});
    stats.innings1->declared = 1;
    first = InningsOver(true);
    EXPECT_EQ(At(first, 168, 83), "ENGLAND's 1st Inning - scored 245/10.");
    EXPECT_EQ(At(first, 165, 179), "ENGLAND scored 245/10 and declared in 1st Inn.");
    EXPECT_EQ(At(first, 165, 196), "AUSTRALIA trail by 245 runs.");

    // After Australia's reply of 245 the sides are level; England bat again.
    std::swap(data.battingTeam, data.bowlingTeam);
    Totals({245, 245, 0, 0}, {10, 10, 0, 0});
    stats.currentInning = 3;
    const ScreenDrawList second = InningsOver(true);
    // The same innings was "declared in 1st Inn" one break earlier and is "declared their 1st Inn"
    // here; the two screens word it differently, so the strings cannot be shared.
    EXPECT_EQ(At(second, 165, 179), "ENGLAND scored 245/10 and declared their 1st Inn.");
    EXPECT_EQ(At(second, 165, 196), "AUSTRALIA scored 245/10 in their 1st Inn.");
    // A level match has no wording of its own: 245 - 245 is shown as a trail of 0, in the name of
    // the side about to bat.
    EXPECT_EQ(At(second, 165, 213), "ENGLAND trail by 0 Runs.");

    // England's second innings of 120: Australia need 245 + 120 - 245 + 1.
    std::swap(data.battingTeam, data.bowlingTeam);
    Totals({245, 245, 120, 0}, {10, 10, 6, 0});
    stats.currentInning = 4;
    const ScreenDrawList third = InningsOver(true);
    EXPECT_EQ(At(third, 168, 83), "ENGLAND's 2nd Inning - scored 120/6.");
    EXPECT_EQ(At(third, 165, 213), "ENGLAND scored 120/6 in their 2nd Inn.");
    // The fourth innings has no wicket down, so all 10 are still needed.
    EXPECT_EQ(At(third, 165, 230), "ENGLAND needs 10 wickets to win.") << "the user's side bowls last";
    // The scorecard is unchanged and just the flag is flipped, which proves that userBattedFirst
    // alone chooses between the wickets and the runs wording.
    const ScreenDrawList chasing = InningsOver(false);
    EXPECT_EQ(At(chasing, 165, 230), "AUSTRALIA needs 121 runs to win.") << "the user's side bats last";
}

TEST_F(TestScreens, LargeInningsOverSpeaksOfInningsAndNamesTheRoster) {
    data.bowlingTeam = kTeamEngland;
    data.battingTeam = kTeamAustralia;
    // Australia are about to bat the third innings, so they batted the first as well: the 245 is
    // theirs and the 200 is England's.
    stats.currentInning = 3;
    Totals({245, 200, 0, 0}, {10, 10, 0, 0});
    stats.innings1->declared = 1;
    // Plants a name in England's innings that differs from the roster. The large screen must show
    // the roster entry for slot 10 instead, followed by three spaces.
    stats.innings2->playerNames[10] = "SOMEONE";
    ScreenDrawList list;
    ComposeInningsOverTest(stats, services.button, true, list, true);
    EXPECT_TRUE(Shows(list, "AUSTRALIA scored 245/10 and declared their 1st Innings."));
    EXPECT_TRUE(Shows(list, "ENGLAND scored 200/10 in their 1st Innings."));
    EXPECT_TRUE(Shows(list, std::string(RosterNameTable[kTeamEngland][10]) + "   "))
        << "roster, not the innings' names";
    EXPECT_TRUE(Shows(list, "VS"));
}

TEST_F(TestScreens, MatchSummarySettlesTheResultAndTheSeries) {
    struct Case {
        const char* name;
        bool userBattedFirst;
        std::array<std::uint32_t, 4> runs;
        // Applies to the fourth innings alone; the other three are entered as all out, even where
        // the fourth was not needed.
        std::uint32_t fourthWickets;
        // False for a win by an innings, where the match ends after the third innings and the
        // fourth never starts.
        bool secondSideBatAgain;
        std::int32_t result;
        const char* detail;
        // The outcome is counted by side and not by user: 1 is an England win, 3 an Australia win
        // and 0 a draw. The margin is in wickets when wonByWickets is 1 and in runs when it is 0.
        // A draw has neither, so both hold kTestNotPlayed.
        std::int16_t outcome, wonByWickets, margin;
    };
    // England are the user's side throughout.
    const Case cases[] = {
        {"chase passed, 4 down",
         false,
         {300, 250, 200, 251},
         4,
         true,
         kResultUserWon,
         "Day 5 - ENGLAND Won by 6 Wickets.",
         1,
         1,
         6},
        {"innings win batting second",
         false,
         {150, 400, 120, 0},
         0,
         false,
         kResultUserWon,
         "Day 5 - ENGLAND Won by an Inning and 130 Runs.",
         1,
         0,
         130},
        {"innings defeat batting first",
         true,
         {150, 400, 120, 0},
         0,
         false,
         kResultUserLost,
         "Day 5 - ENGLAND Lost by an Inning and 130 Runs.",
         3,
         0,
         130},
        {"level aggregates",
         true,
         {300, 250, 200, 250},
         7,
         true,
         kResultLevel,
         "<none>",
         0,
         SeriesTestResult::kTestNotPlayed,
         SeriesTestResult::kTestNotPlayed},
    };
    // The margins by hand: 250 + 251 = 501 passes 300 + 200 = 500 with 4 down, leaving 10 - 4 = 6
    // wickets; 400 - (150 + 120) = 130 runs; and 300 + 200 equals 250 + 250, which is level.
    for (const Case& c : cases) {
        stats.InitialiseStats();
        data.testSeriesMode = 1;
        data.userTeam = kTeamEngland;
        // A fresh record in each case keeps the expected game count at 1 and the written entry at
        // results[0]; otherwise the second case would already count two games.
        data.testSeriesRecord = TestSeriesRecord{};
        Totals(c.runs, {10, 10, 10, c.fourthWickets});
        stats.testMatchStats.currentDay = 5;
        (c.userBattedFirst ? stats.opp2ndInningStarts : stats.user2ndInningStarts) =
            c.secondSideBatAgain ? 1 : 0;
        (c.userBattedFirst ? stats.opp2ndInningOver : stats.user2ndInningOver) = c.secondSideBatAgain ? 1 : 0;
        (c.userBattedFirst ? stats.user2ndInningOver : stats.opp2ndInningOver) = 1;
        // Needs the totals and the flags above. The side batting second owns the fourth innings,
        // so its flags follow secondSideBatAgain, while the other side's second innings is over in
        // each case.
        SettleTestResult(stats, c.userBattedFirst);
        EXPECT_EQ(stats.resultCode, c.result) << c.name;
        EXPECT_EQ(data.testSeriesRecord.gamesPlayed, 1) << c.name;
        // Runs after settling, when gamesPlayed is already 1, yet the entry belongs at index 0:
        // the index is one less than the count.
        RecordSeriesTest(stats, data, c.userBattedFirst);
        const SeriesTestResult& entry = data.testSeriesRecord.results[0];
        EXPECT_EQ(entry.outcome, c.outcome) << c.name;
        EXPECT_EQ(entry.wonByWickets, c.wonByWickets) << c.name;
        EXPECT_EQ(entry.margin, c.margin) << c.name;
        const ScreenDrawList list = Summary(c.userBattedFirst);
        // A level match has no margin to tell, so the detail row is empty and the headline carries
        // the draw.
        EXPECT_EQ(At(list, 164, 190), c.detail) << c.name;
        if (c.result == kResultLevel) {
            EXPECT_EQ(At(list, 164, 69), "Day 5 - Match Ended as a Draw.");
            EXPECT_EQ(data.testSeriesRecord.draws, 1);
        } else {
            // The headline writes the two series sides in mixed case while the detail row writes
            // them in capitals, so the same team appears in two spellings on one screen.
            EXPECT_EQ(At(list, 164, 69), c.result == kResultUserWon ? "Day 5 - England Won the Match."
                                                                    : "Day 5 - Australia Won the Match.")
                << c.name;
        }
    }
}

TEST_F(TestScreens, MatchSummaryOfASingleTestNamesTheSideThatWon) {
    // India (the user) against Pakistan, Pakistan batting last.
    data.userTeam = kTeamIndia;
    data.battingTeam = kTeamPakistan;
    data.bowlingTeam = kTeamIndia;
    stats.testMatchStats.currentDay = 4;
    Totals({300, 200, 150, 140}, {10, 10, 10, 10});
    stats.opp2ndInningStarts = 1;
    // The code is planted instead of settled, so this case tests the wording alone and not how a
    // winner is found.
    stats.resultCode = kResultUserWon;
    EXPECT_EQ(At(Summary(true), 164, 69), "Day 4 - INDIA Won the Match.");
    stats.resultCode = kResultUserLost;
    EXPECT_EQ(At(Summary(true), 164, 69), "Day 4 - PAKISTAN Won the Match.");
    // The result code is still a loss for the user. This test sets no series mode, yet England
    // against Australia gets the mixed-case name, where India and Pakistan got capitals.
    data.userTeam = kTeamEngland;
    data.bowlingTeam = kTeamEngland;
    data.battingTeam = kTeamAustralia;
    EXPECT_EQ(At(Summary(true), 164, 69), "Day 4 - Australia Won the Match.") << "the series' own words";
}

TEST_F(TestScreens, ATestThatRunsOutOfDaysIsDrawn) {
    // The fifth day ends in the third innings: no second innings is over and the rules left no result.
    data.testSeriesMode = 1;
    data.userTeam = kTeamEngland;
    data.battingTeam = kTeamEngland;
    data.bowlingTeam = kTeamAustralia;
    Totals({300, 280, 90, 0}, {10, 10, 2, 0});
    stats.testMatchStats.currentDay = 5;
    // A code that is neither a win, a loss nor level: play has begun and nothing has been decided,
    // which is what settling must turn into a draw.
    stats.resultCode = kResultPlayBegun;
    SettleTestResult(stats, true);
    // Running out of days ends in the same code as level aggregates, so the recording and the
    // screen treat both as one kind of draw.
    EXPECT_EQ(stats.resultCode, kResultLevel);
    EXPECT_EQ(data.testSeriesRecord.gamesPlayed, 1);
    EXPECT_EQ(data.testSeriesRecord.draws, 1);
    RecordSeriesTest(stats, data, true);
    EXPECT_EQ(data.testSeriesRecord.results[0].outcome, 0);
    EXPECT_EQ(At(Summary(true), 164, 69), "Day 5 - Match Ended as a Draw.");

    // Innings not begun are left out: here the days ran out in the second, Australia batting.
    stats.currentInning = 2;
    data.battingTeam = kTeamAustralia;
    data.bowlingTeam = kTeamEngland;
    const ScreenDrawList second = Summary(true);
    EXPECT_EQ(At(second, 164, 122), "ENGLAND scored 300/10 in their 1st Inn.");
    EXPECT_EQ(At(second, 164, 139), "AUSTRALIA scored 280/10 in their 1st Inn.");
    // The third innings still holds 90/2 from above, so the row is empty because currentInning is
    // 2 and not because the total is zero.
    EXPECT_EQ(At(second, 164, 156), "<none>");
    // One innings fewer: the second row must now vanish too, although 280/10 is still stored for
    // it.
    stats.currentInning = 1;
    data.battingTeam = kTeamEngland;
    EXPECT_EQ(At(Summary(true), 164, 139), "<none>");

    // A result the rules reached stands.
    stats.resultCode = kResultUserLost;
    SettleTestResult(stats, true);
    EXPECT_EQ(stats.resultCode, kResultUserLost);
}

TEST_F(TestScreens, MatchSummaryShowsTheStandingAndTheNextTest) {
    data.testSeriesMode = 1;
    data.userTeam = kTeamEngland;
    // Australia bat in the third innings and so batted the first too. The rows name the sides from
    // this, even though the summary is asked for with userBattedFirst true.
    data.battingTeam = kTeamAustralia;
    data.bowlingTeam = kTeamEngland;
    // One game played means this summary is for the 1st Test, and the one to announce is the 2nd.
    // The venues follow the same count: Brisbane for this one, Adelaide for the next.
    data.testSeriesRecord.gamesPlayed = 1;
    data.testSeriesRecord.englandWins = 1;
    Totals({300, 100, 0, 0}, {10, 10, 0, 0});
    stats.innings3->declared = 1;
    stats.innings3->totalRuns = 50;
    stats.currentInning = 3;
    const ScreenDrawList list = Summary(true);
    EXPECT_EQ(At(list, 164, 207), "England lead the series by 1 - 0.");
    EXPECT_EQ(At(list, 169, 231), "England travel to Adelaide to play the");
    EXPECT_EQ(At(list, 169, 248), "2nd test of the series.");
    EXPECT_EQ(At(list, 164, 105), "1st Test being played at Brisbane.");
    EXPECT_EQ(At(list, 164, 122), "AUSTRALIA scored 300/10 in their 1st Inn.") << "three innings: P first";
    // No wicket was set for the third innings, so the declared score reads 50/0.
    EXPECT_EQ(At(list, 164, 156), "AUSTRALIA scored 50/0 Declared their 2nd Inn.");
    ScreenDrawList large;
    ComposeTestMatchSummary(stats, services.button, true, large, true);
    // The large layout breaks the sentence later, so "2nd test match" moves up to the first row
    // and both rows must be checked again.
    EXPECT_EQ(At(large, 169, 231), "England travel to Adelaide to play the 2nd test match");
    EXPECT_EQ(At(large, 169, 248), "of the series.");
    EXPECT_EQ(At(large, 164, 156), "AUSTRALIA scored 50/0 and Declared their 2nd Inn.");
    // A series has five Tests, so a count of 5 leaves no next match to announce.
    data.testSeriesRecord.gamesPlayed = 5;
    EXPECT_FALSE(Shows(Summary(true), "Next Match")) << "after the fifth Test";
}

TEST_F(TestScreens, WholeSeriesGreetsTheUserAndMendsNegativeMargins) {
    TestSeriesRecord record;
    // The fields are outcome, wonByWickets and margin. The runs margin is entered as -45 and must
    // be shown as 45. Entries 3 and 4 keep their defaults and count as not played.
    record.results[0] = {1, 0, -45};
    record.results[1] = {0, 0, 0};
    record.results[2] = {3, 1, 4};
    struct Case {
        std::int32_t userTeam, australia, england;
        const char* greeting;
        // The greeting's column changes with its words, 195 for the longer and 202 for the
        // shorter, so the place is checked along with the text.
        int greetingX;
        const char* series;
    };
    // The same 3 - 1 to Australia reads "won" for an England user and "lead" for an Australia
    // user. The larger count is put first whichever side it belongs to, and a level series greets
    // the user with "Try Again!".
    const Case cases[] = {
        {kTeamEngland, 2, 3, "Congratulations!", 195, "England won the series by 3 - 2."},
        {kTeamEngland, 3, 1, "Try Again!", 202, "Australia won the series by 3 - 1."},
        {kTeamAustralia, 2, 2, "Try Again!", 202, "Series level by 2 - 2."},
        {kTeamAustralia, 3, 1, "Congratulations!", 195, "Australia lead the series by 3 - 1."},
        {kTeamAustralia, 1, 3, "Try Again!", 202, "England won the series by 3 - 1."},
    };
    for (const Case& c : cases) {
        record.australiaWins = c.australia;
        record.englandWins = c.england;
        ScreenDrawList list;
        // Takes the record by reference and changes it: the first pass turns -45 into 45, and the
        // later passes read the mended value. The record must therefore live outside the loop.
        ComposeEntireSeriesData(record, c.userTeam, false, list);
        EXPECT_EQ(At(list, c.greetingX, 175), c.greeting) << c.series;
        EXPECT_EQ(At(list, 160, 228), c.series);
        EXPECT_EQ(At(list, 205, 70), "England won by 45 Runs.");
        EXPECT_EQ(At(list, 205, 90), "Match Draw.");
        EXPECT_EQ(At(list, 205, 110), "Australia won by 4 Wickets.");
        EXPECT_EQ(At(list, 205, 136), "----") << "never played";
    }
    EXPECT_EQ(record.results[0].margin, 45) << "the record keeps the mended margin";

    // The large layout has its own places, its own word for Australia's lead and a Continue face.
    record.australiaWins = 3;
    record.englandWins = 1;
    ScreenDrawList large;
    ComposeEntireSeriesData(record, kTeamAustralia, true, large);
    EXPECT_EQ(At(large, 360, 500), "Australia won the series by 3 - 1.");
    EXPECT_EQ(At(large, 418, 368), "Congratulations!");
    // Rows are 35 apart from 190, so the third result is at 190 + 70 = 260. A Test not played is
    // drawn 20 further left, at x 230.
    EXPECT_EQ(At(large, 250, 190 + 35 * 2), "Australia won by 4 Wickets.");
    EXPECT_EQ(At(large, 230, 190 + 35 * 4), "----");
    EXPECT_EQ(At(large, 833, 641), "Continue");
}

TEST_F(TestScreens, SessionSummariesNameTheBreakAndTheStateOfTheMatch) {
    data.battingTeam = kTeamIndia;
    data.bowlingTeam = kTeamEngland;
    data.userTeam = kTeamEngland;
    data.stadium = 3;
    Totals({87, 0, 0, 0}, {2, 0, 0, 0});
    ScreenDrawList lunch;
    // The number selects the heading: 33 gives the lunch break here, and 40 below gives the end of
    // the day.
    ComposeSessionSummary(stats, services.button, 33, lunch);
    EXPECT_EQ(At(lunch, 164, 69), "Test being played at DHAKA.");
    EXPECT_EQ(At(lunch, 164, 86), "Day 1: At Lunch break.");
    EXPECT_EQ(At(lunch, 164, 125), "INDIA are currently batting, 87/2.");
    EXPECT_EQ(At(lunch, 164, 142), "INDIA are at 87/2 in their 1st Inn.");
    ScreenDrawList largeLunch;
    ComposeSessionSummary(stats, services.button, 33, largeLunch, true);
    EXPECT_EQ(At(largeLunch, 164, 142), "INDIA are at 87/2 in their 1st Inning.");
    ASSERT_NE(largeLunch.FindText("Session Summary"), nullptr);
    EXPECT_TRUE(largeLunch.FindText("Session Summary")->centred) << "centred on its banner";

    // The day has already moved on when the close of play is shown, so a currentDay of 3 must give
    // the heading "End of Day 2".
    stats.testMatchStats.currentDay = 3;
    stats.currentInning = 2;
    // England now bat the second innings, so the 210/10 belongs to India and the 210/4 to England,
    // who trail by 210 - 210 = 0.
    std::swap(data.battingTeam, data.bowlingTeam);
    Totals({210, 210, 0, 0}, {10, 4, 0, 0});
    ScreenDrawList close;
    ComposeSessionSummary(stats, services.button, 40, close);
    EXPECT_EQ(At(close, 164, 86), "End of Day 2 - Summary");
    EXPECT_EQ(At(close, 164, 193), "ENGLAND trail by 0 Runs.");
    ScreenDrawList largeClose;
    ComposeSessionSummary(stats, services.button, 40, largeClose, true);
    // The large layout says "Innings" for a finished innings, but "Inning" for the one in progress
    // at lunch.
    EXPECT_EQ(At(largeClose, 164, 159), "INDIA scored 210/10 in their 1st Innings.");

    stats.currentInning = 4;
    Totals({210, 180, 150, 60}, {10, 10, 10, 3});
    std::swap(data.battingTeam, data.bowlingTeam);  // India bat last; England bowl.
    ScreenDrawList tea;
    ComposeSessionSummary(stats, services.button, 36, tea);
    // The user's side bowls last and 3 wickets are down, so 10 - 3 = 7 remain. Unlike the break
    // between innings, this screen writes "Wickets" with a capital.
    EXPECT_EQ(At(tea, 164, 210), "ENGLAND needs 7 Wickets to win.");
    std::swap(data.battingTeam, data.bowlingTeam);
    // Assigning an empty list inside the call clears the earlier tea screen, so the check below
    // cannot find the line left by the bowling case at the same place.
    ComposeSessionSummary(stats, services.button, 36, tea = ScreenDrawList{});
    EXPECT_EQ(At(tea, 164, 210), "ENGLAND needs 121 Runs to win.") << "210 + 150 + 1 - 180 - 60";
}

TEST_F(TestScreens, LargeEndOfTestAndTeaCardsSayWhoWonAndContinue) {
    struct Case {
        std::int32_t user;
        std::int32_t opponent;
        const char* result;
        std::uint8_t font;
    };
    // One run either way decides the winner, as 300 against 301 shows. Equal totals are a draw,
    // which is also drawn in a different font.
    for (const Case& c : {Case{412, 388, "User Won.", kBodyFont}, Case{300, 301, "Opp Won.", kBodyFont},
                          Case{250, 250, "Match Draw.", kSecondBodyFont}}) {
        SCOPED_TRACE(c.result);
        stats.userMatchTotal = c.user;
        stats.oppMatchTotal = c.opponent;
        ScreenDrawList list;
        ComposeEndTestMatchCard(stats, list);
        // Fetches the draw operation itself because the font is checked as well as the text; the
        // assertion below stops the test before a null result is used.
        const ScreenOp* result = list.TextAt(107, 616);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::string(result->Text()), c.result);
        EXPECT_EQ(result->font, c.font);
        EXPECT_EQ(At(list, 837, 626), "Continue");
    }
    ScreenDrawList tea;
    ComposeTeaBreakCard(tea);
    EXPECT_EQ(At(tea, 837, 626), "Continue");
    // Guards against the Continue face being drawn twice at its column.
    EXPECT_EQ(CountTexts(tea, 837), 1);
    // Rendering must consume the press and leave 0, otherwise the next screen would see it as its
    // own.
    state.continuePressed = 1;
    RenderTeaBreakSummery(stats, services, state);
    EXPECT_EQ(state.continuePressed, 0);
}

TEST_F(TestScreens, PassAndPlayResultNamesBothPlayersInFullOnRowsOfTheirOwn) {
    // Both names are 49 characters long, so any cut or fixed-width joining would show in the
    // comparisons below.
    const std::string first(49, 'M');
    const std::string second = "Wilhelmina Mary Montgomery-Wainwright-Woodhouse X";
    data.passAndPlay = 1;
    // Writes the terminator within the buffer, cutting if it must, so the full names expected
    // below need arrays of at least 50 characters.
    std::snprintf(data.playerOneName.data(), data.playerOneName.size(), "%s", first.c_str());
    std::snprintf(data.playerTwoName.data(), data.playerTwoName.size(), "%s", second.c_str());
    Totals({300, 200, 100, 150}, {10, 10, 10, 10});
    stats.testMatchStats.currentDay = 4;
    struct Case {
        std::int32_t result;
        // Refers to the two local strings above, which outlive the loop.
        const std::string& winner;
        const std::string& loser;
    };
    for (const Case& c : {Case{kResultUserWon, first, second}, Case{kResultUserLost, second, first}}) {
        stats.resultCode = c.result;
        const ScreenDrawList list = Summary(true);
        // Centred on the screen under the innings, each line short enough for it, nothing cut.
        const std::string lines[] = {"Day 4 - " + c.winner, "Won the match against", c.loser};
        // The rows are 17 apart, at 190, 207 and 224: the day with the winner, the verb, then the
        // loser.
        for (int row = 0; row < 3; ++row) {
            const ScreenOp* op = list.TextAt(240, 190 + 17 * row);
            ASSERT_NE(op, nullptr) << row;
            EXPECT_TRUE(op->centred);
            EXPECT_EQ(std::string(op->Text()), lines[row]);
        }
        EXPECT_EQ(At(list, 164, 69), "<none>") << "the headline row stays free";
        // The three parts must not also appear joined into one long line.
        EXPECT_EQ(list.FindText("Day 4 - " + c.winner + " Won the match against " + c.loser), nullptr);
    }
}

}  // namespace
