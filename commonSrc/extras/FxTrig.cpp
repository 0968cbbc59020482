/*
 * Sine, cosine, tangent and their inverses by CORDIC, which turns a vector through a fixed list of
 * shrinking angles using shifts and additions. Forward functions bring the angle to 2.14, fold it
 * into the range the rotations can reach and run Rotate. Inverse functions express their argument
 * as a quotient y / x and run ArcTangent, which adds up the turns that bring y toward 0. Results
 * are then converted to the caller's format.
 */
#include <array>
#include <cstdint>

#include "commonSrc/extras/FxMath.h"
#include "commonSrc/math/Fixed.h"

namespace {

constexpr int kInnerBits = 14;
constexpr std::int64_t kGain = 9949;  // the CORDIC gain 0.6073 in 2.14
constexpr std::int64_t kPi = 51471;   // in 2.14
constexpr std::int64_t kTwoPi = 2 * kPi;
constexpr std::int64_t kHalfPi = (kPi + 1) / 2;
constexpr int kMaxQ = 30;
constexpr int kRotations = 14;

/// atan(2^-i) in 2.14.
constexpr std::array<std::int64_t, kRotations> kArcTangents{12868, 7596, 4014, 2037, 1023, 512, 256,
                                                            128,   64,   32,   16,   8,    4,   2};

// Vectors are brought to this many bits before the vectoring rotations, for precision and room.
constexpr int kVectorBits = 28;

/// A Q-format value in 2.14 (or back, with the formats swapped), in 64 bits.
std::int64_t Requantise(std::int64_t value, int fromQ, int toQ) {
    // Going to fewer fraction bits rounds toward minus infinity; going to more multiplies, so a
    // negative value keeps its sign.
    return fromQ >= toQ ? value >> (fromQ - toQ) : value * (std::int64_t{1} << (toQ - fromQ));
}

/// The angle moved into (-period/2, period/2] by whole periods.
std::int64_t Reduce(std::int64_t angle, std::int64_t period) {
    // The remainder takes the sign of the angle, so one correction by a period is enough. With
    // period 102942, 77207 becomes -25735.
    std::int64_t r = angle % period;
    if (r > period / 2) {
        r -= period;
    } else if (r <= -period / 2) {
        r += period;
    }
    return r;
}

struct SinCos {
    std::int64_t sine = 0;
    std::int64_t cosine = 0;
};

/// Rotation mode over an angle in [-pi/2, pi/2], 2.14 in and out.
SinCos Rotate(std::int64_t angle) {
    // The rotations lengthen the vector by a fixed factor. Starting at the gain instead of 1.0
    // cancels that, so no final scaling is needed.
    std::int64_t x = kGain;
    std::int64_t y = 0;
    std::int64_t z = angle;
    // The table adds up to 28560, more than pi/2 at 25736, so z can be driven close to 0 from
    // anywhere in the stated range.
    for (int i = 0; i < kRotations; ++i) {
        // Both steps are taken from the old x and y before either changes.
        const std::int64_t dx = y >> i;
        const std::int64_t dy = x >> i;
        if (z >= 0) {
            x -= dx;
            y += dy;
            z -= kArcTangents[static_cast<std::size_t>(i)];
        } else {
            x += dx;
            y -= dy;
            z += kArcTangents[static_cast<std::size_t>(i)];
        }
    }
    return {y, x};
}

/// Sine and cosine in 2.14 of any 2.14 angle.
SinCos SinCosInner(std::int64_t angle) {
    std::int64_t r = Reduce(angle, kTwoPi);
    bool flip = false;
    // Half a turn brings the angle within reach of Rotate and negates both sine and cosine, which
    // flip undoes. Pi itself becomes 0, whose cosine is then negated to about -1.0.
    if (r > kHalfPi) {
        r -= kPi;
        flip = true;
    } else if (r < -kHalfPi) {
        r += kPi;
        flip = true;
    }
    SinCos result = Rotate(r);
    if (flip) {
        result.sine = -result.sine;
        result.cosine = -result.cosine;
    }
    return result;
}

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

/// Vectoring mode: atan(y / x) in 2.14 for x >= 0, not both 0.
std::int64_t ArcTangent(std::int64_t y, std::int64_t x) {
    // Must come first: two zeros would never leave the doubling loop below.
    if (x == 0 && y == 0) {
        return 0;
    }
    constexpr std::int64_t kTop = std::int64_t{1} << kVectorBits;
    // Scaling both by the same factor keeps their quotient. The larger magnitude ends in
    // 2^27..2^28, leaving low bits for the shifts in the rotations to use up.
    while (Abs(x) >= kTop || Abs(y) >= kTop) {
        x >>= 1;
        y >>= 1;
    }
    while (Abs(x) < kTop / 2 && Abs(y) < kTop / 2) {
        x *= 2;
        y *= 2;
    }
    std::int64_t z = 0;
    for (int i = 0; i < kRotations; ++i) {
        const std::int64_t dx = y >> i;
        const std::int64_t dy = x >> i;
        if (y > 0) {
            x += dx;
            y -= dy;
            z += kArcTangents[static_cast<std::size_t>(i)];
        } else {
            x -= dx;
            y += dy;
            z -= kArcTangents[static_cast<std::size_t>(i)];
        }
    }
    // The vector's final length is not used, so the gain needs no correction here.
    return z;
}

std::int32_t InnerToFixed(std::int64_t value) {
    return static_cast<std::int32_t>(Requantise(value, kInnerBits, 16));
}

}  // namespace

