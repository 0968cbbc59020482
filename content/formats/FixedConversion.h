#pragma once
// Checked conversions from the generator's floating-point values to the engine's file forms.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

/// `value` in 16.16, rounded to nearest; none when it lies beyond what 32 bits hold or is not finite.
[[nodiscard]] inline std::optional<std::int32_t> ToFixed(double value) {
    const double scaled = std::round(value * 65536.0);
    if (!std::isfinite(scaled) || scaled < -2147483648.0 || scaled > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(scaled);
}

/// round(value * scale) when it lies in [low, high]; none otherwise.
[[nodiscard]] inline std::optional<std::int32_t> ToScaledInteger(double value, double scale, std::int32_t low,
                                                                 std::int32_t high) {
    const double scaled = std::round(value * scale);
    if (!std::isfinite(scaled) || scaled < low || scaled > high) return std::nullopt;
    return static_cast<std::int32_t>(scaled);
}
