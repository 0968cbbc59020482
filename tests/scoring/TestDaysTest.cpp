// A Test's breaks, days and clock as the overs of a day are bowled.

#include <string>
#include <vector>

#include "game/scoring/MatchRules.h"
#include "game/shell/Game.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Bowls whole days of maiden overs and watches the break flags, the day count, the clock and the
// overs left. StartTest sets up the match and then the day, because the session length is worked
// out from the overs a day has. Raising a break and taking it are separate steps: deliveries set a
// flag in stats, and TakeTestBreak turns it into a state and clears it. The tests move
// currentSession themselves between sessions.
class TestDays : public ScoringTest {
protected:
    void StartTest(std::uint8_t oversPerDay) {
        StartMatch(oversPerDay, true);
        stats.InitialiseTestMatchData();
    }

    /// What the break flags say, one letter each: Lunch, Tea, Day over, Match over.
    std::string Breaks() const {
        // Each flag keeps its place, so "-T--" says that tea is due and also that lunch no longer
        // is.
        std::string s;
        s += stats.lunchBreak != 0 ? 'L' : '-';
        s += stats.teaBreak != 0 ? 'T' : '-';
        s += stats.dayOver != 0 ? 'D' : '-';
        s += stats.matchOver != 0 ? 'M' : '-';
        return s;
    }
};

TEST_F(TestDays, TwelveOversADayBreakForLunchTeaAndTheClose) {
    StartTest(12);
    EXPECT_EQ(stats.oversPerSession, 4);
    std::vector<std::string> flags;
    for (int over = 1; over <= 12; ++over) {
        MaidenOver();
        flags.push_back(Breaks());
    }
    // Sessions of four overs end after overs 4, 8 and 12. No break is taken here, so each flag
    // stays up until the next one replaces it.
    const std::vector<std::string> expected{"----", "----", "----", "L---", "L---", "L---",
                                            "L---", "-T--", "-T--", "-T--", "-T--", "--D-"};
    EXPECT_EQ(flags, expected);
    // The day count moves on with the last ball of the day, before stumps is taken.
    EXPECT_EQ(stats.testMatchStats.currentDay, 2);
    EXPECT_EQ(stats.remainingOversToday, 0);
}

TEST_F(TestDays, BreakSwitchTakesOneBreakAFrameAndStartsTheNextDay) {
    StartTest(9);
    for (int over = 0; over < 3; ++over) {
        MaidenOver();
    }
    EXPECT_EQ(TakeTestBreak(stats, false), STATE_LUNCH);
    // The first call used the lunch flag up, so a second call on the same ball finds nothing to
    // take.
    EXPECT_EQ(TakeTestBreak(stats, false), -1);
    stats.currentSession = 2;
    for (int over = 0; over < 3; ++over) {
        MaidenOver();
    }
    // A finished match holds the break back without using it up: the next call still returns tea.
    EXPECT_EQ(TakeTestBreak(stats, true), -1) << "nothing once the match is over";
    EXPECT_EQ(TakeTestBreak(stats, false), STATE_TEA);
    stats.currentSession = 3;
    for (int over = 0; over < 3; ++over) {
        MaidenOver();
    }
    EXPECT_EQ(TakeTestBreak(stats, false), STATE_STUMPS);
    // Taking stumps also starts the next day's count, with none bowled and all nine overs to come.
    EXPECT_EQ(stats.oversBowled, 0);
    EXPECT_EQ(stats.remainingOversToday, 9);
    EXPECT_EQ(TakeTestBreak(stats, false), -1);
}

TEST_F(TestDays, FifthDaysCloseEndsTheMatchOnTheFifthDay) {
    StartTest(9);
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        stats.currentSession = 1;
        stats.InitialiseTestMatchData();
        for (int over = 0; over < 9; ++over) {
            // Nine overs make three sessions: overs 0 to 2 are in session 1, 3 to 5 in session 2
            // and 6 to 8 in session 3.
            stats.currentSession = 1 + over / 3;
            MaidenOver();
        }
        // On the fifth day the match flag is raised in place of the day flag, and the day count
        // stays at 5 instead of going to 6.
        EXPECT_EQ(Breaks(), day < 5 ? "--D-" : "---M");
        EXPECT_EQ(stats.testMatchStats.currentDay, day < 5 ? day + 1 : 5);
    }
    EXPECT_EQ(TakeTestBreak(stats, false), STATE_WINNING_SCENE);
    EXPECT_EQ(stats.matchOver, 0);
}

