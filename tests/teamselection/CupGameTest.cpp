// A finished cup match scored into the cup: the user's game, the games the cup plays out beside it,
// and the simulated winners' odds, against the competition's rules.

#include <gtest/gtest.h>

#include <numeric>

#include "game/competitions/CupGameResult.h"
#include "game/competitions/CupRules.h"
#include "game/shell/CommonModuleData.h"

namespace {

constexpr std::int32_t kWon = 2;
constexpr std::int32_t kLost = 3;
constexpr std::int32_t kTie = 4;

TEST(CupGame, TheStrongerSideWinsMoreOftenAsTheGapGrows) {
    const struct {
        std::int32_t team1, team2;  // Strength ranks in the comments.
        std::uint64_t winningDraw, losingDraw;
    } cases[] = {
        {0, 10, 2, 1},  // 2 v 3: even draws.
        {3, 11, 4, 3},  // 5 v 4, the weaker first: even draws all the same.
        {0, 9, 1, 3},   // 2 v 6: the stronger loses only on multiples of 3.
        {9, 0, 5, 4},   // The weaker wins on 2 modulo 3.
        {4, 8, 3, 2},   // 1 v 7: the stronger loses on 2 modulo 4.
        {8, 4, 5, 3},   // The weaker wins on 1 modulo 4.
        {4, 13, 3, 4},  // 1 v 10: the stronger loses on 4 modulo 5.
        {13, 4, 9, 3},  // The weaker wins on 4 modulo 5.
        {4, 2, 4, 3},   // 1 v 14: the stronger loses on 3 modulo 5.
        {2, 4, 8, 4},   // The weaker wins on 3 modulo 5.
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(cup::Team1Wins(c.team1, c.team2, c.winningDraw)) << c.team1 << " v " << c.team2;
        EXPECT_FALSE(cup::Team1Wins(c.team1, c.team2, c.losingDraw)) << c.team1 << " v " << c.team2;
    }
    EXPECT_FALSE(cup::Team1Wins(14, 0, 0));
}

/// A timer that moves on by 7 ms at every read.
cup::Draw Ticking() {
    return [ms = std::uint64_t{1000}]() mutable { return ms += 7; };
}

TEST(CupGame, TheGroupStagePlaysEveryFixtureOnceAlongsideTheUsersSixGames) {
    CCommonModuleData data;
    data.cupGroupStage = 1;
    data.userTeam = 11;  // Sri Lanka.
    const cup::Draw draw = Ticking();
    for (std::int32_t game = 0; game < cup::kGroupGames; ++game) {
        const std::optional<cup::Fixture> fixture = cup::NextGroupGame(data.userTeam, data.cupMatchCount);
        ASSERT_TRUE(fixture.has_value());
        data.groupMatchTeams = {fixture->a, fixture->b};
        cup::ScoreCupGame(data, {game == 2 ? kTie : kWon, 650, 600}, draw);
        EXPECT_EQ(data.cupMatchCount, game + 1);
    }
    std::int32_t games = 0;
    for (const TeamStandingData& row : data.cupStandings) {
        EXPECT_EQ(row.played, cup::kGroupGames) << "team " << row.teamId;
        games += row.won;
    }
    EXPECT_EQ(games, cup::kFixtureCount - 1) << "one game was tied";
    const TeamStandingData& user = data.cupStandings[11];
    EXPECT_EQ(user.won, 5);
    EXPECT_EQ(user.lost, 0);
    EXPECT_EQ(user.points, 11);
    EXPECT_EQ(user.nrrSum, 5 * 50) << "the run rates' difference, and nothing for the tie";
    const std::int32_t sum =
        std::accumulate(data.cupStandings.begin(), data.cupStandings.end(), 0,
                        [](std::int32_t s, const TeamStandingData& r) { return s + r.nrrSum; });
    EXPECT_EQ(sum, 0) << "every net run won is lost by the other side";
    EXPECT_EQ(data.cupStandingsSorted[5].played, data.cupStandings[5].played) << "the display table follows";
}

TEST(CupGame, AKnockOutTieIsLostAndTheRoundIsPlayedOut) {
    CCommonModuleData data;
    data.cupQuarterFinal = 1;
    data.cupMatchCount = 6;
    data.quarterFinalTeams = {3, 0, 4, 9, 10, 8, 12, 11};
    cup::ScoreCupGame(data, {kTie, 900, 900}, Ticking());
    EXPECT_EQ(data.cupMatchCount, 7);
    EXPECT_EQ(data.cupStandings[3].lost, 1);
    EXPECT_EQ(data.cupStandings[0].won, 1);
    const std::int32_t margin = data.cupStandings[0].nrrSum;
    EXPECT_GE(margin, 500);
    EXPECT_LE(margin, 1900);
    EXPECT_EQ(margin % 100, 0);
    for (std::size_t pair = 2; pair < 8; pair += 2) {
        const TeamStandingData& a = data.cupStandings[data.quarterFinalTeams[pair]];
        const TeamStandingData& b = data.cupStandings[data.quarterFinalTeams[pair + 1]];
        EXPECT_EQ(a.won + b.won, 1) << "pair " << pair;
        EXPECT_EQ(a.played + b.played, 2);
    }

    data.cupQuarterFinal = 0;
    data.cupFinal = 1;
    data.cupMatchCount = 8;
    data.finalTeams = {3, 4};
    const std::int32_t indiaWon = data.cupStandings[4].won;
    cup::ScoreCupGame(data, {kLost, 0, 0}, Ticking());
    EXPECT_EQ(data.cupStandings[4].won, indiaWon + 1);
    EXPECT_EQ(data.cupMatchCount, 9);

    data.cupFinal = 0;
    cup::ScoreCupGame(data, {kWon, 0, 0}, Ticking());
    EXPECT_EQ(data.cupMatchCount, 9) << "outside a stage nothing is played";
}

}  // namespace
