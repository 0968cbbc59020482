#pragma once
// The Back and Select arrows at the foot of the pages: their press animation and last release.

#include <cstdint>

struct SelectBackState {
    static constexpr std::int32_t kBaseWidth = 57;
    static constexpr std::int32_t kBaseHeight = 55;

    /// Back to rest: no arrow pressed or animated, the base sizes of the press animation.
    void Reset();

    float selectBackScale = 0.0F;  ///< Percent.
    std::uint8_t selectBackAnimRunning = 0;
    std::int32_t selectBackGrow = 0;
    std::int32_t selectBackShrink = 0;
    std::int32_t selectBackSettle = 0;
    std::int32_t selectBackBaseWidth = 0;
    std::int32_t selectBackBaseHeight = 0;
    std::int32_t selectBackAnimBase = 0;
    std::int32_t selectBackAnimBaseHeight = 0;
    std::uint8_t selectBackReleased = 0;
    std::int32_t selectBackPressed = 0;  ///< 0 Back, 1 Select, -1 none.
    std::int32_t selectBackHover = 0;
};
