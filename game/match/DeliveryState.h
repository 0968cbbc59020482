#pragma once
// The state of one delivery that the common play page and the per-delivery reset share.

#include <array>
#include <cstdint>

/// Per-delivery flags of the match module, from the set-up of a delivery to its scoring. The start
/// values are those of a fresh match.
struct DeliveryState {
    std::uint8_t ballToScore = 0;  ///< The delivery waits to be scored (set in state 8, not in replays).
    /// The wide test judged the delivery wide; kept until the delivery is scored.
    std::uint8_t wideCalled = 0;
    std::uint8_t lbwAppeal = 0;
    std::uint8_t lbwOut = 0;
    std::uint8_t stumpsBroken = 0;
    std::uint8_t stumpsSoundPlayed = 0;
    std::uint8_t strikerOut = 0;  ///< The stumps were hit: the striker's out flag.
    /// The third umpire gave a wicket on this delivery; the per-delivery reset clears it.
    std::uint8_t wicketThisDelivery = 0;
    std::uint8_t celebrationPending = 1;  ///< The first celebration of the delivery consumes it.
    std::uint8_t crowdCheerPlayed = 0;
    std::uint8_t hawkEyeRecordPending = 1;
    std::uint8_t fieldingResetPending = 1;  ///< The fielders' per-delivery reset is due.
    std::uint8_t endOfOverViewEnabled = 1;
    std::uint8_t matchOverLatch = 0;
    std::int32_t battingMatrixRow = -1;  ///< Where the delivery falls in the batting matrix; -1 none.
    std::int32_t battingMatrixColumn = -1;
    std::int32_t battingMatrixRegion = 0;  ///< 0 none, else 1 to 12.
    // Replay slow motion.
    std::int32_t replayWarpPhase = 0;
    std::int32_t replayNormalDelta = 0;
    std::int32_t replayDelta = 0;
    std::int32_t lastOutType = -1;
    std::uint8_t throwSpeedLatch = 0;  ///< A shot of this match has started within 38.15 m.
    /// The free hit's progress: -1, 0 while it waits for a legal ball, 1 when it ends.
    std::int32_t freeHitStep = 0;
    std::array<std::int32_t, 2> freeHitBallCounts{-1, -1};
    std::int32_t lastBallAchievement = 0;
};

/// The batting matrix region of a row (1 to 3) and column (1 to 4): 4 x (row - 1) + column; 0 for
/// a row or column outside the matrix.
[[nodiscard]] constexpr std::int32_t BattingMatrixRegion(std::int32_t row, std::int32_t column) {
    if (row < 1 || row > 3 || column < 1 || column > 4) {
        return 0;
    }
    return 4 * (row - 1) + column;
}

/// The wide test's window along the pitch, 16.16 metres, inclusive.
inline constexpr std::int32_t kWideWindowNear = 600000;
inline constexpr std::int32_t kWideWindowFar = 799999;

/// Whether a ball at `ballX` passes out of the reach of a striker standing at `strikerX` (16.16 m).
[[nodiscard]] constexpr bool IsWide(std::int32_t ballX, std::int32_t strikerX, bool leftHanded) {
    if (!leftHanded) {
        return (strikerX < 0 && ballX < strikerX - 5000) || ballX > 80000;
    }
    return (strikerX > 12000 && ballX > strikerX + 10000) || ballX < -50000;
}

/// The bat's hit radius by difficulty: easy, medium, hard; every other difficulty, and any match in
/// which the computer bats, gets the easy one.
inline constexpr std::int32_t kEasyBatRange = 6000;
inline constexpr std::int32_t kMediumBatRange = 5000;
inline constexpr std::int32_t kHardBatRange = 4000;
[[nodiscard]] std::int32_t BatCollisionRange(std::int32_t difficulty, bool userSideBowls);

/// The verdict on a body contact: an appeal for a hit on the pads (body points 4 to 6) with the
/// striker standing in line, and out when he stands in front of the stumps.
struct LbwVerdict {
    bool appeal = false;
    bool out = false;
};
[[nodiscard]] LbwVerdict JudgeLbw(std::int32_t bodyPointHit, std::int32_t strikerX);

/// How far the striker's animation runs this frame, in ms: the frame time, except on the frame after
/// the human batsman has timed his shot while the ball is on its way, when the stroke jumps on by
/// the batting controller's animation step (half as much again in a leg glance).
[[nodiscard]] constexpr std::int32_t StrikerAnimationStep(std::int32_t frameMs, bool ballDelivered,
                                                          bool userBats, bool shotTimed,
                                                          std::int32_t controllerStep, bool legGlance) {
    if (!ballDelivered || !userBats || !shotTimed) {
        return frameMs;
    }
    return legGlance ? controllerStep * 3 / 2 : controllerStep;
}

/// A replay's slowed frame: the integer part of 0.7 x the frame.
[[nodiscard]] constexpr std::int32_t ReplayFrameMs(std::int32_t frameMs) { return frameMs * 7 / 10; }
