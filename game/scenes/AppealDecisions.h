#pragma once
// The umpire's answers to the scenes of a possible dismissal, as plain functions of the delivery so
// that they can be tabled without a match.

#include <cstdint>

/// The umpire signal that ends the fielders' appeal: a no-ball is called whatever the LBW check
/// found (a no-ball in a one-day match, a free hit in the other formats); otherwise out when the
/// LBW check found the striker out, else not out.
[[nodiscard]] std::uint8_t AppealSignal(bool noBall, bool lbwOut, bool oneDay);

/// The third umpire's verdict on a recorded run-out position `z` (the z of the running batsman's
/// root, 16.16 metres): out at 690000 (10.53 m) or less.
[[nodiscard]] bool ReviewRunOut(std::int32_t z);

/// How far along z (16.16 metres) the review shows the striker from his clip's own place, so that
/// the replay matches the recorded position `z`.
[[nodiscard]] std::int32_t ReviewStrikerOffset(std::int32_t z);

/// What a step of the review's slow motion leads to.
enum class ReviewTurn : std::uint8_t {
    kGoOn,  ///< Keep playing this way.
    kTurn,  ///< Reverse and go to the next phase.
    kDone,  ///< The review has seen enough.
};

/// After a step in `phase` (0 to 6: even phases play forward, odd ones backward) with the keeper's
/// clip at `keeperMs`, for the recorded position `z`. The positions close to the line are looked at
/// longer; a phase outside 0..6 is done.
[[nodiscard]] ReviewTurn NextReviewTurn(std::int32_t phase, std::int32_t keeperMs, std::int32_t z);

/// The clip time (ms) that one step of the review's slow motion plays: the frame time `frameMs` (0
/// when negative) with what earlier steps left over in `remainderMs`, divided by `divisor` (1 or
/// more). What the division leaves stays in `remainderMs`, so that short frames still move the
/// review on. The step is at most `roomMs` (0 when negative), the clip time left before the end of
/// the stretch the review plays; a step cut short keeps no remainder.
[[nodiscard]] std::int32_t SlowMotionStepMs(std::int32_t frameMs, std::int32_t divisor, std::int32_t roomMs,
                                            std::int32_t& remainderMs);
