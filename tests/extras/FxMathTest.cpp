/*
 * Compares fixed-point functions with floating-point results from the standard library, and pins
 * exact answers for input outside a function's domain or range. Fx() turns a real number into
 * 16.16 and Real() turns a result back. Approximated functions are given a tolerance, while roots,
 * products, quotients and shifts must match exactly. Where a test uses q, it is the number of
 * fraction bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "commonSrc/extras/FxMath.h"

namespace {

constexpr double kOne = 65536.0;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Rounds to the nearest step, so Fx(0.1) is 6554 (from 6553.6). The value must lie within about
// -32768 to 32768 to fit the result.
std::int32_t Fx(double value) { return static_cast<std::int32_t>(std::lround(value * kOne)); }
double Real(std::int32_t fixed, int q = 16) { return fixed / std::ldexp(1.0, q); }

// 14 CORDIC rotations in 2.14 settle to within a few units of 2^-14.
constexpr double kTrigTolerance = 1e-3;

// 20 radians is a little over three turns, so the angle has to be reduced from both signs.
TEST(FxMath, SineAndCosineFollowDoublePrecisionOverManyTurns) {
    for (double angle = -20.0; angle <= 20.0; angle += 0.0137) {
        EXPECT_NEAR(Real(fxmath_sinFx(Fx(angle))), std::sin(angle), kTrigTolerance) << angle;
        EXPECT_NEAR(Real(fxmath_cosFx(Fx(angle))), std::cos(angle), kTrigTolerance) << angle;
    }
}

TEST(FxMath, SineAndCosineInOtherFormats) {
    for (int q : {4, 8, 14, 24, 30}) {
        for (double angle : {-3.0, -1.2, 0.0, 0.5, 1.5707, 2.9, 6.0}) {
            // A format with q fraction bits holds magnitudes below 2^(31 - q). For q = 30 that is
            // 2, so -3.0, 2.9 and 6.0 are skipped there.
            if (std::abs(angle) >= std::ldexp(1.0, 31 - q)) {
                continue;  // the angle has no value in this format
            }
            std::int32_t s = 0;
            std::int32_t c = 0;
            fxmath_sinCosQFx(static_cast<std::int32_t>(std::lround(std::ldexp(angle, q))), q, &s, &c);
            // Coarse formats add their own rounding of the angle and truncation of the results.
            const double tolerance = kTrigTolerance + 3.0 * std::ldexp(1.0, -q);
            EXPECT_NEAR(Real(s, q), std::sin(angle), tolerance) << "q " << q << " angle " << angle;
            EXPECT_NEAR(Real(c, q), std::cos(angle), tolerance) << "q " << q << " angle " << angle;
        }
    }
    std::int32_t s = 0;
    std::int32_t c = 0;
    fxmath_sinCosFx(12868, &s, &c);  // pi/4 in 2.14
    EXPECT_NEAR(s / 16384.0, std::sqrt(0.5), kTrigTolerance);
    EXPECT_NEAR(c / 16384.0, std::sqrt(0.5), kTrigTolerance);
    for (int q : {-1, 31}) {
        // Set to a value that is not 0, so the checks show that both outputs are written even for
        // a format that is refused.
        s = c = 7;
        fxmath_sinCosQFx(kMax, q, &s, &c);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(c, 0);
    }
}

TEST(FxMath, TangentRepeatsEveryHalfTurn) {
    for (double angle : {-1.4, -0.7, 0.0, 0.3, 1.0, 1.4, 2.0, 3.5, -4.0}) {
        const double expected = std::tan(angle);
        EXPECT_NEAR(Real(fxmath_tanFx(Fx(angle))), expected,
                    kTrigTolerance * (1.0 + expected * expected) * 2.0)
            << angle;
    }
}

TEST(FxMath, ArcFunctionsFollowDoublePrecision) {
    // The step is 1/32, exact in double and in 16.16, so the loop reaches both ends of the domain,
    // -1 and 1, without drifting past them.
    for (double v = -1.0; v <= 1.0; v += 0.03125) {
        EXPECT_NEAR(Real(fxmath_aSinFx(Fx(v))), std::asin(v), kTrigTolerance * 2) << v;
        EXPECT_NEAR(Real(fxmath_aCosFx(Fx(v))), std::acos(v), kTrigTolerance * 2) << v;
    }
    for (double v : {-1000.0, -3.0, -1.0, -0.2, 0.0, 0.01, 0.5, 1.0, 7.5, 30000.0}) {
        EXPECT_NEAR(Real(fxmath_aTanFx(Fx(v))), std::atan(v), kTrigTolerance) << v;
    }
    EXPECT_EQ(fxmath_aSinFx(Fx(1.01)), kFxDomainError);
    EXPECT_EQ(fxmath_aCosFx(Fx(-1.5)), kFxDomainError);
}

// The result is the arc tangent of y / x alone: (1, -1) gives -pi/4, where std::atan2 would give 3
// pi/4. The last pair has the quotient 80000, which does not fit 16.16, yet its angle must still
// be right.
TEST(FxMath, ArcTangentOfAQuotientHasNoQuadrantCorrection) {
    struct Case {
        double y;
        double x;
    };
    for (const Case& c :
         std::vector<Case>{{1, 1}, {1, -1}, {-2, -1}, {3, 0.5}, {-0.001, 200}, {20000, 0.25}}) {
        EXPECT_NEAR(Real(fxmath_aTan2Fx(Fx(c.y), Fx(c.x))), std::atan(c.y / c.x), kTrigTolerance)
            << c.y << " / " << c.x;
    }
    EXPECT_EQ(fxmath_aTan2Fx(0, Fx(-1)), 0);
    // A zero divisor gives 0, not a quarter turn.
    EXPECT_EQ(fxmath_aTan2Fx(Fx(1), 0), 0);
}

// A root in format q is the integer part of sqrt(value * 2^q). For 2.25 in 16.16 that is
// sqrt(147456 * 65536) = 98304, which is 1.5. Negative values and q = 31 give 0.
TEST(FxMath, SquareRootsAreFloorRootsInTheirFormat) {
    for (int q : {0, 8, 16, 30}) {
        for (std::int32_t value : {1, 2, 3, 65536, 131072, 1000000, 123456789, kMax}) {
            const std::int32_t root = fxmath_sqrtQFx(value, q);
            // r^2 <= value * 2^q < (r + 1)^2, in long double.
            const long double scaled = std::ldexp(static_cast<long double>(value), q);
            const long double r = root;
            EXPECT_LE(r * r, scaled) << value << " q " << q;
            EXPECT_GT((r + 1) * (r + 1), scaled) << value << " q " << q;
        }
    }
    EXPECT_EQ(fxmath_sqrtFx(Fx(2.25)), Fx(1.5));
    EXPECT_EQ(fxmath_sqrtFx(-4), 0);
    EXPECT_EQ(fxmath_sqrtQFx(100, 31), 0);
}

// The case of -1 times 0.5 tells truncation from a plain right shift: the exact product is half a
// unit below zero, which truncates to 0, while a shift would give -1.
TEST(FxMath, ProductsAndQuotientsTruncateTowardZero) {
    struct Case {
        std::int32_t a;
        std::int32_t b;
    };
    for (const Case& c : std::vector<Case>{{Fx(1.5), Fx(2.0)},
                                           {Fx(-3.25), Fx(0.1)},
                                           {-1, Fx(0.5)},
                                           {Fx(100), Fx(-7)},
                                           {Fx(-0.001), Fx(-0.002)}}) {
        const long double product = static_cast<long double>(c.a) * c.b / 65536.0L;
        EXPECT_EQ(fxmath_multFx(c.a, c.b), static_cast<std::int32_t>(std::trunc(product)))
            << c.a << " " << c.b;
        const long double quotient = static_cast<long double>(c.a) * 65536.0L / c.b;
        EXPECT_EQ(fxmath_divFx(c.a, c.b), static_cast<std::int32_t>(std::trunc(quotient)))
            << c.a << " " << c.b;
    }
    // Division by zero saturates by the sign of the dividend, and 0 / 0 is 0.
    EXPECT_EQ(fxmath_divFx(Fx(3), 0), kMax);
    EXPECT_EQ(fxmath_divFx(Fx(-3), 0), kMin);
    EXPECT_EQ(fxmath_divFx(0, 0), 0);
}

// Each row gives the results of shifting left and right by the same count. A negative count
// reverses both: 96 by -3 gives 96 / 8 = 12 on the left and 96 * 8 = 768 on the right. Right
// shifts of negative values round down, so -5 ends at -1, not 0.
TEST(FxMath, ShiftsSaturateAndTurnRoundForNegativeCounts) {
    struct Case {
        std::int32_t value;
        std::int16_t count;
        std::int32_t left;
        std::int32_t right;
    };
    const std::vector<Case> cases{
        {1, 4, 16, 0},
        {-8, 2, -32, -2},
        {0x40000000, 1, kMax, 0x20000000},
        {-0x40000000, 1, kMin, -0x20000000},
        {-0x40000000, 2, kMin, -0x10000000},
        {5, 31, kMax, 0},
        {-5, 31, kMin, -1},
        {5, 40, kMax, 0},
        {0, 40, 0, 0},
        {96, -3, 12, 768},
        {3, -40, 0, kMax},
        {-3, -40, -1, kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fxmath_L_shl(c.value, c.count), c.left) << c.value << " << " << c.count;
        EXPECT_EQ(fxmath_L_shr(c.value, c.count), c.right) << c.value << " >> " << c.count;
    }
    // The count -32768 has no positive counterpart in 16 bits, so negating it within that type
    // would not work; the shift must still turn round and saturate.
    EXPECT_EQ(fxmath_L_shr(-7, std::numeric_limits<std::int16_t>::min()), kMin);
}

TEST(FxMath, BaseTwoLogarithmAndPowerFollowDoublePrecision) {
    // Linear interpolation over steps of 1/32 strays by at most (1/32)^2 / 8 / ln 2 from log2.
    for (std::int32_t value : {1, 2, 3, 5, 100, 1000, 65536, 99999, 123456789, kMax}) {
        std::int16_t exponent = -1;
        std::int16_t fraction = -1;
        fxmath_Log2(value, &exponent, &fraction);
        // The logarithm comes in two parts, a whole exponent and a fraction in units of 1/32768.
        // For 3 (log2 about 1.585) the exponent is 1 and the fraction about 19170.
        EXPECT_NEAR(exponent + fraction / 32768.0, std::log2(value), 2.5e-4) << value;
        EXPECT_EQ(exponent, static_cast<int>(std::floor(std::log2(value)))) << value;
    }
    std::int16_t exponent = -1;
    std::int16_t fraction = -1;
    fxmath_Log2(0, &exponent, &fraction);
    EXPECT_EQ(exponent, 0);
    EXPECT_EQ(fraction, 0);

    for (int e : {0, 1, 10, 20, 29}) {
        for (int f : {0, 1000, 16384, 30000, 32767}) {
            const double expected = std::exp2(e + f / 32768.0);
            // The result is a whole number, hence the added 0.5: for 2^1.5, about 2.83, 3 passes
            // and a truncated 2 would not.
            EXPECT_NEAR(fxmath_Pow2(static_cast<std::int16_t>(e), static_cast<std::int16_t>(f)), expected,
                        expected * 2e-4 + 0.5)
                << e << " " << f;
        }
    }
    EXPECT_EQ(fxmath_Pow2(31, 0), kMax);
    EXPECT_EQ(fxmath_Pow2(-1, 0), 0);
}

TEST(FxMath, NaturalLogarithmExponentialAndPower) {
    for (double v : {0.001, 0.5, 1.0, 2.0, 2.718281828, 10.0, 1000.0, 30000.0}) {
        // The expectation starts from the value after rounding to 16.16. Fx(0.001) is 66, or
        // 0.001007, whose logarithm is already 0.007 away from that of 0.001, more than the
        // tolerance.
        EXPECT_NEAR(Real(fxmath_logFx(Fx(v), 16)), std::log(Real(Fx(v))), 1e-3) << v;
    }
    // The second argument is the format of the input only: the integer 1000 with q = 0 still gives
    // its logarithm in 16.16.
    EXPECT_NEAR(Real(fxmath_logFx(1000, 0)), std::log(1000.0), 1e-3);
    EXPECT_EQ(fxmath_logFx(0, 16), kMin);
    EXPECT_EQ(fxmath_logFx(-5, 16), kMin);

    for (double v : {-10.0, -2.0, -0.5, 0.0, 0.25, 1.0, 3.0, 7.0, 10.0}) {
        const double expected = std::exp(v);
        EXPECT_NEAR(Real(fxmath_expFx(Fx(v))), expected, expected * 1e-3 + 2.0 / kOne) << v;
    }
    // 16.16 ends just below 32768, about e^10.4, so 10.0 still fits above and 10.5 saturates. At
    // the other end e^-20 is smaller than one unit and gives 0.
    EXPECT_EQ(fxmath_expFx(Fx(10.5)), kMax);
    EXPECT_EQ(fxmath_expFx(kMax), kMax);
    EXPECT_EQ(fxmath_expFx(Fx(-20.0)), 0);
    EXPECT_EQ(fxmath_expFx(kMin), 0);

    struct Case {
        double base;
        double exponent;
    };
    for (const Case& c : std::vector<Case>{{2.0, 3.0}, {9.0, 0.5}, {10.0, -1.0}, {1.5, 2.5}, {100.0, 0.25}}) {
        const double expected = std::pow(c.base, c.exponent);
        EXPECT_NEAR(Real(fxmath_powFx(Fx(c.base), Fx(c.exponent))), expected, expected * 3e-3)
            << c.base << " ^ " << c.exponent;
    }
    EXPECT_EQ(fxmath_powFx(0, Fx(2.0)), 0);
    // A negative base gives 0 even for a whole exponent, where the true power would be 4.
    EXPECT_EQ(fxmath_powFx(Fx(-2.0), Fx(2.0)), 0);
}

}  // namespace
