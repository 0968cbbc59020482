// Many random innings, each delivery checked against the sums that any scorecard must satisfy.

#include <random>

#include "tests/scoring/ScoringFixture.h"

namespace {

// Draws a delivery the match could hand over: runs off the bat or a boundary, the odd wide and
// no-ball (now and then both at once), and now and then a dismissal (a run out of either batsman,
// possibly after a run and off a no-ball or a wide).
Ball RandomBall(std::mt19937& random, std::int8_t striker, std::int8_t nonStriker) {
    constexpr std::array<int, 7> kRuns{0, 0, 1, 1, 2, 4, 6};
    std::uniform_int_distribution<int> percent(0, 99);
    Ball ball;
    ball.runs = kRuns[static_cast<std::size_t>(random() % kRuns.size())];
    const int kind = percent(random);
    if (kind < 2) {
        ball.noBall = true;
        ball.wide = true;
    } else if (kind < 5) {
        ball.noBall = true;
    } else if (kind < 10) {
        ball = Wide();
    }
    const int out = percent(random);
    if (out < 6) {
        constexpr std::array<OutType, 4> kOuts{OutType::kBowled, OutType::kCaught, OutType::kLbw,
                                               OutType::kRunOut};
        ball.out = kOuts[static_cast<std::size_t>(random() % kOuts.size())];
        // Off a no-ball or a wide the batsman can only be run out.
        if ((ball.noBall || ball.wide) && ball.out != OutType::kRunOut) {
            ball.out = OutType::kNone;
        }
        if (ball.out != OutType::kNone) {
            // A run out may come after a completed run.
            ball.runs = ball.out == OutType::kRunOut ? static_cast<int>(random() % 2) : 0;
            ball.dismissed = ball.out == OutType::kRunOut && random() % 2 == 0 ? nonStriker : striker;
        }
    }
    return ball;
}

TEST_F(ScoringTest, RandomInningsKeepEverySumOfTheScorecard) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        StartMatch(50);
        std::uint32_t legalBalls = 0;
        std::uint32_t deliveries = 0;
        std::uint32_t runOuts = 0;
        while (stats.allOut == 0 && stats.oversBowled < 50) {
            data.currentBowler = static_cast<std::int8_t>(stats.oversBowled % 5);
            const Ball ball = RandomBall(random, data.striker, data.nonStriker);
            Bowl(ball);
            ++deliveries;
            legalBalls += ball.noBall || ball.wide ? 0U : 1U;
            runOuts += ball.out == OutType::kRunOut ? 1U : 0U;

            const InningData& innings = Innings();
            std::uint32_t overs = 0;
            std::uint32_t bowlerWickets = 0;
            for (const BowlerStats& b : innings.bowlerStats) {
                overs += b.overs;
                bowlerWickets += b.wickets;
            }
            ExpectBalanced(innings);
            ASSERT_EQ(static_cast<std::uint32_t>(stats.teamScore), innings.totalRuns);
            // The running count stops at nine; the innings' record counts the tenth.
            ASSERT_EQ(static_cast<std::uint32_t>(stats.numWicketDown), std::min(innings.wicketsDown, 9U));
            ASSERT_EQ(innings.oversPlayed * 6 + innings.ballsThisOver, legalBalls);
            ASSERT_EQ(overs, innings.oversPlayed);
            ASSERT_EQ(bowlerWickets + runOuts, innings.wicketsDown);
            ASSERT_EQ(innings.totalBallsBowled, deliveries);
            if (stats.allOut == 0) {
                ASSERT_NE(data.striker, data.nonStriker);
                ASSERT_EQ(Batsman(data.striker).howOut, OutType::kNone);
                ASSERT_EQ(Batsman(data.nonStriker).howOut, OutType::kNone);
            }
        }
        EXPECT_TRUE(stats.allOut != 0 || Innings().oversPlayed == 50U);
    }
}

}  // namespace
