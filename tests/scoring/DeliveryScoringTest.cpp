// Scoring deliveries: hand-worked sequences in, scorecard out, with the totals cross-checked.

#include <vector>

#include "game/scoring/InningsOverScreens.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// What the scorecard shows after a delivery.
struct AfterBall {
    const char* what;
    // Copied to data.currentBowler before the ball, so the change of bowler at the over's end is
    // made by the rows themselves.
    std::int8_t bowler;
    Ball ball;
    std::int32_t score;
    std::int32_t wickets;
    std::int32_t overs;
    // Legal balls of the current over, back to 0 when the sixth completes it.
    std::int32_t ballsInOver;
    // The slot on strike for the next ball, after runs, wicket and the over's end have all had
    // their effect.
    std::int8_t striker;
    std::int8_t nonStriker;
    // Running total for the innings, like the score; wides and no-balls add to it.
    std::uint32_t extras;
};

TEST_F(ScoringTest, RunsOffANoBallThatWasAlsoWideAreExtras) {
    StartMatch(10);
    // The fields are runs, dismissal, no-ball, wide and, where given, the slot of the batsman out.
    Bowl(Ball{2, OutType::kNone, true, true});
    EXPECT_EQ(stats.teamScore, 3) << "the no-ball's run and the two taken";
    EXPECT_EQ(Innings().extras, 3U);
    // The wide decides who is credited: the two runs stay off the batsman's score, although runs
    // off a plain no-ball go to him.
    EXPECT_EQ(Batsman(0).runs, 0U) << "a wide ball credits no batsman";
    EXPECT_EQ(stats.ballsBowled, 0) << "no legal ball";
    ExpectBalanced(Innings());
}

