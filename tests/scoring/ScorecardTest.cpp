// The scorecard's start, its resets at a change of innings and the sides' constant tables.

#include <string>

#include "game/scoring/PlayerTables.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Checks what a scorecard holds at the points where it is set up again: a new match, a change of
// innings and a declaration. A few deliveries first give the counters something to lose, then a
// reset is called and the kept and cleared fields are compared. Much of it turns on the day's over
// count, which a Test carries across innings and a limited-overs match does not. The last two
// tests read the constant tables of players, teams and venues.
TEST_F(ScoringTest, NewMatchStartsWithNoTargetEveryoneNotOutAndTheOpenersIn) {
    // Values no new match would have, so the checks on the openers fail if the start doesn't set
    // both.
    data.striker = 7;
    data.nonStriker = 3;
    StartMatch(20);
    EXPECT_EQ(stats.targetScore, 250000);
    EXPECT_EQ(stats.currentInnings, stats.innings1.get());
    EXPECT_EQ(data.striker, 0);
    EXPECT_EQ(data.nonStriker, 1);
    EXPECT_EQ(stats.remainingOversToday, 20);
    EXPECT_EQ(stats.lastOutType, OutType::kNone);
    for (const auto* innings :
         {stats.innings1.get(), stats.innings2.get(), stats.innings3.get(), stats.innings4.get()}) {
        ASSERT_NE(innings, nullptr);
        for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
            EXPECT_EQ(innings->batsmanStats[slot].howOut, OutType::kNone);
            // Each slot starts with its own number; batsman choices later swap entries of this
            // order.
            EXPECT_EQ(innings->battingOrder[slot], slot);
        }
        // Every partnership record starts with the openers' slots, not just the first one.
        for (const PartnershipStats& p : innings->partnershipStats) {
            EXPECT_EQ(p.batsman1, 0);
            EXPECT_EQ(p.batsman2, 1);
        }
    }
}

TEST_F(ScoringTest, CountersDoNotWrapInALongInnings) {
    StartMatch(50);
    // Fifty overs of fours from one bowler: far past what a byte holds.
    for (int ball = 0; ball < 300; ++ball) {
        Bowl(Runs(4));
    }
    EXPECT_EQ(Innings().totalBallsBowled, 300U);
    EXPECT_EQ(Bowler(0).runsConceded, 1200U);
    // Just the sum is checked, so the test doesn't depend on how the strike was shared.
    EXPECT_EQ(Batsman(0).balls + Batsman(1).balls, 300U);
    ExpectBalanced(Innings());
}

TEST_F(ScoringTest, ChangeOfInningsSetsTheTargetAndKeepsTheDaysOversOnlyInATest) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "Test" : "limited overs");
        StartMatch(12, test);
        // Seven runs from seven legal balls: one full over and one ball of the next. The target
        // becomes 7 + 1 = 8, and the odd ball is dropped from ballsBowled.
        Bowl({Runs(4), Runs(1), Dot, Dot, Dot, Dot, Runs(2)});
        stats.ResetDataAfterInningIsOver();
        EXPECT_EQ(stats.targetScore, 8);
        EXPECT_EQ(stats.teamScore, 0);
        EXPECT_EQ(stats.ballsBowled, 0);
        // The day goes on across a Test's innings, so its one completed over still counts. In
        // limited overs the new innings starts from 0.
        EXPECT_EQ(stats.oversBowled, test ? 1 : 0);
        EXPECT_EQ(data.totalBallsBowled, 0);
        // The singles moved the strike, so the openers' slots have to be put back for the next
        // innings.
        EXPECT_EQ(data.striker, 0);
        EXPECT_EQ(data.nonStriker, 1);
    }
}