TEST_F(TestDays, ClockMovesEveryThreeBallsOnANineOverDay) {
    StartTest(9);
    // Session 1 runs 11.00 to 1.00 in seven steps of three balls each.
    const std::vector<std::pair<int, std::string>> clock{{0, "11.00 am"}, {1, "11.00 am"},  {2, "11.00 am"},
                                                         {3, "11.20 am"}, {4, "11.20 am"},  {6, "11.40 am"},
                                                         {9, "12.00 pm"}, {12, "12.20 pm"}, {18, "1.00 pm"}};
    // Counts balls over the whole table, so each entry bowls just the difference from the one
    // before: from 12 to 18 it bowls six.
    int bowled = 0;
    for (const auto& [balls, text] : clock) {
        for (; bowled < balls; ++bowled) {
            Bowl(Dot);
        }
        EXPECT_EQ(std::string(stats.GetExactTime()), text) << balls << " balls";
    }
    stats.currentSession = 2;
    // The overs of each session are filled in by hand, which puts the clock at the start of
    // session 2 and then at the end of session 3 without bowling them.
    stats.oversInSession = {3, 0, 0};
    EXPECT_EQ(std::string(stats.GetExactTime()), "1.40 pm");
    stats.currentSession = 3;
    stats.oversInSession = {3, 3, 3};
    EXPECT_EQ(std::string(stats.GetExactTime()), "6.00 pm");
}

TEST_F(TestDays, UnknownOversSettingFreezesTheClockAndKeepsTheSessionLength) {
    StartMatch(10, true);
    // Ten overs a day is a setting with no session length of its own. The 4 is planted beforehand
    // to show that the call leaves the old value alone.
    stats.oversPerSession = 4;
    stats.InitialiseTestMatchData();
    EXPECT_EQ(stats.oversPerSession, 4);
    EXPECT_EQ(std::string(stats.GetExactTime()), "11.00 am");
    // Eight balls would have moved the clock twice on a nine-over day.
    for (int i = 0; i < 8; ++i) {
        Bowl(Dot);
    }
    EXPECT_EQ(std::string(stats.GetExactTime()), "11.00 am");
}

TEST_F(TestDays, NothingOfTheDayMovesOutsideATest) {
    StartMatch(12);
    stats.InitialiseTestMatchData();
    for (int over = 0; over < 12; ++over) {
        MaidenOver();
    }
    EXPECT_EQ(Breaks(), "----");
    // All twelve overs are bowled, yet the day's count stays at 12, because it goes down just in a
    // Test.
    EXPECT_EQ(stats.remainingOversToday, 12);
    EXPECT_EQ(stats.testMatchStats.currentDay, 1);
    EXPECT_EQ(TakeTestBreak(stats, false), -1);
}

TEST_F(TestDays, FollowOnComparesTheAggregatesOfTheSideBattingSecond) {
    StartTest(15);
    Game game{nullptr};
    data.game = &game;
    game.userBattedFirst = 1;
    stats.userRuns = 350;
    stats.oppRuns = 149;
    // The side batting second is 350 - 149 = 201 behind, which is enough. At 150 the gap is
    // exactly 200 and the answer is no.
    EXPECT_TRUE(stats.CheckForFollowOn());
    stats.oppRuns = 150;
    EXPECT_FALSE(stats.CheckForFollowOn());
    // With the user batting second the comparison turns round: 301 - 100 = 201.
    game.userBattedFirst = 0;
    stats.userRuns = 100;
    stats.oppRuns = 301;
    EXPECT_TRUE(stats.CheckForFollowOn());
    // The local game ends with this function, before the fixture's data, so the pointer to it is
    // cleared first.
    data.game = nullptr;
}

}  // namespace
