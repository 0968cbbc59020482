#pragma once
// The playback controls of the third umpire's slow-motion review.

#include <cstdint>

/// The review's playback state, kept by the cut-scene page while a run-out review runs. All 0 at
/// rest.
struct ReviewPlayback {
    std::uint8_t forward = 0;
    std::uint8_t backward = 0;
    std::uint8_t forwardStepDue = 0;
    std::uint8_t backwardStepDue = 0;
    std::int32_t phase = 0;               ///< Index of the review's current phase.
    std::int32_t frameDivider = 0;        ///< Frames counted towards the next slow-motion step.
    std::int32_t stumpsFrameCounter = 0;  ///< Frame of the broken-stumps animation.
    /// Milliseconds of slowed frame time still to be played: each step plays a whole share of the
    /// frame, and the part of a millisecond a division leaves waits for the next step.
    std::int32_t stepRemainderMs = 0;
};
