/*
 * Logarithms and powers built on base 2, with a table of 33 points and straight lines between
 * them. fxmath_Log2 splits an integer into exponent and fraction, and fxmath_Pow2 puts such a pair
 * back together. The natural logarithm and exponential convert to and from base 2 around these
 * two, and fxmath_powFx chains logarithm, product and exponential.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "commonSrc/extras/FxMath.h"

namespace {

// One point more than the 32 intervals, so entry i + 1 exists for the last interval too.
constexpr std::size_t kTablePoints = 33;
/// log2(1 + i / 32) in Q15, the last point held at 32767.
constexpr std::array<std::int32_t, kTablePoints> kLog2Table{
    0,     1455,  2866,  4236,  5568,  6863,  8124,  9352,  10549, 11716, 12855,
    13968, 15055, 16117, 17156, 18173, 19168, 20143, 21098, 22034, 22952, 23852,
    24736, 25604, 26455, 27292, 28114, 28922, 29717, 30498, 31267, 32024, 32767};
/// 2^(i / 32) in Q14, the last point held at 32767.
constexpr std::array<std::int32_t, kTablePoints> kPow2Table{
    16384, 16743, 17109, 17484, 17867, 18258, 18658, 19066, 19484, 19911, 20347,
    20792, 21247, 21713, 22188, 22674, 23170, 23678, 24196, 24726, 25268, 25821,
    26386, 26964, 27554, 28158, 28774, 29405, 30048, 30706, 31379, 32066, 32767};

constexpr int kFractionBits = 15;
constexpr std::int32_t kFractionMask = 0x7FFF;
// The table index takes the five bits below the leading one, the interpolation the next fifteen.
constexpr int kIndexShift = 25;
constexpr int kInterpolationShift = 10;
constexpr int kTopBit = 30;
constexpr int kMaxExponent = 30;

constexpr std::int32_t kLn2 = 45426;      // ln 2 in 16.16
constexpr std::int32_t kLog2OfE = 94548;  // log2 e in 16.16
constexpr int kFixedBits = 16;
constexpr int kMaxLogQ = 31;

}  // namespace

void fxmath_Log2(std::int32_t value, std::int16_t* exponent, std::int16_t* fraction) {
    std::int16_t e = 0;
    std::int16_t f = 0;
    if (value > 0) {
        // Moves the leading one to bit 30, so the top bits read 32..63 and the index below is
        // 0..31. For 3 the exponent is 1, the index 16 and the remainder 0, giving 19168 / 32768,
        // about 0.585.
        const auto normalised = static_cast<std::uint32_t>(value)
                                << (std::countl_zero(static_cast<std::uint32_t>(value)) - 1);
        e = static_cast<std::int16_t>(std::bit_width(static_cast<std::uint32_t>(value)) - 1);
        const auto i = static_cast<std::size_t>((normalised >> kIndexShift) - 32);
        const std::int64_t a = (normalised >> kInterpolationShift) & kFractionMask;
        const std::int64_t step = kLog2Table[i + 1] - kLog2Table[i];
        f = static_cast<std::int16_t>(kLog2Table[i] + ((step * a) >> kFractionBits));
    }
    if (exponent != nullptr) {
        *exponent = e;
    }
    if (fraction != nullptr) {
        *fraction = f;
    }
}

std::int32_t fxmath_Pow2(std::int16_t exponent, std::int16_t fraction) {
    if (exponent < 0) {
        return 0;
    }
    if (exponent > kMaxExponent) {
        return std::numeric_limits<std::int32_t>::max();
    }
    const std::int32_t f = fraction & kFractionMask;
    const auto i = static_cast<std::size_t>(f >> kInterpolationShift);
    // The ten bits below the index, scaled up to Q15 as the weight between two points.
    const std::int64_t a = (f << 5) & kFractionMask;
    const std::int64_t step = kPow2Table[i + 1] - kPow2Table[i];
    // The mantissa in Q30: 1.0 <= m < 2.0.
    const std::int64_t mantissa = (std::int64_t{kPow2Table[i]} << 16) + ((step * a) << 1);
    const int shift = kTopBit - exponent;
    // Exponent 30 needs no shift, and the rounding term below would then shift by -1.
    if (shift == 0) {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(mantissa, std::numeric_limits<std::int32_t>::max()));
    }
    const std::int64_t rounded = (mantissa + (std::int64_t{1} << (shift - 1))) >> shift;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t fxmath_logFx(std::int32_t value, std::int32_t q) {
    if (value <= 0 || q < 0 || q > kMaxLogQ) {
        return std::numeric_limits<std::int32_t>::min();
    }
    std::int16_t exponent = 0;
    std::int16_t fraction = 0;
    fxmath_Log2(value, &exponent, &fraction);
    // A Q-format value is value / 2^q, so q comes off the exponent; doubling takes the fraction
    // from Q15 to 16 bits. In 16.16, 2.0 has exponent 17, which leaves 1.0 here and 45426 after
    // the product.
    const std::int32_t log2 = (std::int32_t{exponent} - q) * 65536 + fraction * 2;
    return fxmath_multFx(log2, kLn2);
}

std::int32_t fxmath_expFx(std::int32_t value) {
    // e^x = 2^(x log2 e), in 64 bits so that no value wraps; 16.16 adds 16 to the power of two.
    const std::int64_t power = (std::int64_t{value} * kLog2OfE) / 65536;
    // The shift rounds down, so the low 16 bits of power are a fraction of 0 or more even for a
    // negative input. For -45426, power is -65535: whole becomes 15, the fraction 0, and the
    // result 32768, or 0.5.
    const std::int64_t whole = (power >> 16) + kFixedBits;
    // Both range checks must precede the narrowing to 16 bits, because whole can exceed what those
    // hold.
    if (whole > kMaxExponent) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (whole < 0) {
        return 0;
    }
    return fxmath_Pow2(static_cast<std::int16_t>(whole), static_cast<std::int16_t>((power & 0xFFFF) >> 1));
}

std::int32_t fxmath_powFx(std::int32_t base, std::int32_t exponent) {
    if (base <= 0) {
        return 0;
    }
    // Uses base^exponent = e^(exponent x ln base). The steps' small errors add up: 2.0 to the
    // power 2.0 gives 262131, just under 4.0 at 262144.
    return fxmath_expFx(fxmath_multFx(exponent, fxmath_logFx(base, kFixedBits)));
}