TEST_F(ScoringTest, ABatsmanOutOffAWideOrANoBallLeavesItsExtraAndNoLegalBall) {
    struct Case {
        const char* what;
        Ball ball;
        std::uint32_t extras;
    };
    const std::vector<Case> cases{
        {"run out going for a second run off a wide", Ball{1, OutType::kRunOut, false, true}, 2},
        {"run out without a run off a wide", Ball{0, OutType::kRunOut, false, true}, 1},
        {"run out going for a second run off a no-ball", Ball{1, OutType::kRunOut, true, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(10);
        Bowl(c.ball);
        // Two in the cases with a run, the extra plus the run, and one where no run was taken. A
        // total of 3 would mean the run was added both as a run and with the wicket.
        EXPECT_EQ(stats.teamScore, 2 - (c.ball.runs == 0 ? 1 : 0)) << "the extra and the run, once";
        EXPECT_EQ(Innings().extras, c.extras);
        EXPECT_EQ(stats.ballsBowled, 0) << "no legal ball";
        EXPECT_EQ(Innings().wicketsDown, 1U);
        // The bowler is charged with one extra for the delivery, even where the innings records 2
        // because a run was taken off the wide.
        EXPECT_EQ(Bowler(0).extras, 1U);
        EXPECT_EQ(Bowler(0).wickets, 0U) << "a run out is not the bowler's";
        EXPECT_EQ(Batsman(0).runs, c.ball.wide ? 0U : 1U) << "runs off a wide are wides";
        EXPECT_EQ(Batsman(0).howOut, OutType::kRunOut);
        // The wicket's points replace those for the runs and the extra; they are not added
        // together.
        EXPECT_EQ(stats.ballPoints, -500);
        ExpectBalanced(Innings());
    }
}

TEST_F(ScoringTest, TwoOversScoreAsWorkedByHand) {
    StartMatch(10);
    // Worked on paper from the laws: odd runs cross, the over's end crosses, the new batsman takes
    // the dismissed one's end, a run out without a run sends the batsmen back across.
    const std::vector<AfterBall> rows{
        {"dot", 0, Dot, 0, 0, 0, 1, 0, 1, 0},
        {"single", 0, Runs(1), 1, 0, 0, 2, 1, 0, 0},
        {"four", 0, Runs(4), 5, 0, 0, 3, 1, 0, 0},
        {"wide", 0, Wide(), 6, 0, 0, 3, 1, 0, 1},
        {"four off a no-ball", 0, NoBall(4), 11, 0, 0, 3, 1, 0, 2},
        {"two", 0, Runs(2), 13, 0, 0, 4, 1, 0, 2},
        {"three", 0, Runs(3), 16, 0, 0, 5, 0, 1, 2},
        {"single off the last ball", 0, Runs(1), 17, 0, 1, 0, 0, 1, 2},
        {"bowled", 1, Out(OutType::kBowled), 17, 1, 1, 1, 2, 1, 2},
        {"six", 1, Runs(6), 23, 1, 1, 2, 2, 1, 2},
        {"single off a no-ball", 1, NoBall(1), 25, 1, 1, 2, 1, 2, 3},
        {"non-striker run out", 1, Out(OutType::kRunOut, 0, 2), 25, 2, 1, 3, 3, 1, 3},
        {"caught", 1, Out(OutType::kCaught), 25, 3, 1, 4, 4, 1, 3},
        {"dot", 1, Dot, 25, 3, 1, 5, 4, 1, 3},
        {"lbw off the last ball", 1, Out(OutType::kLbw), 25, 4, 2, 0, 1, 5, 3},
    };
    // The rows form one continuous innings, so a wrong value in one row usually carries into those
    // after it; the first failure is the one to look at.
    for (const AfterBall& row : rows) {
        SCOPED_TRACE(row.what);
        data.currentBowler = row.bowler;
        Bowl(row.ball);
        EXPECT_EQ(stats.teamScore, row.score);
        EXPECT_EQ(stats.numWicketDown, row.wickets);
        EXPECT_EQ(stats.oversBowled, row.overs);
        EXPECT_EQ(stats.ballsBowled, row.ballsInOver);
        EXPECT_EQ(data.striker, row.striker);
        EXPECT_EQ(data.nonStriker, row.nonStriker);
        EXPECT_EQ(Innings().extras, row.extras);
    }
    ExpectBalanced(Innings());
    // Cross-check by hand: the batsmen make 2 + 13 + 7 = 22 and the extras are 3.
    EXPECT_EQ(Innings().totalRuns, 25U);
    EXPECT_EQ(Innings().oversPlayed, 2U);
    // Counts deliveries and not legal balls: 12 legal ones, the wide and two no-balls.
    EXPECT_EQ(Innings().totalBallsBowled, 15U);
    EXPECT_EQ(data.totalBallsBowled, 15);
    // Slot 0: 0, 1, 1 then bowled; slot 1: 4, 4 (no-ball), 2, 3 and a ball at the run out; slot 2:
    // 6 and 1 off a no-ball then run out backing up; slots 3 and 4 out first ball.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> runsAndBalls{
        {2, 4}, {13, 5}, {7, 2}, {0, 1}, {0, 2}};
    for (std::size_t slot = 0; slot < runsAndBalls.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Batsman(static_cast<int>(slot)).runs, runsAndBalls[slot].first);
        EXPECT_EQ(Batsman(static_cast<int>(slot)).balls, runsAndBalls[slot].second);
    }
    EXPECT_EQ(Batsman(0).howOut, OutType::kBowled);
    EXPECT_EQ(Batsman(2).howOut, OutType::kRunOut);
    EXPECT_EQ(Batsman(3).howOut, OutType::kCaught);
    EXPECT_EQ(Batsman(4).howOut, OutType::kLbw);
    EXPECT_EQ(Batsman(1).howOut, OutType::kNone);
    // Wides and no-balls are charged to the bowler: 0 + 1 + 4 + 1 + 5 + 2 + 3 + 1 = 17, and with
    // the other bowler's 8 this makes the 25.
    EXPECT_EQ(Bowler(0).runsConceded, 17U);
    EXPECT_EQ(Bowler(0).extras, 2U);
    EXPECT_EQ(Bowler(0).overs, 1U);
    EXPECT_EQ(Bowler(1).runsConceded, 8U);
    EXPECT_EQ(Bowler(1).wickets, 3U) << "the run out is not the bowler's";
    EXPECT_EQ(Bowler(1).overs, 1U);
    // Runs per hundred balls: 13 off 5 gives 260.
    EXPECT_EQ(Batsman(1).strikeRate, 260);
    // Each entry is the team score when that wicket fell; three fell at 25.
    EXPECT_EQ(
        (std::vector<std::int32_t>{Innings().fallOfWickets.begin(), Innings().fallOfWickets.begin() + 4}),
        (std::vector<std::int32_t>{17, 25, 25, 25}));
}

