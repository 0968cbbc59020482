// The cup's rules that the menus run: the user's fixtures, the group view's order and the knock-out
// draws, against the competition's tables as the rules state them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/competitions/CupRules.h"

namespace {

TEST(CupRules, TheUserPlaysTheGroupsFixturesInOrderAndFirst) {
    const struct {
        std::int32_t user, played;
        std::uint8_t opponent;
    } cases[] = {
        {0, 0, 13}, {0, 1, 8},  {0, 2, 11}, {0, 5, 9},  // 11-0 is played with Australia first.
        {4, 0, 1},  {4, 5, 12}, {7, 0, 3},  {13, 5, 6},
    };
    for (const auto& c : cases) {
        const std::optional<cup::Fixture> game = cup::NextGroupGame(c.user, c.played);
        ASSERT_TRUE(game.has_value()) << c.user << " " << c.played;
        EXPECT_EQ(game->a, c.user);
        EXPECT_EQ(game->b, c.opponent) << c.user << " " << c.played;
    }
    EXPECT_FALSE(cup::NextGroupGame(0, 6)) << "the group is over";
    EXPECT_FALSE(cup::NextGroupGame(0, -1));
    EXPECT_FALSE(cup::NextGroupGame(14, 0));
    EXPECT_FALSE(cup::NextGroupGame(-1, 0));
}

TEST(CupRules, EveryTeamMeetsEachOtherMemberOfItsGroupOnce) {
    for (std::int32_t team = 0; team < kTeamCount; ++team) {
        std::set<std::int32_t> opponents;
        for (std::int32_t played = 0; played < cup::kGroupGames; ++played) {
            const std::optional<cup::Fixture> game = cup::NextGroupGame(team, played);
            ASSERT_TRUE(game.has_value());
            EXPECT_EQ(cup::GroupOf(game->b), cup::GroupOf(team)) << team;
            opponents.insert(game->b);
        }
        EXPECT_EQ(opponents.size(), 6U) << team;
        const auto& members = cup::kGroupMembers[static_cast<std::size_t>(cup::GroupOf(team))];
        EXPECT_NE(std::find(members.begin(), members.end(), team), members.end());
    }
}

TEST(CupRules, TheGroupViewRanksByPointsThenNetRunsAndKeepsTies) {
    CupTable table = FreshCupTable();
    table[8].points = 2;
    table[13].points = 2;
    table[13].nrrSum = 50;
    table[0].points = 2;
    table[0].nrrSum = 50;  // Level with 13 on both: stays ahead of it, as it stood.
    table[4].points = 10;  // India, of the other group, has won five: it still ranks below them all.
    table[10].points = 1;
    cup::LowerOtherGroup(table, cup::GroupOf(kTeamAustralia));
    cup::SortTable(table);
    const std::array<std::int32_t, kTeamCount> expected{0, 13, 8, 2, 6, 9, 11, 1, 3, 4, 5, 7, 10, 12};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(table[r].teamId, expected[r]) << r;
    }
    for (std::size_t r = 7; r < expected.size(); ++r) {
        EXPECT_EQ(table[r].points, -1) << "the other group below the user's";
    }
    EXPECT_TRUE(cup::Qualified(table, 2));
    EXPECT_FALSE(cup::Qualified(table, 6));
}

TEST(CupRules, TheQuarterFinalDrawTurnsTheOrderAndPutsTheUserFirst) {
    CupTable table = FreshCupTable();
    for (const auto& [row, team] : {std::pair{0, 9}, std::pair{1, 0}, std::pair{2, 8}, std::pair{3, 11}}) {
        table[static_cast<std::size_t>(row)].teamId = team;
    }
    // Order 1, 2, 3, 4 turned by 3 is 4, 1, 2, 3: West Indies, India, South Africa, England.
    cup::QuarterFinalDraws draws{6, 3, 2};
    EXPECT_EQ(cup::QuarterFinalPairs(table, 0, 9, draws),
              (std::array<std::uint8_t, 8>{9, 12, 0, 4, 8, 10, 11, 3}));
    // The user second: its pair moves to the front, the others keep their partners.
    EXPECT_EQ(cup::QuarterFinalPairs(table, 0, 0, draws),
              (std::array<std::uint8_t, 8>{0, 4, 9, 12, 8, 10, 11, 3}));
    // Read backwards (4, 3, 2, 1) without a turn, for England third in group 1: Sri Lanka, New
    // Zealand, Pakistan, Australia.
    CupTable other = FreshCupTable();
    for (const auto& [row, team] : {std::pair{0, 4}, std::pair{1, 10}, std::pair{2, 3}, std::pair{3, 12}}) {
        other[static_cast<std::size_t>(row)].teamId = team;
    }
    EXPECT_EQ(cup::QuarterFinalPairs(other, 1, 3, cup::QuarterFinalDraws{0, 0, 1}),
              (std::array<std::uint8_t, 8>{3, 9, 10, 8, 4, 11, 12, 0}));
}

TEST(CupRules, TheKnockOutDrawsTakeTheDrawnWinners) {
    const std::array<std::uint8_t, 8> quarterFinals{0, 4, 9, 12, 8, 10, 11, 3};
    EXPECT_EQ(cup::SemiFinalPairs(quarterFinals, 0, 2, 4, 6), (std::array<std::uint8_t, 4>{0, 9, 10, 11}));
    EXPECT_EQ(cup::SemiFinalPairs(quarterFinals, 0, 1, 3, 5), (std::array<std::uint8_t, 4>{0, 12, 8, 3}));
    const std::array<std::uint8_t, 4> semiFinals{0, 9, 10, 11};
    EXPECT_EQ(cup::FinalPair(semiFinals, 0, 8), (std::array<std::uint8_t, 2>{0, 10}));
    EXPECT_EQ(cup::FinalPair(semiFinals, 0, 7), (std::array<std::uint8_t, 2>{0, 11}));
}

}  // namespace
