#pragma once
// The strips that name the wicket-keeper and the fielder who has the ball.

#include <cstdint>
#include <span>
#include <string_view>

class MatchServices;

/// The names of the fielding side, borrowed from the scorecard's name tables.
struct FieldingNames {
    std::span<const std::string_view> players;  ///< 11, in batting order.
    std::span<const std::string_view> bowlers;  ///< 10, in the bowler table's order.
    std::string_view keeper;
};

/// The name on the fielder's strip: the catcher's while a catch is on, else the chosen fielder's;
/// the bowler's entry when the chosen fielder bowls; the next player's when the chosen fielder's name
/// is the keeper's. Empty when the tables are short or an index is outside them.
[[nodiscard]] std::string_view FielderNameFor(const FieldingNames& names, std::int32_t chosenFielder,
                                              bool catchMode, std::int32_t catcher,
                                              std::int32_t currentBowler);

/// The large-layout strips, drawn from the match's button sheet (`buttonSheetImage`).
void ShowWicketKeeperNameBar(MatchServices& match, std::int32_t buttonSheetImage, std::string_view keeper);
void ShowFielderNameBar(MatchServices& match, std::int32_t buttonSheetImage, std::string_view fielder);
