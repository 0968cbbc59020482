// Batting milestones and the user's career counts of them.

#include "game/scoring/Milestones.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

// Exercises CheckBatsmanMilestone, which hands out one unclaimed milestone per call, the lowest
// outstanding across both batsmen first, and returns empty when none is left. Its second argument
// decides whether the user's career counts go up.
TEST_F(ScoringTest, FiftyIsCelebratedOnceWhenPassedInOneHit) {
    StartMatch(20);
    Batsman(0).runs = 48;
    EXPECT_FALSE(CheckBatsmanMilestone(stats, true).has_value());
    // The six takes 48 to 54, skipping 50 itself; the milestone still reports 50, not the score.
    Bowl(Runs(6));
    data.striker = 0;
    const auto m = CheckBatsmanMilestone(stats, true);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->batsman, 0);
    EXPECT_EQ(m->runs, 50U);
    EXPECT_FALSE(CheckBatsmanMilestone(stats, true).has_value());
    EXPECT_EQ(data.userStatistics.fiftys, 1);
}

TEST_F(ScoringTest, HundredWithoutItsFiftyGetsTheFiftyFirst) {
    StartMatch(20);
    // At 104 both fifty and hundred are outstanding, so it takes two calls to reach the hundred.
    Batsman(1).runs = 104;
    const auto first = CheckBatsmanMilestone(stats, true);
    const auto second = CheckBatsmanMilestone(stats, true);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(first->batsman, 1);
    EXPECT_EQ(first->runs, 50U);
    EXPECT_EQ(second->runs, 100U);
    EXPECT_FALSE(CheckBatsmanMilestone(stats, true).has_value());
    EXPECT_EQ(data.userStatistics.hundreds, 1);
}

TEST_F(ScoringTest, MilestonesComeInTheirOrderAndCountOnlyForTheUsersBatsmen) {
    StartMatch(20);
    Batsman(0).runs = 305;
    Batsman(1).runs = 60;
    std::vector<std::pair<std::int32_t, std::uint32_t>> seen;
    // Ends only because each call uses up the milestone it returns.
    while (const auto m = CheckBatsmanMilestone(stats, false)) {
        seen.emplace_back(m->batsman, m->runs);
    }
    // Both fifties come before batsman 0's hundred, though his 305 has already passed every mark.
    const std::vector<std::pair<std::int32_t, std::uint32_t>> expected{{0, 50},  {1, 50},  {0, 100}, {0, 150},
                                                                       {0, 200}, {0, 250}, {0, 300}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(data.userStatistics.fiftys, 0);
    EXPECT_EQ(data.userStatistics.threeHundreds, 0);
    EXPECT_EQ(Batsman(0).milestoneFlags[8], 1);
    EXPECT_EQ(Batsman(0).milestoneFlags[0], 0);
}

}  // namespace