// What one delivery from the start of an innings adds.
struct OneBall {
    const char* what;
    Ball ball;
    std::int32_t total;
    std::uint32_t batsmanRuns;
    // A no-ball counts as a ball faced, a wide does not.
    std::uint32_t batsmanBalls;
    std::uint32_t bowlerRuns;
    // Includes the no-ball's own run but not the wide's, so it can differ from both the total and
    // the batsman's runs.
    std::int32_t partnershipRuns;
    std::uint32_t extras;
    std::int32_t legalBalls;
    // A no-ball raises the points for runs: a single gives 200 instead of 100, a four 1500 instead
    // of 600. With no run it costs the same 200 as a dot.
    std::int32_t points;
};

TEST_F(ScoringTest, EachKindOfDeliveryCreditsItsRunsBallsExtrasAndPoints) {
    const std::vector<OneBall> rows{
        {"dot", Dot, 0, 0, 1, 0, 0, 0, 1, -200},
        {"one", Runs(1), 1, 1, 1, 1, 1, 0, 1, 100},
        {"two", Runs(2), 2, 2, 1, 2, 2, 0, 1, 200},
        {"three", Runs(3), 3, 3, 1, 3, 3, 0, 1, 300},
        {"four", Runs(4), 4, 4, 1, 4, 4, 0, 1, 600},
        {"six", Runs(6), 6, 6, 1, 6, 6, 0, 1, 1000},
        {"no-ball", NoBall(0), 1, 0, 1, 1, 1, 1, 0, -200},
        {"one off a no-ball", NoBall(1), 2, 1, 1, 2, 2, 1, 0, 200},
        {"three off a no-ball", NoBall(3), 4, 3, 1, 4, 4, 1, 0, 600},
        {"four off a no-ball", NoBall(4), 5, 4, 1, 5, 5, 1, 0, 1500},
        {"six off a no-ball", NoBall(6), 7, 6, 1, 7, 7, 1, 0, 2000},
        {"wide", Wide(), 1, 0, 0, 1, 0, 1, 0, 100},
        {"bowled", Out(OutType::kBowled), 0, 0, 1, 0, 0, 0, 1, -500},
        {"caught", Out(OutType::kCaught), 0, 0, 1, 0, 0, 0, 1, -500},
        {"lbw", Out(OutType::kLbw), 0, 0, 1, 0, 0, 0, 1, -500},
        {"run out", Out(OutType::kRunOut), 0, 0, 1, 0, 0, 0, 1, -500},
    };
    for (const OneBall& row : rows) {
        SCOPED_TRACE(row.what);
        // Restarts before each row, so the values are those of a single ball and not running
        // totals.
        StartMatch(10);
        Bowl(row.ball);
        EXPECT_EQ(stats.teamScore, row.total);
        EXPECT_EQ(static_cast<std::int32_t>(Innings().totalRuns), row.total);
        EXPECT_EQ(Batsman(0).runs, row.batsmanRuns);
        EXPECT_EQ(Batsman(0).balls, row.batsmanBalls);
        EXPECT_EQ(Bowler(0).runsConceded, row.bowlerRuns);
        EXPECT_EQ(Innings().partnershipStats[0].runs, row.partnershipRuns);
        EXPECT_EQ(Innings().extras, row.extras);
        EXPECT_EQ(Bowler(0).extras, row.extras);
        EXPECT_EQ(stats.ballsBowled, row.legalBalls);
        EXPECT_EQ(stats.ballPoints, row.points);
        ExpectBalanced(Innings());
    }
}

