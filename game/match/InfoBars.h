#pragma once
// What the in-play information bars show, as the scorecard supplies it, and where they are.

#include <cstdint>
#include <string_view>

/// One batsman on a bar: display name, runs and balls faced.
struct BarBatsman {
    std::string_view name;
    std::int32_t runs = 0;
    std::int32_t balls = 0;
};

/// The scorecard's figures for the bars of the current innings. Names are borrowed from the
/// constant rosters.
struct BarFigures {
    std::string_view bowlerName;
    std::uint8_t bowlerOvers = 0;  ///< Completed overs.
    std::uint8_t bowlerBalls = 0;  ///< Balls of the current over.
    std::uint8_t bowlerWickets = 0;
    std::uint8_t bowlerRuns = 0;  ///< Runs conceded.
    std::uint8_t bowlerExtras = 0;
    BarBatsman striker;
    BarBatsman nonStriker;
    /// The batsman who reached a milestone, by batting order; set when `milestoneBatsman` names one.
    BarBatsman milestone;
    std::int32_t partnershipRuns = 0;
    std::int32_t partnershipBalls = 0;
    std::int32_t session = 0;
};

/// The bars' slide-in and rest; start values as at every delivery.
struct InfoBarState {
    std::int32_t slide = 100;  ///< Top of the bar, percent of the screen height.
    std::int32_t restMs = 0;   ///< Time at rest; the play HUD stops showing bars at 2000.
    std::uint8_t showsBatsmen = 0;
    /// Batting-order index of the batsman who reached a milestone; -1 none.
    std::int32_t milestoneBatsman = -1;
};

/// The bar's slide after one frame: up by `step` percent, resting at 79 once below 80. Whether it rests.
[[nodiscard]] constexpr bool SlideBar(std::int32_t& slide, std::int32_t step) {
    slide -= step;
    if (slide < 80) {
        slide = 79;
        return true;
    }
    return false;
}

/// The running strip's striker offset, whole pixels of `span` (45 small, 80 large): 0 with the
/// striker at z 906656 (the far crease), `span` at z -797280.
[[nodiscard]] std::int32_t RunningStripOffset(std::int32_t strikerZ, std::int32_t span);
