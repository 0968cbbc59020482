// When innings and matches end and with what result: limited overs and Tests.

#include <vector>

#include "game/scoring/MatchRules.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Runs the win-or-lose and innings-over rules against a scorecard filled either by balls bowled
// through the fixture or by writing the fields directly. Where both rules are run, CheckForWinLose
// goes first, because CheckForInningsOver moves currentInnings on once it closes an innings. The
// limited-overs cases build their own context for each check, while the Test cases share one that
// StartTest fills and EndInnings passes to both rules.
TEST_F(ScoringTest, OneOverMatchPlaysThroughToTheChaseWonOnItsLastBall) {
    StartMatch(1);
    const RuleContext bats{};
    // Five balls make 4 + 4 + 2 = 10 and leave the only over one ball short, so neither rule may
    // act yet.
    Bowl({Runs(4), Runs(4), Runs(2), Dot, Dot});
    EXPECT_FALSE(CheckForWinLose(stats, bats).decided);
    EXPECT_FALSE(CheckForInningsOver(stats, bats).decided);
    Bowl(Dot);
    EXPECT_FALSE(CheckForWinLose(stats, bats).decided) << "no chase in the first innings";
    const RuleDecision change = CheckForInningsOver(stats, bats);
    EXPECT_TRUE(change.decided);
    EXPECT_EQ(change.state, STATE_INNINGS_OVER);
    EXPECT_TRUE(change.resetAchievements);
    EXPECT_TRUE(change.exchangePassAndPlay);
    // The target is one more than the first innings made: 10 + 1 = 11.
    EXPECT_EQ(stats.targetScore, 11);
    EXPECT_EQ(stats.currentInnings, stats.innings2.get());
    EXPECT_EQ(stats.currentInning, 2);
    EXPECT_EQ(stats.innings1->totalRuns, 10U);

    Bowl({Runs(1), Runs(1), Runs(1), Runs(1), Runs(1)});
    EXPECT_FALSE(CheckForWinLose(stats, bats).decided);
    EXPECT_FALSE(CheckForInningsOver(stats, bats).decided);
    // Five singles and this six make 11, which reaches the target on the sixth ball, so the chase
    // is won rather than run out of overs.
    Bowl(Runs(6));
    const RuleDecision result = CheckForWinLose(stats, bats);
    EXPECT_TRUE(result.decided);
    EXPECT_EQ(result.state, STATE_MATCH_OVER);
    EXPECT_EQ(stats.resultCode, kResultUserWon);
}

