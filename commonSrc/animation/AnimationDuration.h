#pragma once
// How long an animation plays, from its frame count and frame rate, in the engine's integer rule.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

inline constexpr std::int32_t kMillisecondsPerSecond = 1000;

/// The length in ms of `frameCount` frames at `framesPerSecond`: the 16.16 number of seconds
/// (frameCount << 16) / fps, truncated, times 1000 kept to 32 bits, then shifted right by 16. So 30
/// frames at 25 fps last 1199 ms, not 1200. Frame counts of 32768 or more, and lengths of 65.536 s
/// or more, come out wrong by this rule; a rate of 0 gives 0.
[[nodiscard]] constexpr std::uint32_t ClipDurationMs(std::uint32_t frameCount,
                                                     std::uint32_t framesPerSecond) {
    if (framesPerSecond == 0) return 0;
    const auto seconds = static_cast<std::uint32_t>((std::int64_t{frameCount} << 16) / framesPerSecond);
    return (seconds * static_cast<std::uint32_t>(kMillisecondsPerSecond)) >> 16;
}

/// The time in ms at which a key of `frame` stands: frame × 1000 / fps, truncated. 0 for a rate of 0.
[[nodiscard]] constexpr std::int64_t KeyTimeMs(std::uint32_t frame, std::uint32_t framesPerSecond) {
    if (framesPerSecond == 0) return 0;
    return std::int64_t{frame} * kMillisecondsPerSecond / framesPerSecond;
}
