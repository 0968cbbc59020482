#pragma once
// Length and normalisation rules shared by the vector, quaternion and plane types.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

namespace vector_math {

/// The 16.16 length of (x, y, z): fixed squares summed in 64 bits, so nothing wraps below 32768.0.
[[nodiscard]] constexpr Fixed FixedLength3(Fixed x, Fixed y, Fixed z) {
    return FixedRootOfSquares(WideFixedMul(x, x) + WideFixedMul(y, y) + WideFixedMul(z, z));
}

/// The integer length of whole-number components: floor root of x² + y² + z², saturating.
[[nodiscard]] constexpr Fixed IntegerLength3(Fixed x, Fixed y, Fixed z) {
    const auto square = [](Fixed v) {
        const auto magnitude = static_cast<std::uint64_t>(v < 0 ? -static_cast<std::int64_t>(v) : v);
        return magnitude * magnitude;
    };
    const std::uint32_t root = IntSqrt64(square(x) + square(y) + square(z));
    return root > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<Fixed>(root);
}

/// Integer division truncating toward zero, without the one quotient that leaves 32 bits
/// (INT32_MIN / −1 wraps).
[[nodiscard]] constexpr Fixed TruncatingDivide(Fixed a, Fixed b) {
    return static_cast<Fixed>(static_cast<std::int64_t>(a) / b);
}

}  // namespace vector_math