// Each row writes the chase's state straight into the scorecard. A target of 151 means the first
// innings made 150, so 150 is level and 149 is one short. Being level or short decides nothing
// until the side is all out or its last over is done.
TEST_F(ScoringTest, ChaseEndingsGiveTheirResults) {
    struct Case {
        const char* what;
        bool userSideBowls;
        std::int32_t score;
        bool allOut;
        bool lastOverDone;
        bool replay;
        std::int32_t result;  // kResultNone: nothing decided.
    };
    // Target 151 in a 20-over chase.
    const std::vector<Case> cases{
        {"user reaches the target", false, 151, false, false, false, kResultUserWon},
        {"user reaches it on the last ball", false, 152, false, true, false, kResultUserWon},
        {"computer reaches the target", true, 151, false, false, false, kResultUserLost},
        {"user level after the last over", false, 150, false, true, false, kResultLevel},
        {"user one short after the last over", false, 149, false, true, false, kResultUserLost},
        {"computer one short after the last over", true, 149, false, true, false, kResultUserWon},
        {"computer level after the last over", true, 150, false, true, false, kResultLevel},
        {"user all out short", false, 120, true, false, false, kResultUserLost},
        {"computer all out short", true, 120, true, false, false, kResultUserWon},
        {"user all out level", false, 150, true, false, false, kResultLevel},
        {"last over seen again in a replay", false, 149, false, true, true, kResultNone},
        {"chase still on", false, 149, false, false, false, kResultNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(20);
        // Marks the first innings as finished; without it the score would not be judged as a
        // chase.
        stats.inningsOver = 1;
        stats.targetScore = 151;
        stats.teamScore = c.score;
        stats.allOut = c.allOut ? 1 : 0;
        stats.overComplete = c.lastOverDone ? 1 : 0;
        // The last over counts as done only with overComplete set and all 20 overs bowled; the
        // other rows stand at 12 overs, mid-chase.
        stats.oversBowled = c.lastOverDone ? 20 : 12;
        RuleContext context;
        context.userSideBowls = c.userSideBowls;
        context.replayActive = c.replay;
        const RuleDecision d = CheckForWinLose(stats, context);
        EXPECT_EQ(d.decided, c.result != kResultNone);
        EXPECT_EQ(d.state, c.result != kResultNone ? STATE_MATCH_OVER : -1);
        // Checked for undecided rows too, so a result code left over from the row before would
        // show up here.
        EXPECT_EQ(stats.resultCode, c.result);
    }
}

// Ten wickets without a run set a target of 0 + 1 = 1. Unlike an innings that runs out its overs,
// this one must leave the achievement banner alone.
TEST_F(ScoringTest, FirstInningsAllOutStartsTheChaseWithoutResettingAchievements) {
    StartMatch(20);
    data.achievementBanner = 1;
    for (int wicket = 0; wicket < 10; ++wicket) {
        Bowl(Out(OutType::kBowled));
    }
    const RuleDecision d = CheckForInningsOver(stats, RuleContext{});
    EXPECT_TRUE(d.decided);
    EXPECT_EQ(d.state, STATE_INNINGS_OVER);
    EXPECT_FALSE(d.resetAchievements);
    EXPECT_EQ(data.achievementBanner, 1);
    EXPECT_EQ(stats.targetScore, 1);
    // The flag has to be cleared with the change of innings, or the new chase would start out
    // already counted as all out.
    EXPECT_EQ(stats.allOut, 0);
    EXPECT_EQ(stats.inningsOver, 1);
}

class TestRules : public ScoringTest {
protected:
    // Must run before EndInnings: it sets which side batted first and marks that side's first
    // innings as started. The context then stays the same through every innings.
    void StartTest(bool userFirst) {
        StartMatch(15, true);
        context.userBattedFirst = userFirst;
        (userFirst ? stats.user1stInningStarts : stats.opp1stInningStarts) = 1;
    }

    /// Ends the innings in progress all out on `runs` and runs the rules as the match does.
    RuleDecision EndInnings(std::uint32_t runs) {
        // Writes to whichever innings is current, so successive calls fill innings one to four as
        // the rules move the pointer on. A decided match returns before the innings rule is asked.
        stats.currentInnings->totalRuns = runs;
        stats.currentInnings->wicketsDown = 10;
        stats.allOut = 1;
        if (RuleDecision d = CheckForWinLose(stats, context); d.decided) {
            return d;
        }
        return CheckForInningsOver(stats, context);
    }

    RuleContext context;
};

// The side batting first makes 100 + 120 = 220 against 300, so it cannot make the other side bat
// again and the match ends with no fourth innings.
TEST_F(TestRules, SideBattingFirstLosesByAnInningsAfterTheThirdInnings) {
    StartTest(true);
    RuleDecision d = EndInnings(100);
    EXPECT_EQ(d.state, STATE_INNINGS_OVER);
    // A change of innings asks for the Test break to be held; the decision that ends the match
    // asks for its release.
    EXPECT_TRUE(d.holdTestBreak);
    EXPECT_EQ(stats.currentInning, 2);
    EXPECT_EQ(stats.user1stInningOver, 1);
    EXPECT_EQ(stats.opp1stInningStarts, 1);
    EXPECT_EQ(EndInnings(300).state, STATE_INNINGS_OVER);
    EXPECT_EQ(stats.currentInning, 3);
    d = EndInnings(120);
    EXPECT_TRUE(d.decided);
    EXPECT_EQ(d.state, STATE_WINNING_SCENE);
    EXPECT_TRUE(d.releaseTestBreak);
    EXPECT_EQ(stats.resultCode, kResultUserLost);
}

TEST_F(TestRules, SideBattingLastWinsOnceItPassesTheAggregate) {
    StartTest(false);
    EXPECT_EQ(EndInnings(200).state, STATE_INNINGS_OVER);
    EXPECT_EQ(EndInnings(150).state, STATE_INNINGS_OVER);
    EXPECT_EQ(EndInnings(100).state, STATE_INNINGS_OVER);
    EXPECT_EQ(stats.currentInnings, stats.innings4.get());
    // The user's side needs 151 in the fourth innings.
    stats.innings4->totalRuns = 150;
    // With 150 the totals are level, 150 + 150 against 200 + 100, and a side still batting has not
    // won until it goes past.
    EXPECT_FALSE(CheckForWinLose(stats, context).decided);
    // The runs were written straight into the innings, so these totals show that the check itself
    // adds up both sides' innings.
    EXPECT_EQ(stats.userMatchTotal, 300);
    EXPECT_EQ(stats.oppMatchTotal, 300);
    stats.innings4->totalRuns = 151;
    const RuleDecision d = CheckForWinLose(stats, context);
    EXPECT_TRUE(d.decided);
    EXPECT_EQ(d.state, STATE_WINNING_SCENE);
    EXPECT_EQ(stats.resultCode, kResultUserWon);
}

// The user's side totals 200 + 150 = 350. A fourth innings of 99 leaves the opponent on 349 and
// beaten by one run, while 100 makes 350 and level.
TEST_F(TestRules, AggregatesDecideOnceAllFourInningsAreOver) {
    struct Case {
        std::uint32_t fourth;
        std::int32_t result;
    };
    // The user's side bats first: 200 and 150; the opponent made 250 and is all out in the fourth.
    for (const Case c : {Case{99, kResultUserWon}, Case{100, kResultLevel}}) {
        SCOPED_TRACE(c.fourth);
        StartTest(true);
        EndInnings(200);
        EndInnings(250);
        EndInnings(150);
        const RuleDecision d = EndInnings(c.fourth);
        EXPECT_EQ(d.state, STATE_WINNING_SCENE);
        EXPECT_EQ(stats.resultCode, c.result);
        EXPECT_EQ(stats.opp2ndInningOver, 1);
    }
}

// The opponent bats first and declares on 8. DeclareInnings closes that innings and starts the
// user's in the same call, without waiting for the innings rule.
TEST_F(TestRules, DeclarationClosesTheInningsOnceAndTheNextOneStarts) {
    StartTest(false);
    Bowl({Runs(4), Runs(4)});
    const RuleDecision d = DeclareInnings(stats, context);
    EXPECT_EQ(d.state, STATE_INNINGS_OVER);
    EXPECT_EQ(stats.innings1->declared, 1);
    EXPECT_EQ(stats.opp1stInningOver, 1);
    EXPECT_EQ(stats.user1stInningStarts, 1);
    EXPECT_EQ(stats.currentInnings, stats.innings2.get());
    // The closed innings keeps its own declared mark, but the scorecard's is cleared; left set, it
    // could close the next innings before a ball is bowled.
    EXPECT_EQ(stats.declared, 0);
    // The next frame's rules find nothing more to close.
    EXPECT_EQ(CheckForInningsOver(stats, context).state, -1);
    EXPECT_EQ(stats.user1stInningOver, 0);
    StartMatch(20);
    EXPECT_EQ(DeclareInnings(stats, context).state, -1) << "no declaring in limited overs";
}

}  // namespace