void fxmath_sinCosQFx(std::int32_t angle, std::int32_t q, std::int32_t* sine, std::int32_t* cosine) {
    SinCos result;
    // An unsupported q skips the work and leaves the zeros that result starts with.
    if (q >= 0 && q <= kMaxQ) {
        result = SinCosInner(Requantise(angle, q, kInnerBits));
        result.sine = Requantise(result.sine, kInnerBits, q);
        result.cosine = Requantise(result.cosine, kInnerBits, q);
    }
    if (sine != nullptr) {
        *sine = static_cast<std::int32_t>(result.sine);
    }
    if (cosine != nullptr) {
        *cosine = static_cast<std::int32_t>(result.cosine);
    }
}

void fxmath_sinCosFx(std::int32_t angle, std::int32_t* sine, std::int32_t* cosine) {
    fxmath_sinCosQFx(angle, kInnerBits, sine, cosine);
}

std::int32_t fxmath_sinFx(std::int32_t angle) {
    std::int32_t sine = 0;
    fxmath_sinCosQFx(angle, 16, &sine, nullptr);
    return sine;
}

std::int32_t fxmath_cosFx(std::int32_t angle) {
    std::int32_t cosine = 0;
    fxmath_sinCosQFx(angle, 16, nullptr, &cosine);
    return cosine;
}

std::int32_t fxmath_tanFx(std::int32_t angle) {
    // Tangent repeats every pi, so reducing by pi lands in Rotate's range with no sign to restore.
    // The 2.14 scale cancels in the quotient.
    const SinCos r = Rotate(Reduce(Requantise(angle, 16, kInnerBits), kPi));
    return FixedDiv(static_cast<Fixed>(r.sine), static_cast<Fixed>(r.cosine));
}

// The value and 1.0 share the 16.16 scale, so their quotient is the plain value; 65536 gives about
// pi/4.
std::int32_t fxmath_aTanFx(std::int32_t value) { return InnerToFixed(ArcTangent(value, kFixedOne)); }

std::int32_t fxmath_aTan2Fx(std::int32_t y, std::int32_t x) {
    if (x == 0 || y == 0) {
        return 0;
    }
    // In 64 bits the smallest 32-bit value can be negated too.
    std::int64_t wideY = y;
    std::int64_t wideX = x;
    // The same quotient from the right half-plane.
    if (wideX < 0) {
        wideX = -wideX;
        wideY = -wideY;
    }
    return InnerToFixed(ArcTangent(wideY, wideX));
}

std::int32_t fxmath_aSinFx(std::int32_t value) {
    if (value > kFixedOne || value < -kFixedOne) {
        return kFxDomainError;
    }
    // Uses asin v = atan(v / sqrt(1 - v x v)). The range check keeps the root's argument at 0 or
    // more; at 1.0 or -1.0 it is 0, and ArcTangent accepts an x of 0.
    const std::int32_t cosine = fxmath_sqrtFx(kFixedOne - fxmath_multFx(value, value));
    if (value == 0) {
        return 0;
    }
    return InnerToFixed(ArcTangent(value, cosine));
}

std::int32_t fxmath_aCosFx(std::int32_t value) {
    // Checked here as well, or the error value -1 from the arc sine would be subtracted as though
    // it were an angle.
    if (value > kFixedOne || value < -kFixedOne) {
        return kFxDomainError;
    }
    return InnerToFixed(kHalfPi) - fxmath_aSinFx(value);
}
