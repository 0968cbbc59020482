#pragma once
// What the bowling, the ball, the fielders and the scoreboard hand each other during a delivery.

#include <cstdint>

/// Per-delivery values that pass between the match objects through the common data. All start at 0.
/// The throw timer, the stop-run latch and the tracking-view request are elements of the common
/// data's shared values and flags (`SharedValue`, `SharedFlag`).
struct DeliveryHandOff {
    static constexpr std::int32_t kSlowestShownSpeed = 55;  ///< Shown in place of a negative speed.

    std::int32_t displayedBowlingSpeed = 0;  ///< The speed shown for the delivery.
    std::int32_t bowlingMeterFill = 0;       ///< Fill offset of the speed meter, in pixels.
    std::uint8_t ballReleased = 0;           ///< 0 at the start of the run-up, 1 at the release.
    std::uint8_t waitingForBowler = 0;       ///< The human bowler has not finished his choices.
    std::uint8_t bowlerTapArmed = 0;         ///< The touch key was up; the next press starts a run-up.
    std::int32_t msSinceRelease = 0;         ///< 0 at the release, +70 a frame until the bounce.
    std::uint8_t afterBounceRestart = 0;
    std::uint8_t loftedShot = 0;      ///< The batsman lofted the shot, as the fielders planned for it.
    std::int32_t fieldingCamera = 0;  ///< Set to 10 by the fielders' planner.
    std::uint8_t returnToPlay = 0;    ///< The scoreboard was left by its Continue button.
};
