/*
 * Scales one touch coordinate from surface to virtual pixels, clamping before the integer cast
 * because that cast is undefined for a float out of range.
 */
#include "commonSrc/bridge/TouchScaling.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> ScaleToVirtual(std::int32_t coordinate, float surfaceSide, float virtualSide) {
    // Written as a negation so that NaN, which fails every ordered comparison, is refused along
    // with zero and negative sides.
    if (!(surfaceSide > 0.0F) || !std::isfinite(surfaceSide)) {
        return std::nullopt;
    }
    const float scaled = static_cast<float>(coordinate) * (virtualSide / surfaceSide);
    if (std::isnan(scaled)) {
        return std::nullopt;
    }
    // The float nearest to each end of the int range lies just outside it.
    constexpr float kBelowMin = -2147483648.0F;
    constexpr float kAboveMax = 2147483648.0F;
    if (scaled <= kBelowMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (scaled >= kAboveMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(scaled);
}