TEST_F(ScoringTest, RunBucketsCountARunOffANoBallOneHigher) {
    StartMatch(10);
    Bowl({NoBall(1), NoBall(2), NoBall(3), NoBall(4), NoBall(6)});
    // The run off the first no-ball is filed as a two because the extra is added in. Both batsmen
    // are summed since odd runs change who faces.
    EXPECT_EQ(Batsman(0).twos + Batsman(1).twos, 1U);
    EXPECT_EQ(Batsman(0).threes + Batsman(1).threes, 1U);
    // This is the three off a no-ball, filed one higher; the real four has its own counter and
    // must not appear here as well.
    EXPECT_EQ(Batsman(0).fours + Batsman(1).fours, 1U);
    EXPECT_EQ(Batsman(0).noBallFours + Batsman(1).noBallFours, 1U);
    EXPECT_EQ(Batsman(0).noBallSixes + Batsman(1).noBallSixes, 1U);
    // No run falls back into the singles, and a six off a no-ball stays out of the ordinary sixes.
    EXPECT_EQ(Batsman(0).singles + Batsman(1).singles + Batsman(0).sixes + Batsman(1).sixes, 0U);
}

TEST_F(ScoringTest, PowerPlayTotalNetsAWicketBallAtMinusFiveHundred) {
    StartMatch(10);
    // 100 + 200 + 300 + 600 + 1000 + 1500 + 2000 - 200 (dot) - 500 (wicket on a dot) by hand.
    Bowl({Runs(1), Runs(2), Runs(3), Runs(4), Runs(6), NoBall(4), NoBall(6), Dot, Out(OutType::kBowled)});
    // The gains add up to 5700 and the losses to 700. The total is worked out from the innings'
    // records, not by summing ballPoints.
    EXPECT_EQ(PowerPlayTotal(Innings()), 5000);
}

