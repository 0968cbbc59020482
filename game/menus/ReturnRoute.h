#pragma once
// Where the menus go once their content has loaded: what the finished match asked for.

#include <cstdint>

#include "game/menus/MenuPageId.h"

class ICommonModuleDataBase;

/// The request a match leaves in the common data before it returns to the menus.
enum class ReturnRequest : std::uint8_t {
    kNone,         ///< The main menu.
    kSeriesStart,  ///< A Test of the series has ended.
    kCupGroup,     ///< The next group game, or the group table.
    kCupQuarterFinal,
    kCupSemiFinal,
    kCupFinal,   ///< The final is still to be won.
    kCupWon,     ///< The final was won: the cup is over.
    kTutorials,  ///< A tutorial chosen from the menus has ended.
};

/// Takes the first request that is set, in the order series, group, quarter-final, semi-final,
/// final, tutorial, and consumes it in the common data: the flag is cleared; a won final also
/// resets the cup's game counter and the won mark; the series request puts the Test series mode
/// and its Test format back in place.
[[nodiscard]] ReturnRequest TakeReturnRequest(ICommonModuleDataBase& data);

/// The page that shows a request.
[[nodiscard]] MenuPageId PageFor(ReturnRequest request);
