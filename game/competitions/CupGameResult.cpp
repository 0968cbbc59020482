/*
 * Books a finished cup game into the standings together with the simulated games that go with it.
 * ScoreCupGame picks the stage by its flag, and both stage scorers pass their results through
 * ScoreWin, which updates two rows at once. `cupStandings` is indexed by team id throughout, so it
 * must never be sorted itself; `cupStandingsSorted` is the copy meant for that. The game counter
 * goes up only after scoring, because the group scorer uses its old value to find the fixtures to
 * play.
 */
#include "game/competitions/CupGameResult.h"

#include <cstdlib>

#include "game/competitions/CupTables.h"
#include "game/shell/CommonModuleDataBase.h"

namespace cup {

namespace {

constexpr std::int32_t kResultWon = 2;
constexpr std::int32_t kResultTie = 4;
constexpr std::int32_t kWinPoints = 2;
constexpr std::int32_t kTiePoints = 1;

// Null for an id that is no team, so that callers can drop the game instead of indexing outside
// the table.
TeamStandingData* Row(CupTable& table, std::int32_t team) {
    return IsTeamId(team) ? &table[static_cast<std::size_t>(team)] : nullptr;
}

void ScoreWin(CupTable& table, std::int32_t winner, std::int32_t loser, std::int32_t netRuns) {
    TeamStandingData* w = Row(table, winner);
    TeamStandingData* l = Row(table, loser);
    // Both rows are checked before either changes, so a bad id cannot leave a game counted for one
    // side only.
    if (w == nullptr || l == nullptr) {
        return;
    }
    ++w->played;
    ++l->played;
    ++w->won;
    w->points += kWinPoints;
    ++l->lost;
    // What one side gains the other loses, so a game leaves the table's total of `nrrSum`
    // unchanged.
    w->nrrSum += netRuns;
    l->nrrSum -= netRuns;
}

void ScoreTie(CupTable& table, std::int32_t a, std::int32_t b) {
    TeamStandingData* first = Row(table, a);
    TeamStandingData* second = Row(table, b);
    if (first == nullptr || second == nullptr) {
        return;
    }
    ++first->played;
    ++second->played;
    first->points += kTiePoints;
    second->points += kTiePoints;
}

/// The net-run margin of a simulated or knock-out game: 500 to 1900 in steps of 100.
std::int32_t DrawnMargin(const Draw& draw) {
    constexpr std::uint64_t kSteps = 15;
    constexpr std::int32_t kBase = 500;
    constexpr std::int32_t kStep = 100;
    // A draw of 37 gives 37 % 15 = 7, so 500 + 700 = 1200.
    return kBase + kStep * static_cast<std::int32_t>(draw() % kSteps);
}

void ScoreGroupGame(ICommonModuleDataBase& data, const PlayedGame& game, const Draw& draw) {
    CupTable& table = data.cupStandings;
    const std::int32_t user = data.groupMatchTeams[0];
    const std::int32_t other = data.groupMatchTeams[1];
    const std::int32_t d = game.userRate - game.otherRate;
    if (game.result == kResultWon) {
        ScoreWin(table, user, other, d);
    } else if (game.result == kResultTie) {
        ScoreTie(table, user, other);
    } else {
        // `d` is the user's rate less the opponent's, while ScoreWin wants the winner's margin,
        // hence the sign. Losing by 650 to 700 gives d = -50: the opponent gains 50 and the user
        // loses 50.
        ScoreWin(table, other, user, -d);
    }
    // The fixtures between the user's last game and this one; after the sixth, all that remain.
    const std::int32_t played = data.cupMatchCount;
    // The counter still excludes the game just scored, so it is that game's index in the user's
    // schedule. Outside the schedule the user's result stands, but no other fixtures are played.
    if (played < 0 || played >= kGroupGames) {
        return;
    }
    const Schedule schedule = ScheduleOf(user);
    // If the user's first two games were fixtures 3 and 9, the first would bring fixtures 0 to 2
    // and the second 4 to 8.
    const std::int32_t first = played == 0 ? 0 : schedule[static_cast<std::size_t>(played - 1)] + 1;
    const std::int32_t end =
        played < kGroupGames - 1 ? schedule[static_cast<std::size_t>(played)] : kFixtureCount;
    for (std::int32_t i = first; i < end; ++i) {
        const Fixture& f = kGroupFixtures[static_cast<std::size_t>(i)];
        // Needed after the last group game, when the range runs to the end of the list and takes
        // in the user's own fixture, already scored above.
        if (f.a == user || f.b == user) {
            continue;
        }
        const bool aWins = Team1Wins(f.a, f.b, draw());
        const std::int32_t margin = DrawnMargin(draw);
        ScoreWin(table, aWins ? f.a : f.b, aWins ? f.b : f.a, margin);
    }
}

/// The user's knock-out game (slots 0 and 1) and then the other games of the round, each won by
/// its first team on an even draw.
template <std::size_t N>
void ScoreKnockOut(CupTable& table, const std::array<std::uint8_t, N>& slots, const PlayedGame& game,
                   const Draw& draw) {
    // Slot 0 must be the user. Anything but a win, a tie included, sends the win to slot 1.
    const bool userWon = game.result == kResultWon;
    ScoreWin(table, userWon ? slots[0] : slots[1], userWon ? slots[1] : slots[0], DrawnMargin(draw));
    // Eight slots give three more games, four give one, and the final's two give none.
    for (std::size_t pair = 2; pair + 1 < N; pair += 2) {
        const bool firstWins = draw() % 2 == 0;
        const std::int32_t margin = DrawnMargin(draw);
        ScoreWin(table, firstWins ? slots[pair] : slots[pair + 1], firstWins ? slots[pair + 1] : slots[pair],
                 margin);
    }
}

}  // namespace

bool Team1Wins(std::int32_t team1, std::int32_t team2, std::uint64_t ms) {
    if (!IsTeamId(team1) || !IsTeamId(team2)) {
        return false;
    }
    const std::int32_t r1 = kTeamStrength[static_cast<std::size_t>(team1)];
    const std::int32_t r2 = kTeamStrength[static_cast<std::size_t>(team2)];
    const std::int32_t gap = std::abs(r1 - r2);
    if (gap <= 2) {
        return ms % 2 == 0;
    }
    // The lower rank number is the stronger side.
    const bool stronger = r1 < r2;
    if (gap <= 5) {
        // The remainders are not mirrored in every band, so swapping the teams on the same draw
        // need not swap the result. With a gap of 7 and ms = 6, 6 % 4 = 2 makes team 1 lose
        // whether it is the stronger or the weaker.
        return stronger ? ms % 3 != 0 : ms % 3 == 2;
    }
    if (gap <= 8) {
        return stronger ? ms % 4 != 2 : ms % 4 == 1;
    }
    if (gap <= 11) {
        return stronger ? ms % 5 != 4 : ms % 5 == 4;
    }
    return stronger ? ms % 5 != 3 : ms % 5 == 3;
}

void ScoreCupGame(ICommonModuleDataBase& data, const PlayedGame& game, const Draw& draw) {
    bool played = true;
    if (data.cupGroupStage != 0) {
        ScoreGroupGame(data, game, draw);
    } else if (data.cupQuarterFinal != 0) {
        ScoreKnockOut(data.cupStandings, data.quarterFinalTeams, game, draw);
    } else if (data.cupSemiFinal != 0) {
        ScoreKnockOut(data.cupStandings, data.semiFinalTeams, game, draw);
    } else if (data.cupFinal != 0) {
        ScoreKnockOut(data.cupStandings, data.finalTeams, game, draw);
    } else {
        played = false;
    }
    if (played) {
        ++data.cupMatchCount;
    }
    // Copied in team id order; no sorting happens here.
    data.cupStandingsSorted = data.cupStandings;
}

}  // namespace cup