TEST_F(ScoringTest, NewTestInningsKeepsItsBattingOrderAndNames) {
    StartMatch(12, true);
    InningData& next = *stats.innings2;
    // The order and a name are set before the innings begins. They must survive the reset, while
    // the 99 runs must not.
    next.battingOrder[0] = 5;
    next.battingOrder[5] = 0;
    next.playerNames[0] = "A";
    next.totalRuns = 99;
    Bowl({Runs(1), Runs(1)});
    stats.InitialisePerticularInnings(&next);
    EXPECT_EQ(next.battingOrder[0], 5);
    EXPECT_STREQ(next.playerNames[0], "A");
    EXPECT_EQ(next.totalRuns, 0U);
    // Two balls into an over with no declaration, the day still has its 12 overs. The next test
    // shows what a declaration changes.
    EXPECT_EQ(stats.remainingOversToday, 12);
    // Starting an innings this way sets no target, unlike ResetDataAfterInningIsOver.
    EXPECT_EQ(stats.targetScore, kNoTarget);
}

TEST_F(ScoringTest, DeclarationWithinAnOverClosesThatOverForTheDay) {
    StartMatch(12, true);
    MaidenOver();
    Bowl({Dot, Dot});
    // The flag makes the reset count the two balls already bowled as a whole over: 1 + 1 = 2
    // bowled, 12 - 2 = 10 left.
    stats.declared = 1;
    stats.InitialisePerticularInnings(stats.innings2.get());
    EXPECT_EQ(stats.oversBowled, 2);
    EXPECT_EQ(stats.remainingOversToday, 10);
    // The reset clears the flag, so one declaration can't close an over a second time.
    EXPECT_EQ(stats.declared, 0);
    // At an over's end nothing more is counted.
    StartMatch(12, true);
    MaidenOver();
    stats.declared = 1;
    stats.InitialisePerticularInnings(stats.innings2.get());
    EXPECT_EQ(stats.oversBowled, 1);
    EXPECT_EQ(stats.remainingOversToday, 11);
}

// The handedness of three sides as the team sheets give them, right (R) or left (L).
TEST(PlayerTables, TemplateHoldsTheTeamSheetsAndSwapsAreUndone) {
    const std::vector<std::pair<std::size_t, std::string>> sheets{
        {0, "RLRRLLRLRRL"}, {3, "LLRRRLRLLRR"}, {6, "RRRRRRRRRRR"}, {13, "RRRRRLRRLRR"}};
    for (const auto& [team, sheet] : sheets) {
        for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
            // The handedness byte is 1 for a right-hander and 0 for a left-hander.
            EXPECT_EQ(PlayerPropertiesTemplate[team][slot][kHandednessByte], sheet[slot] == 'R' ? 1 : 0)
                << team << " " << slot;
        }
    }
    EXPECT_EQ(PlayerPropertiesTemplate[3][1][kRatingByte], 20);
    EXPECT_EQ(PlayerPropertiesTemplate[3][4][kRatingByte], 25);
    EXPECT_EQ(PlayerPropertiesTemplate[8][10][kRatingByte], 10);
    // Writes to the working copy, not to the template. That is why ResetPlayerProperties can bring
    // the old value back.
    PlayerProperties()[0][0][kHandednessByte] = 0;
    EXPECT_TRUE(IsLeftHanded(0, 0));
    ResetPlayerProperties();
    EXPECT_FALSE(IsLeftHanded(0, 0));
    EXPECT_TRUE(IsLeftHanded(0, 1));
    EXPECT_FALSE(IsLeftHanded(14, 0));
    // Slot -1 names no batsman and answers false, the same as a right-hander.
    EXPECT_FALSE(IsLeftHanded(0, -1));
}

TEST(PlayerTables, EverySideHasTenBowlersWithoutItsWicketKeeper) {
    for (std::size_t team = 0; team < kTableTeams; ++team) {
        std::size_t keepers = 0;
        for (const char* name : RosterNameTable[team]) {
            // Building a std::string from a null pointer is undefined, so a gap in the table has
            // to stop the test first.
            ASSERT_NE(name, nullptr);
            // A roster name carries "(W)" when the player keeps wicket.
            keepers += std::string(name).find("(W)") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(keepers, 1U) << team;
        for (const char* name : BowlerNameTable[team]) {
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(std::string(name).find("(W)"), std::string::npos) << team;
        }
    }
    EXPECT_STREQ(TeamNameTable[7], "NETHERLAND");
    EXPECT_STREQ(VenueNameTable[5], "CHITTAGONG");
}

}  // namespace
