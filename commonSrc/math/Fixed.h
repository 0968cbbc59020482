#pragma once
// The engine's 16.16 fixed-point scalar: a signed 32-bit integer holding the value times 65536, and
// the exact rules every part of the engine multiplies, divides and takes roots by. Two builds that
// follow these rules produce the same bits, truncations included.

#include <bit>
#include <cstdint>
#include <limits>

/// A 16.16 fixed-point number: positions in metres, sizes, scales, colour components and texture
/// coordinates. Angles are fixed-point degrees (90.0 is 0x5A0000).
using Fixed = std::int32_t;

/// 1.0 in 16.16.
inline constexpr Fixed kFixedOne = 0x10000;
/// 2.0 in 16.16.
inline constexpr Fixed kFixedTwo = 0x20000;

/// Angles, in 16.16 degrees.
inline constexpr Fixed kDegrees90 = 0x5A0000;
inline constexpr Fixed kDegrees180 = 0xB40000;
inline constexpr Fixed kDegrees360 = 0x1680000;

/// Adds, subtracts and multiplies two 32-bit values wrapping on overflow (two's complement), the
/// engine's rule for its 32-bit sums.
[[nodiscard]] constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr std::int32_t WrapNeg(std::int32_t a) { return WrapSub(0, a); }

/// The fixed product without the final cut to 32 bits: each operand shifted right by one bit
/// (rounding toward minus infinity), multiplied in 64 bits, shifted right by 14.
[[nodiscard]] constexpr std::int64_t WideFixedMul(Fixed a, Fixed b) {
    return (static_cast<std::int64_t>(a >> 1) * static_cast<std::int64_t>(b >> 1)) >> 14;
}

/// The fixed multiply. The dropped low bit of each operand is part of the result:
/// FixedMul(1, 1.0) is 0 and FixedMul(-1, 1.0) is -2. Wraps when the product leaves 32 bits.
[[nodiscard]] constexpr Fixed FixedMul(Fixed a, Fixed b) { return static_cast<Fixed>(WideFixedMul(a, b)); }

/// The fixed divide: (a << 16) / b in 64 bits, truncating toward zero, keeping the low 32 bits.
/// A zero divisor gives the largest value of a's sign (0 for 0 / 0) rather than trapping.
[[nodiscard]] constexpr Fixed FixedDiv(Fixed a, Fixed b) {
    if (b == 0) {
        if (a == 0) return 0;
        return a > 0 ? std::numeric_limits<Fixed>::max() : std::numeric_limits<Fixed>::min();
    }
    return static_cast<Fixed>((static_cast<std::int64_t>(a) * 65536) / b);
}

namespace fixed_detail {

// Digit-by-digit floor root, starting at the highest set bit pair of n.
template <typename Unsigned>
constexpr std::uint32_t FloorRoot(Unsigned n) {
    if (n == 0) return 0;
    Unsigned root = 0;
    Unsigned bit = Unsigned{1} << ((std::bit_width(n) - 1) & ~1);
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return static_cast<std::uint32_t>(root);
}

}  // namespace fixed_detail

/// Floor of the square root of a 64-bit value. Values that fit 32 bits take 32-bit steps, which
/// matter on the phone.
[[nodiscard]] constexpr std::uint32_t IntSqrt64(std::uint64_t n) {
    if (n <= 0xFFFFFFFFu) return fixed_detail::FloorRoot(static_cast<std::uint32_t>(n));
    return fixed_detail::FloorRoot(n);
}

/// The engine's integer square root: the floor of the root of n. Negative n gives 0.
[[nodiscard]] constexpr std::int32_t IntSqrt(std::int32_t n) {
    return n <= 0 ? 0 : static_cast<std::int32_t>(IntSqrt64(static_cast<std::uint64_t>(n)));
}

/// The fixed length whose square is `sumOfSquares` (a sum of WideFixedMul squares): its root,
/// which has 8 fraction bits, shifted left by 8. Saturates at the largest Fixed for lengths of
/// 32768.0 and more; a negative sum gives 0.
[[nodiscard]] constexpr Fixed FixedRootOfSquares(std::int64_t sumOfSquares) {
    if (sumOfSquares <= 0) return 0;
    const std::uint64_t length =
        static_cast<std::uint64_t>(IntSqrt64(static_cast<std::uint64_t>(sumOfSquares))) << 8;
    return length > static_cast<std::uint64_t>(std::numeric_limits<Fixed>::max())
               ? std::numeric_limits<Fixed>::max()
               : static_cast<Fixed>(length);
}

/// Fixed to floating point: times 1/65536 in double precision, stored in single precision.
[[nodiscard]] constexpr float FixedToFloat(Fixed value) {
    return static_cast<float>(value * (1.0 / 65536.0));
}

/// Floating point to fixed: times 65536.0 in double precision, truncated toward zero. Values
/// beyond the 16.16 range saturate and NaN gives 0.
[[nodiscard]] constexpr Fixed FloatToFixed(double value) {
    const double scaled = value * 65536.0;
    if (!(scaled == scaled)) return 0;
    if (scaled >= 2147483647.0) return std::numeric_limits<Fixed>::max();
    if (scaled <= -2147483648.0) return std::numeric_limits<Fixed>::min();
    return static_cast<Fixed>(scaled);
}
