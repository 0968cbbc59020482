/*
 * Roots, quotients, products and saturating shifts on 32-bit fixed-point values, worked out in 64
 * bits where 32 would overflow. The two public shifts share one pair of helpers and choose between
 * them by the sign of the count.
 */
#include <cstdint>
#include <limits>

#include "commonSrc/extras/FxMath.h"
#include "commonSrc/math/Fixed.h"

namespace {

constexpr int kMaxRootQ = 30;
constexpr int kWordBits = 32;
constexpr int kMaxRightShift = 31;

std::int32_t Saturate(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// Zero is settled first, since a long shift would otherwise send it to a limit. Counts up to 31
// keep the product within 64 bits.
std::int32_t ShiftLeft(std::int32_t value, int count) {
    if (value == 0) {
        return 0;
    }
    if (count >= kWordBits) {
        return value > 0 ? std::numeric_limits<std::int32_t>::max()
                         : std::numeric_limits<std::int32_t>::min();
    }
    return Saturate(std::int64_t{value} * (std::int64_t{1} << count));
}

std::int32_t ShiftRight(std::int32_t value, int count) {
    // From 31 on only the sign is left, and a C++ shift by 32 or more would be undefined.
    if (count >= kMaxRightShift) {
        return value < 0 ? -1 : 0;
    }
    return value >> count;
}

}  // namespace

std::int32_t fxmath_sqrtQFx(std::int32_t value, std::int32_t q) {
    if (value <= 0 || q < 0 || q > kMaxRootQ) {
        return 0;
    }
    // The root of value x 2^q is already in format q: 4.0 in 16.16 is 262144, shifted 2^34, root
    // 131072, or 2.0.
    return static_cast<std::int32_t>(IntSqrt64(static_cast<std::uint64_t>(value) << q));
}

std::int32_t fxmath_sqrtFx(std::int32_t value) { return fxmath_sqrtQFx(value, 16); }

std::int32_t fxmath_divFx(std::int32_t a, std::int32_t b) { return FixedDiv(a, b); }

std::int32_t fxmath_multFx(std::int32_t a, std::int32_t b) {
    // Division truncates toward zero where a shift would round down: -1 times 1 gives 0, not -1.
    return static_cast<std::int32_t>((std::int64_t{a} * b) / 65536);
}

std::int32_t fxmath_L_shr(std::int32_t value, std::int16_t count) {
    // Widened to int before negating, so a count of -32768 becomes 32768 without wrapping.
    return count < 0 ? ShiftLeft(value, -int{count}) : ShiftRight(value, count);
}

std::int32_t fxmath_L_shl(std::int32_t value, std::int16_t count) {
    return count < 0 ? ShiftRight(value, -int{count}) : ShiftLeft(value, count);
}