TEST_F(ScoringTest, PowerPlayRunOutsOffScoringBallsNeverEarnPointsForMissingDots) {
    struct Case {
        const char* what;
        std::vector<Ball> balls;
        // In the third case the dot's -200 is absent: the expected sum is the two's 200 less 500
        // for the wicket, -300 in all.
        std::int32_t total;  // By hand from the points table.
    };
    const std::vector<Case> cases{
        {"a run out off a single: 100 - 500", {Out(OutType::kRunOut, 1, 1)}, -400},
        {"then the striker run out off a two",
         {Out(OutType::kRunOut, 1, 1), Out(OutType::kRunOut, 2)},
         100 + 200 - 1000},
        {"a dot and a run out off a two net as the rule has it",
         {Dot, Out(OutType::kRunOut, 2, 1)},
         200 - 500},
        {"a run out of the non-striker off a dot ball", {Out(OutType::kRunOut, 0, 1)}, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(10);
        for (const Ball& ball : c.balls) {
            Bowl(ball);
        }
        EXPECT_EQ(PowerPlayTotal(Innings()), c.total);
        // Dots cost 200 each, so a count below zero would turn into points gained.
        EXPECT_GE(TallyPoints(Innings()).zeros, 0);
    }
}

TEST_F(ScoringTest, OddRunsAndTheOversEndChangeEnds) {
    struct Case {
        const char* what;
        int legalBallsBefore;
        Ball ball;
        // The other opener must be at the far end, so one slot number describes both.
        std::int8_t striker;
    };
    // Off the sixth ball a single crosses the batsmen and the over's end crosses them back,
    // leaving slot 0 on strike. The wide after five legal balls does not complete the over, so
    // nobody changes ends.
    const std::vector<Case> cases{
        {"single off the fifth ball", 4, Runs(1), 1},
        {"single off the sixth ball", 5, Runs(1), 0},
        {"dot off the sixth ball", 5, Dot, 1},
        {"two off the sixth ball", 5, Runs(2), 1},
        {"three", 0, Runs(3), 1},
        {"four", 0, Runs(4), 0},
        {"single off a no-ball", 0, NoBall(1), 1},
        {"no-ball four", 0, NoBall(4), 0},
        {"wide", 5, Wide(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(10);
        for (int i = 0; i < c.legalBallsBefore; ++i) {
            Bowl(Dot);
        }
        Bowl(c.ball);
        EXPECT_EQ(data.striker, c.striker);
        EXPECT_EQ(data.nonStriker, 1 - c.striker);
    }
}

TEST_F(ScoringTest, WicketOnTheLastBallBringsTheNewBatsmanInBeforeTheEndsChange) {
    StartMatch(10);
    for (int i = 0; i < 5; ++i) {
        Bowl(Dot);
    }
    Bowl(Out(OutType::kCaught));
    // Slot 2 first takes the striker's place, then the ends change, which leaves slot 1 facing. In
    // the reverse order the new batsman would face the next over.
    EXPECT_EQ(stats.newBatsmanId, 2);
    EXPECT_EQ(data.striker, 1);
    EXPECT_EQ(data.nonStriker, 2);
    EXPECT_EQ(stats.overComplete, 1);
    EXPECT_EQ(stats.oversBowled, 1);
    EXPECT_EQ(stats.strikeChanged, 1);
    // The new partnership is between the batsmen now in.
    EXPECT_EQ(stats.partnershipCount, 1);
    // Partnership 0 belonged to the openers; the next one lists the striker first, as the ends
    // stand after the change.
    EXPECT_EQ(Innings().partnershipStats[1].batsman1, 1);
    EXPECT_EQ(Innings().partnershipStats[1].batsman2, 2);
}

TEST_F(ScoringTest, TenthWicketEndsTheInningsWithoutANewBatsman) {
    StartMatch(50);
    for (int wicket = 0; wicket < 9; ++wicket) {
        // The single puts the other batsman on strike and he is then bowled, so each pass adds one
        // run and one wicket. Nine passes bring in slots 2 to 10.
        Bowl({Runs(1), Out(OutType::kBowled)});
    }
    // Kept to show that the tenth wicket leaves the id alone instead of moving on to a slot 11.
    const std::int8_t lastIn = stats.newBatsmanId;
    EXPECT_EQ(lastIn, 10);
    EXPECT_EQ(stats.allOut, 0);
    Bowl(Out(OutType::kBowled));
    EXPECT_EQ(stats.allOut, 1);
    EXPECT_EQ(stats.newBatsmanId, lastIn);
    // The innings records all ten, while the running count below does not pass nine; code that
    // needs the true figure must read this one.
    EXPECT_EQ(Innings().wicketsDown, 10U);
    EXPECT_EQ(stats.numWicketDown, 9) << "the running count stops at nine";
    EXPECT_EQ(Innings().fallOfWickets[0], 1);
    // The tenth batsman goes without adding a run, so his wicket falls at 9, the same score as the
    // ninth.
    EXPECT_EQ(Innings().fallOfWickets[9], 9);
    ExpectBalanced(Innings());
}

TEST_F(ScoringTest, MaidensAreSpoiltOnlyByRunsOffTheBat) {
    struct Case {
        const char* what;
        std::vector<Ball> over;
        std::uint32_t maidens;
    };
    // Wides add to the score without spoiling the maiden. The run off the last ball must be
    // counted before the over is judged, or that over would pass as a maiden.
    const std::vector<Case> cases{
        {"six dots", {Dot, Dot, Dot, Dot, Dot, Dot}, 1},
        {"six dots and two wides", {Dot, Wide(), Dot, Dot, Wide(), Dot, Dot, Dot}, 1},
        {"a wicket among the dots", {Dot, Dot, Out(OutType::kBowled), Dot, Dot, Dot}, 1},
        {"a single", {Dot, Dot, Dot, Runs(1), Dot, Dot}, 0},
        {"runs off the last ball", {Dot, Dot, Dot, Dot, Dot, Runs(2)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMatch(10);
        for (const Ball& b : c.over) {
            Bowl(b);
        }
        EXPECT_EQ(Bowler(0).overs, 1U);
        EXPECT_EQ(Bowler(0).maidens, c.maidens);
    }
    // The next over starts with its runs cleared.
    StartMatch(10);
    Bowl({Runs(1), Dot, Dot, Dot, Dot, Dot});
    MaidenOver();
    EXPECT_EQ(Bowler(0).maidens, 1U);
}

TEST_F(ScoringTest, RecentBallsRecordHoldsAtItsLastPosition) {
    StartMatch(10);
    // No-balls never complete an over, so nothing but the limit stops the position; 25 of them
    // must not write beyond the record.
    for (int i = 0; i < 25; ++i) {
        Bowl(NoBall(0));
    }
    EXPECT_EQ(stats.achievementDataCounter, kRecentBalls - 1);
    // While the user's side bowls, extras leave the position where it is.
    StartMatch(10);
    stats.isUserBowling = 1;
    // Three deliveries but one step: the dot moves the position, the wide and the no-ball do not.
    Bowl({Dot, Wide(), NoBall(0)});
    EXPECT_EQ(stats.achievementDataCounter, 1);
}

TEST_F(ScoringTest, RecentBallsRecordTheirCodes) {
    StartMatch(10);
    Bowl({Runs(2), NoBall(4), Runs(6)});
    EXPECT_EQ(stats.achievementBall[0], 2);
    // The code holds the runs off the bat, without the no-ball's own run.
    EXPECT_EQ(stats.achievementBall[1], 4);
    EXPECT_EQ(stats.achievementBall[2], 6);
    StartMatch(10);
    stats.isUserBowling = 1;
    Bowl({Out(OutType::kBowled), Out(OutType::kRunOut)});
    // A run out has its own code, which is how it can be told apart from the bowler's wickets.
    EXPECT_EQ(stats.achievementBall[0], kRecentWicket);
    EXPECT_EQ(stats.achievementBall[1], kRecentRunOut);
}

TEST_F(ScoringTest, RunOutOffANoBallIsCreditedOnceAndIsNoLegalBall) {
    StartMatch(10);
    // The last field names slot 1, so the non-striker is out while the run still goes to slot 0.
    Bowl(Ball{1, OutType::kRunOut, true, false, 1});
    EXPECT_EQ(stats.teamScore, 2);
    EXPECT_EQ(Batsman(0).runs, 1U);
    EXPECT_EQ(Batsman(0).balls, 1U);
    EXPECT_EQ(stats.ballsBowled, 0);
    EXPECT_EQ(Innings().wicketsDown, 1U);
    EXPECT_EQ(Batsman(1).howOut, OutType::kRunOut);
    EXPECT_EQ(Bowler(0).wickets, 0U);
    EXPECT_EQ(stats.ballPoints, -500);
    // The no-ball and the run are both in the score before the wicket is noted, so it falls at 2
    // and not at 0.
    EXPECT_EQ(Innings().fallOfWickets[0], 2);
    ExpectBalanced(Innings());
}

TEST_F(ScoringTest, DismissalsOffANoBallOtherThanRunOutAreNotRecorded) {
    StartMatch(10);
    Bowl(Ball{0, OutType::kBowled, true, false, -1});
    EXPECT_EQ(Innings().wicketsDown, 0U);
    EXPECT_EQ(Batsman(0).howOut, OutType::kNone);
    // The no-ball still counts its run although the dismissal is dropped.
    EXPECT_EQ(stats.teamScore, 1);
}

TEST_F(ScoringTest, CareerCountsOnlyWhileTheUserBats) {
    StartMatch(10);
    Bowl({Runs(4), Runs(6), Runs(2)});
    EXPECT_EQ(data.userStatistics.runs, 12);
    EXPECT_EQ(data.userStatistics.fours, 1);
    EXPECT_EQ(data.userStatistics.sixes, 1);
    // From here the runs are scored by the opposing side, so the 4 and the 6 must leave the user's
    // career figures at 12.
    stats.isUserBowling = 1;
    Bowl({Runs(4), Runs(6)});
    EXPECT_EQ(data.userStatistics.runs, 12);
    EXPECT_EQ(data.userStatistics.fours, 1);
}

TEST_F(ScoringTest, StrangeIdsCreditNobodyAndNothingBreaks) {
    StartMatch(10);
    // Neither id names a real slot, and the dismissal below names slot 200. Such ids must be
    // ignored, not used as indexes.
    data.currentBowler = -1;
    data.striker = 42;
    Bowl({Runs(4), Out(OutType::kBowled, 0, 200), NoBall(1)});
    // The four, then the no-ball with its single: 4 + 2. The team score does not depend on finding
    // a batsman or a bowler.
    EXPECT_EQ(stats.teamScore, 6);
    for (const BowlerStats& b : Innings().bowlerStats) {
        EXPECT_EQ(b.runsConceded, 0U);
    }
    // With no innings to write to, the match totals must still move: 6 + 1 + 1 = 8.
    stats.currentInnings = nullptr;
    Bowl({Runs(1), Wide()});
    EXPECT_EQ(stats.teamScore, 8);
}

}  // namespace
