#pragma once
// The cup's rules that the menus run between matches: the user's next group game, the group view
// and its ranking, and the draws of the knock-out rounds. Plain functions of the cup's state and of
// the timer draws the caller makes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/competitions/CupTables.h"
#include "game/shell/TeamStandingData.h"

class ICommonModuleDataBase;

namespace cup {

/// Reads the engine timer afresh for one random choice of the cup (its milliseconds).
using Draw = std::function<std::uint64_t()>;

/// The user's group game number `played` + 1 (user first), or none once the six are played, for a
/// counter out of range or a user that is no team.
[[nodiscard]] std::optional<Fixture> NextGroupGame(std::int32_t user, std::int32_t played);

/// Orders the table: more points first, then the larger net-run sum; equal rows keep their order.
void SortTable(CupTable& table);

/// The group view: every team of the group other than `userGroup` is put at -1 points in `table`, so
/// that once sorted the user's group fills rows 0 to 6.
void LowerOtherGroup(CupTable& table, std::int32_t userGroup);

/// Whether `user` is in one of the first four rows of a sorted group view.
[[nodiscard]] bool Qualified(const CupTable& table, std::int32_t user);

/// The three timer draws of the quarter-final draw, in the order they are read.
struct QuarterFinalDraws {
    std::uint64_t order = 0;   ///< Taken modulo 6: which order of opponents.
    std::uint64_t rotate = 0;  ///< Modulo 4: how far the order turns.
    std::uint64_t flip = 0;    ///< Modulo 2: 1 reads the order backwards.
};

/// The eight quarter-final slots from a sorted group view: its first four teams against the other
/// group's four fixed opponents in the drawn order, the user's pair moved to slots 0 and 1.
[[nodiscard]] std::array<std::uint8_t, 8> QuarterFinalPairs(const CupTable& sorted, std::int32_t userGroup,
                                                            std::int32_t user,
                                                            const QuarterFinalDraws& draws);

/// The semi-final slots: the user against the winner of quarter-final 2 (slot 2 on an even draw,
/// else 3), and the winners of quarter-finals 3 (5 on an even draw, else 4) and 4 (6 or 7).
[[nodiscard]] std::array<std::uint8_t, 4> SemiFinalPairs(const std::array<std::uint8_t, 8>& quarterFinals,
                                                         std::uint8_t user, std::uint64_t secondDraw,
                                                         std::uint64_t thirdDraw, std::uint64_t fourthDraw);

/// The final: the user against the other semi-final's winner (slot 2 on an even draw, else 3).
[[nodiscard]] std::array<std::uint8_t, 2> FinalPair(const std::array<std::uint8_t, 4>& semiFinals,
                                                    std::uint8_t user, std::uint64_t draw);

/// A new cup: no game played, no stage set, both tables fresh.
void ResetCup(ICommonModuleDataBase& data);

}  // namespace cup
