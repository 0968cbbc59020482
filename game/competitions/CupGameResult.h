#pragma once
// What a finished cup match does to the cup: the user's game is scored, the stage's other games are
// played out by the timer, and the cup moves on by one game.

#include <cstdint>

#include "game/competitions/CupRules.h"

class ICommonModuleDataBase;

namespace cup {

/// Whether `team1` wins a simulated game against `team2`, from one timer draw `ms`: the stronger
/// side wins half, two thirds, three quarters or four fifths of the games as the gap between the
/// two strength ranks grows (1-2, 3-5, 6-8, 9-14).
[[nodiscard]] bool Team1Wins(std::int32_t team1, std::int32_t team2, std::uint64_t ms);

/// The user's finished cup match.
struct PlayedGame {
    std::int32_t result = 0;     ///< The scorecard's result code: 2 won, 4 tie, anything else lost.
    std::int32_t userRate = 0;   ///< The user's innings' run rate, hundredths of a run per over.
    std::int32_t otherRate = 0;  ///< The opponent's.
};

/// Scores the user's game of the stage whose flag is set (group, quarter-final, semi-final or
/// final, the first set in that order), plays out the stage's other games with `draw` and adds one
/// to the cup's game counter; then, with or without a stage, copies the results into the display
/// table. A group game moves the net-run sums by the two run rates' difference (a tie moves
/// nothing) and plays the group fixtures up to the user's next one; a knock-out game, where a tie
/// is lost, moves them by 500 to 1900 drawn afresh for each game.
void ScoreCupGame(ICommonModuleDataBase& data, const PlayedGame& game, const Draw& draw);

}  // namespace cup
