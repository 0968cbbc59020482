#pragma once
// The batting milestones: fifties, hundreds and on to three hundred.

#include <cstdint>
#include <optional>

class MatchStatistics;

/// A milestone a batsman has just reached.
struct Milestone {
    std::int32_t batsman = 0;  ///< Batting slot.
    std::uint32_t runs = 0;    ///< 50, 100, 150, 200, 250 or 300.
};

/// The milestone to celebrate as the next delivery is requested: the first, in a fixed order over
/// the striker and the non-striker, that a batsman has reached and not yet celebrated. It is marked
/// celebrated and, while the user's side bats, counted in the user's career record. One at most per
/// call: a batsman who passes two at once gets the second at the next call. None without a current
/// innings or for a batsman id out of range.
[[nodiscard]] std::optional<Milestone> CheckBatsmanMilestone(MatchStatistics& stats, bool userSideBats);
