#include "commonSrc/extras/F2X.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint32_t kMantissaMask = 0x7FFFFFu;
constexpr std::uint32_t kHiddenBit = 0x800000u;
constexpr std::uint32_t kSignBit = 0x80000000u;
constexpr int kExponentShift = 23;
constexpr std::uint32_t kExponentMask = 0xFFu;
// Exponent bias 127 plus 23 mantissa bits, less the 16 fraction bits of the result.
constexpr int kFixedExponent = 134;
constexpr int kMantissaBits = 24;
// A 24-bit mantissa shifted left this far or more no longer fits 31 bits.
constexpr int kOverflowShift = 32 - kMantissaBits;

}  // namespace

Fixed F2X(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits & kSignBit) != 0;
    const std::uint32_t mantissa = (bits & kMantissaMask) | kHiddenBit;
    const int shift = static_cast<int>((bits >> kExponentShift) & kExponentMask) - kFixedExponent;

    std::int32_t magnitude = 0;
    if (shift >= kOverflowShift) {
        return negative ? std::numeric_limits<Fixed>::min() : std::numeric_limits<Fixed>::max();
    }
    if (shift >= 0) {
        magnitude = static_cast<std::int32_t>(mantissa << shift);
    } else if (-shift >= kMantissaBits) {
        magnitude = 1;
    } else {
        magnitude = static_cast<std::int32_t>(mantissa >> -shift);
    }
    return negative ? -magnitude : magnitude;
}
