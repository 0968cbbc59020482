#pragma once
// The ball-in-play page's own state: the run-out judgement, the take-run tip's demonstration and the
// running strip's blink clock.

#include <cstdint>

/// Members of the match module for page 3; the start values are those of a fresh match.
struct FieldingPageState {
    std::int32_t runOutBatsmanZ = 0;  ///< z of the batsman judged by the last run-out check.
    /// Blink clock shared by the running strip and the take-run tip's demonstration, ms.
    std::int32_t hudClockMs = 0;
    std::int32_t takeRunTipRepeats = 0;  ///< Zeroed for every delivery.
    std::uint8_t takeRunTipButton = 0;   ///< 0 the Run button, 1 the Cancel button.
    /// The boundary's commentary has been played for this ball in play.
    std::uint8_t boundaryCallPlayed = 0;
};

/// Where a run-out check finds the judged batsman's root (z, 16.16 m from the middle of the pitch).
enum class RunOutVerdict : std::uint8_t {
    kOut,          ///< Short of his ground: between the creases.
    kThirdUmpire,  ///< Close enough to need a referral.
    kNotOut,       ///< Home.
};

/// The verdict for a batsman at `z` when the throw breaks the stumps.
[[nodiscard]] constexpr RunOutVerdict JudgeRunOut(std::int32_t z) {
    if (z >= -699999 && z <= 300000) {
        return RunOutVerdict::kOut;
    }
    if (z > 300000 && z <= 799999) {
        return RunOutVerdict::kThirdUmpire;
    }
    return RunOutVerdict::kNotOut;
}
