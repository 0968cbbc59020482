#pragma once
// The 16.16 products and distances of the simulation, which differ from the engine's FixedMul: the
// simulation multiplies whole operands in 64 bits and divides by 65536.

#include <cstdint>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"
#include "game/simulation/Vec3.h"

namespace sim {

/// a × b / 65536 in 64 bits, truncated toward zero, kept to 32 bits (wrapping like the engine).
[[nodiscard]] constexpr Fixed fx(std::int64_t a, std::int64_t b) {
    return static_cast<Fixed>(static_cast<std::uint64_t>((a * b) / 65536));
}

/// The squared distance of two 16.16 points in 16.16 square metres: the sum over the axes of
/// ((a − b) / 2)² / 16384, each term in 64 bits, the sum kept as a signed 32-bit value (saturating).
[[nodiscard]] constexpr std::int32_t SquaredDistance(const Vector3& a, const Vector3& b) {
    auto term = [](Fixed p, Fixed q) {
        const std::int64_t half = (static_cast<std::int64_t>(p) - q) / 2;
        return half * half / 16384;
    };
    const std::int64_t sum = term(a.x, b.x) + term(a.y, b.y) + term(a.z, b.z);
    return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

/// The ground-plane distance in 16.16 from a 64-bit sum of 16.16 squares (the match's Sqrtx64 rule).
[[nodiscard]] Fixed PlanarDistance(Fixed x1, Fixed z1, Fixed x2, Fixed z2);

/// 16.16 metres to float metres.
[[nodiscard]] constexpr float ToMetres(Fixed raw) { return static_cast<float>(raw) / 65536.0f; }
[[nodiscard]] inline Vec3 ToMetres(const Vector3& v) { return {ToMetres(v.x), ToMetres(v.y), ToMetres(v.z)}; }
/// Float metres to 16.16, truncated; saturating outside the 16.16 range.
[[nodiscard]] inline Fixed ToRaw(float metres) { return FloatToFixed(static_cast<double>(metres)); }

/// The sine and cosine of a whole-degree angle from the engine's quarter-wave table (4096 steps to
/// the turn, no interpolation), folded as the computer batsman reads it.
[[nodiscard]] Fixed TableSine(std::int32_t degrees);
[[nodiscard]] Fixed TableCosine(std::int32_t degrees);

}  // namespace sim
