#pragma once
// The records of one innings of the scorecard: its batsmen, bowlers, partnerships and totals.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/scoring/OutType.h"

/// Players a side bats, bowlers a side lists, wicket partnerships an innings holds.
inline constexpr std::size_t kBattingSlots = 11;
inline constexpr std::size_t kBowlersPerSide = 10;
inline constexpr std::size_t kPartnerships = 10;
inline constexpr std::size_t kWicketsPerInnings = 10;

/// Runs that mark a batsman's milestones, and the entry of `BatsmanStats::milestoneFlags` that
/// records each: the 50 is entry 3, the 300 entry 8; entries 0 to 2 are never set.
inline constexpr std::array<std::uint32_t, 6> kMilestoneRuns{50, 100, 150, 200, 250, 300};
inline constexpr std::size_t kFirstMilestoneFlag = 3;
inline constexpr std::size_t kMilestoneFlagCount = 9;

/// One batsman of an innings. The counters are wide enough for a batsman who bats through a Test.
struct BatsmanStats {
    std::uint32_t runs = 0;
    std::uint32_t balls = 0;  ///< Balls faced: legal balls, no-balls and wicket balls.
    std::uint32_t fours = 0;
    std::uint32_t sixes = 0;
    // The run buckets from which the power-play total is built; a run off a no-ball counts in the
    // next bucket up.
    std::uint32_t singles = 0;
    std::uint32_t twos = 0;
    std::uint32_t threes = 0;
    std::uint32_t noBallFours = 0;
    std::uint32_t noBallSixes = 0;
    std::uint32_t dots = 0;  ///< Balls without runs, wicket balls included.
    OutType howOut = OutType::kNone;
    /// Integer runs x 100 / balls, recomputed after every ball the batsman faces; 0 before.
    std::int32_t strikeRate = 0;
    /// Entries 3 to 8: the 50 ... 300 milestone has been celebrated.
    std::array<std::uint8_t, kMilestoneFlagCount> milestoneFlags{};
};

/// One bowler of an innings, by bowler index of the fielding side.
struct BowlerStats {
    std::uint32_t overs = 0;
    std::uint32_t maidens = 0;
    std::uint32_t wickets = 0;
    std::uint32_t runsConceded = 0;   ///< Runs off the bat and every wide and no-ball.
    std::uint32_t extras = 0;         ///< Wides and no-balls bowled.
    std::uint32_t ballsThisOver = 0;  ///< Legal balls of the over in progress.
};

/// One wicket partnership.
struct PartnershipStats {
    std::int32_t batsman1 = 0;  ///< The striker when it began.
    std::int32_t batsman2 = 1;  ///< The non-striker.
    std::int32_t runs = 0;      ///< Runs added: off the bat and no-balls (wides are not counted).
    std::int32_t balls = 0;     ///< Legal balls and wicket balls faced.
    // Always 0; the save file carries them.
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
};

/// One innings of the scorecard. Batting slots 0 to 10 index the batsmen's records and names;
/// `battingOrder` maps a slot to the roster position of the player in it. Bowler indexes 0 to 9
/// index the bowlers' records (entry 10 is never used).
struct InningData {
    /// Clears the record for a new match or the load of a saved one: totals, every batsman (not
    /// out), bowler and partnership (partnership k between slots 0 and 1), the fall of wickets, the
    /// batting order back to 0..10 and the declared flag. The names are left alone.
    void ResetAllInningData();

    std::uint32_t totalRuns = 0;  ///< Extras included.
    std::uint32_t wicketsDown = 0;
    std::uint32_t oversPlayed = 0;       ///< Completed overs.
    std::uint32_t totalBallsBowled = 0;  ///< Every delivery, wides and no-balls included.
    std::array<BatsmanStats, kBattingSlots> batsmanStats{};
    std::array<BowlerStats, kBattingSlots> bowlerStats{};
    std::array<PartnershipStats, kPartnerships> partnershipStats{};
    /// The innings total at the fall of the 1st ... 10th wicket.
    std::array<std::int32_t, kWicketsPerInnings> fallOfWickets{};
    /// Wides and no-balls bowled, each worth one run, plus any runs taken off a wide.
    std::uint32_t extras = 0;
    std::uint32_t ballsThisOver = 0;  ///< Legal balls of the current over.
    /// Display names by batting slot, borrowed from the constant roster; null until the walk-out or
    /// the load of a saved match fills them.
    std::array<const char*, kBattingSlots> playerNames{};
    std::array<std::uint8_t, kBattingSlots> battingOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::uint8_t declared = 0;
};
