/*
 * Holds the cup's rules for fixtures, ranking, the draw of each knock-out round and the reset. To
 * find the qualifiers, LowerOtherGroup must run first, then SortTable; Qualified and
 * QuarterFinalPairs simply read the top rows of the result. The knock-out functions put the user
 * in slot 0 and keep opponents in neighbouring slots (0 and 1, 2 and 3), the layout that the
 * scoring of those rounds relies on. Random draws come in as arguments, so the same draws give the
 * same pairs.
 */
#include "game/competitions/CupRules.h"

#include <algorithm>
#include <utility>

#include "game/shell/CommonModuleDataBase.h"

namespace cup {

namespace {

bool RanksAbove(const TeamStandingData& a, const TeamStandingData& b) {
    // Teams level on both points and net runs rank neither way, so the stable sort leaves them in
    // their earlier order.
    return a.points > b.points || (a.points == b.points && a.nrrSum > b.nrrSum);
}

std::uint8_t TeamByte(std::int32_t team) { return static_cast<std::uint8_t>(IsTeamId(team) ? team : 0); }

}  // namespace

std::optional<Fixture> NextGroupGame(std::int32_t user, std::int32_t played) {
    if (!IsTeamId(user) || played < 0 || played >= kGroupGames) {
        return std::nullopt;
    }
    const Schedule schedule = ScheduleOf(user);
    Fixture game = kGroupFixtures[static_cast<std::size_t>(schedule[static_cast<std::size_t>(played)])];
    // The user's team is always returned as `a`, whichever side the fixture list has it on.
    if (game.a != user) {
        std::swap(game.a, game.b);
    }
    return game;
}

// Afterwards a row's position is its rank and no longer its team id, so this must not be run on a
// table that is still indexed by team.
void SortTable(CupTable& table) { std::stable_sort(table.begin(), table.end(), RanksAbove); }

void LowerOtherGroup(CupTable& table, std::int32_t userGroup) {
    for (TeamStandingData& row : table) {
        // Below every team of the user's group, however many points it has won: only then do the
        // first seven rows hold the user's group and the first four its qualifiers.
        if (IsTeamId(row.teamId) && GroupOf(row.teamId) != userGroup) {
            // This overwrites the points, so it belongs on a copy of the standings. The lowered
            // rows all tie at -1 and sort among themselves by net runs.
            row.points = -1;
        }
    }
}

bool Qualified(const CupTable& table, std::int32_t user) {
    return std::any_of(table.begin(), table.begin() + kQualifiers,
                       [user](const TeamStandingData& row) { return row.teamId == user; });
}

std::array<std::uint8_t, 8> QuarterFinalPairs(const CupTable& sorted, std::int32_t userGroup,
                                              std::int32_t user, const QuarterFinalDraws& draws) {
    std::array<std::uint8_t, 8> slots{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The four qualifiers take the even slots in ranking order; the odd slots beside them are
        // for their opponents.
        slots[2 * i] = TeamByte(sorted[i].teamId);
    }
    const auto& order = kQuarterFinalOrders[static_cast<std::size_t>(draws.order % 6)];
    const auto rotate = static_cast<std::int32_t>(draws.rotate % 4);
    const bool backwards = draws.flip % 2 != 0;
    const auto& opponents = kQuarterFinalOpponents[userGroup == 1 ? 1 : 0];
    for (std::size_t i = 0; i < 4; ++i) {
        // Order entries count from 1, and the rotation wraps past 4: entry 3 rotated by 2 gives 5,
        // which becomes 1 and picks `opponents[0]`.
        std::int32_t value = order[backwards ? 3 - i : i] + rotate;
        if (value > 4) {
            value -= 4;
        }
        slots[2 * i + 1] = opponents[static_cast<std::size_t>(value - 1)];
    }
    if (slots[0] != user) {
        for (std::size_t k = 1; k < slots.size(); ++k) {
            if (slots[k] == user) {
                std::swap(slots[0], slots[k]);
                // The opponent moves along with the user, so the pairings stay intact: with the
                // user in slot 4, slots 0 and 4 change places, and so do 1 and 5.
                std::swap(slots[1], slots[k % 2 == 0 ? k + 1 : k - 1]);
                break;
            }
        }
    }
    return slots;
}

std::array<std::uint8_t, 4> SemiFinalPairs(const std::array<std::uint8_t, 8>& quarterFinals,
                                           std::uint8_t user, std::uint64_t secondDraw,
                                           std::uint64_t thirdDraw, std::uint64_t fourthDraw) {
    // The user is taken as the winner of slots 0 and 1, and each other pair sends on one team by
    // whether its draw is even or odd. The user meets the team from slots 2 and 3.
    return {user, secondDraw % 2 == 0 ? quarterFinals[2] : quarterFinals[3],
            thirdDraw % 2 == 0 ? quarterFinals[5] : quarterFinals[4],
            fourthDraw % 2 == 0 ? quarterFinals[6] : quarterFinals[7]};
}

std::array<std::uint8_t, 2> FinalPair(const std::array<std::uint8_t, 4>& semiFinals, std::uint8_t user,
                                      std::uint64_t draw) {
    // The opponent comes from the other semi-final, slots 2 and 3.
    return {user, draw % 2 == 0 ? semiFinals[2] : semiFinals[3]};
}

void ResetCup(ICommonModuleDataBase& data) {
    data.cupMatchCount = 0;
    // With all four stage flags at 0, ScoreCupGame scores nothing and counts no game until one is
    // set.
    data.cupGroupStage = 0;
    data.cupQuarterFinal = 0;
    data.cupSemiFinal = 0;
    data.cupFinal = 0;
    data.cupStandings = FreshCupTable();
    data.cupStandingsSorted = FreshCupTable();
}

}  // namespace cup
