#pragma once
// The cross-fade record of a bone animation.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

/// How a bone animation fades into another. Thirteen 32-bit words; the unnamed ones are carried
/// and never read.
struct BlendParams {
    std::int32_t reserved0 = 0;
    std::int32_t mode = 0;  ///< 0 none, 1 timed cross-fade, 2 continuous mix at `weight`.
    std::int32_t reserved2 = 0;
    std::int32_t lengthFrames = 0;
    std::int32_t lengthMs = 0;
    std::int32_t reserved5 = 0;
    std::int32_t remainingFrames = 0;
    std::int32_t remainingMs = 0;
    std::int32_t reserved8 = 0;
    std::int32_t targetStartFrame = 0;
    Fixed weight = kFixedOne / 2;  ///< 16.16 weight of the target in mode 2.
    std::int32_t heldFrame = 0;    ///< The source's frame, held during a timed fade.
    std::int32_t heldMs = 0;       ///< The source's time in ms, held during a timed fade.
};
static_assert(sizeof(BlendParams) == 13 * sizeof(std::int32_t));
