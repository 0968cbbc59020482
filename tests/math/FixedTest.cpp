// The scalar rules: the fixed multiply and divide, the integer root, conversions and the sine lookup.
// Expected values come from the rules worked in exact or double-precision arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Sine.h"

namespace {

// Raw 32-bit limits, which the divide, the root and the conversion return when a result is too
// large to hold.
constexpr Fixed kMax = std::numeric_limits<Fixed>::max();
constexpr Fixed kMin = std::numeric_limits<Fixed>::min();

// Turns a decimal number into sixteen fraction bits, cutting toward zero. The value must lie
// within what Fixed can hold, about -32768 to 32768, since a cast from a double outside that range
// is undefined.
constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

struct BinaryCase {
    Fixed a;
    Fixed b;
    Fixed expected;
};

// Halving rounds down, so a negative odd operand moves away from zero: 3 becomes 1 and 1 * 32768 /
// 2^14 = 2, but -3 becomes -2 and gives -4. For the same reason -1 times one gives -2, while 1
// times one gives 0.
TEST(FixedMul, DropsEachOperandsLowBitBeforeMultiplying) {
    const BinaryCase cases[] = {
        {3, 65536, 2},
        {-3, 65536, -4},
        {65536, 65536, 65536},
        {1, 65536, 0},
        {-1, 65536, -2},
        {F(1.5), F(2.5), F(3.75)},
        {F(-2.0), F(3.0), F(-6.0)},
        {F(100.0), F(300.0), F(30000.0)},
        // 200.0 squared is 40000.0, which leaves 32 bits: only the low word of the product remains.
        {F(200.0), F(200.0), static_cast<Fixed>(static_cast<std::uint32_t>(40000ull * 65536ull))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedMul(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(FixedMul, MatchesTheTruncationRuleOverRandomOperands) {
    std::mt19937 random(12345);
    // Halved operands stay within 2^21, so their product is at most 2^42, which a double holds
    // exactly, and the result is at most 2^28, which fits in a Fixed.
    std::uniform_int_distribution<Fixed> operand(-(1 << 22), 1 << 22);
    for (int i = 0; i < 20000; ++i) {
        const Fixed a = operand(random);
        const Fixed b = operand(random);
        // floor(a/2) · floor(b/2) / 2^14, floored: exact in double at these magnitudes.
        const double expected = std::floor(std::floor(a / 2.0) * std::floor(b / 2.0) / 16384.0);
        ASSERT_EQ(FixedMul(a, b), static_cast<Fixed>(expected)) << a << " * " << b;
    }
}

// Unlike FixedMul, the divide treats both signs alike: one third is 21845.33, which gives 21845 or
// -21845.
TEST(FixedDiv, TruncatesTowardZero) {
    const BinaryCase cases[] = {
        {65536, 196608, 21845},     {-65536, 196608, -21845}, {F(3.0), F(4.0), F(0.75)},
        {F(-7.0), F(2.0), F(-3.5)}, {1, F(2.0), 0},           {-1, F(2.0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedDiv(c.a, c.b), c.expected) << c.a << " / " << c.b;

    std::mt19937 random(777);
    std::uniform_int_distribution<Fixed> value(kMin, kMax);
    // Many of these divisors are below 65536, which is 1.0. Dividing a large value by them gives a
    // quotient wider than 32 bits, so the wrapping rule is tested as well.
    std::uniform_int_distribution<Fixed> divisor(-(1 << 20), 1 << 20);
    for (int i = 0; i < 20000; ++i) {
        const Fixed a = value(random);
        const Fixed b = divisor(random);
        if (b == 0) continue;
        const long double quotient = std::trunc(static_cast<long double>(a) * 65536.0L / b);
        // Keep the low 32 bits of the 64-bit quotient.
        const auto low = static_cast<std::uint32_t>(static_cast<std::int64_t>(quotient));
        ASSERT_EQ(FixedDiv(a, b), static_cast<Fixed>(low)) << a << " / " << b;
    }
}

// A zero dividend has no sign to follow, so 0 / 0 gives 0 and not a limit.
TEST(FixedDiv, ZeroDivisorGivesTheLargestValueOfTheDividendsSign) {
    EXPECT_EQ(FixedDiv(5, 0), kMax);
    EXPECT_EQ(FixedDiv(kMin, 0), kMin);
    EXPECT_EQ(FixedDiv(-1, 0), kMin);
    EXPECT_EQ(FixedDiv(0, 0), 0);
    // The one quotient that leaves 64-bit range is not reachable: -2^47 / -1 just wraps to 0.
    EXPECT_EQ(FixedDiv(kMin, -1), 0);
}

TEST(IntSqrt, IsTheFloorRootAndDefinedOutsideTheWorkingRange) {
    const struct {
        std::int32_t n;
        std::int32_t root;
    } cases[] = {{0, 0},           {1, 1},        {3, 1},  {4, 2},   {99, 9}, {(1 << 30) - 1, 32767},
                 {1 << 30, 32768}, {kMax, 46340}, {-1, 0}, {kMin, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(IntSqrt(c.n), c.root) << c.n;

    // 46340 is the largest root whose square fits in 32 signed bits. Testing each square and the
    // number just below it checks both sides of every point where the floor root changes.
    for (std::int64_t k = 1; k <= 46340; ++k) {
        const auto square = static_cast<std::int32_t>(k * k);
        ASSERT_EQ(IntSqrt(square), k);
        ASSERT_EQ(IntSqrt(square - 1), k - 1);
    }
    EXPECT_EQ(IntSqrt64(~std::uint64_t{0}), 0xFFFFFFFFu);
    EXPECT_EQ(IntSqrt64(std::uint64_t{1} << 62), 1u << 31);
}

// The argument is a sum of squares with sixteen fraction bits, so its plain root has only eight.
// For 25.0 that root is 1280, and another factor of 256 gives 327680, which is 5.0.
TEST(FixedRootOfSquares, RestoresSixteenFractionBitsAndSaturates) {
    EXPECT_EQ(FixedRootOfSquares(25ll * 65536), F(5.0));
    EXPECT_EQ(FixedRootOfSquares(0), 0);
    EXPECT_EQ(FixedRootOfSquares(-5), 0);
    // The root would be 40000.0, above the largest Fixed, so it is held at the limit and does not
    // wrap to a negative length.
    EXPECT_EQ(FixedRootOfSquares(40000ll * 40000 * 65536), kMax);
}

TEST(FixedConversion, ScalesByTwoToTheSixteenAndTruncates) {
    EXPECT_EQ(FixedToFloat(98304), 1.5f);
    EXPECT_EQ(FixedToFloat(-65536), -1.0f);
    EXPECT_FLOAT_EQ(FixedToFloat(1), 1.52587890625e-5f);
    EXPECT_EQ(FloatToFixed(1.5), 98304);
    EXPECT_EQ(FloatToFixed(-1.00001), -65536);  // -65536.65 truncates toward zero
    EXPECT_EQ(FloatToFixed(0.99999), 65535);
    // Values out of range are held at the limits and NaN becomes 0, so no input reaches a cast
    // whose result is undefined.
    EXPECT_EQ(FloatToFixed(1e10), kMax);
    EXPECT_EQ(FloatToFixed(-1e10), kMin);
    EXPECT_EQ(FloatToFixed(std::nan("")), 0);
}

// Entry k stands for k * 90 / 1024 degrees. The table reaches 65536 before the quarter turn is
// complete: entry 1020 holds it although the exact sine there is about 65534.8.
TEST(SineTable, HoldsTheTellingEntriesAndStaysJustAboveTheSine) {
    const struct {
        int k;
        Fixed value;
    } rows[] = {{0, 0},        {1, 101},      {256, 25090},  {512, 46356},  {768, 60560},  {1000, 65494},
                {1019, 65535}, {1020, 65536}, {1021, 65536}, {1022, 65536}, {1023, 65536}, {1024, 65536}};
    for (const auto& row : rows) {
        EXPECT_EQ(SineTable[static_cast<std::size_t>(row.k)], row.value) << row.k;
    }

    for (std::size_t k = 0; k < SineTable.size(); ++k) {
        const double exact = 65536.0 * std::sin(static_cast<double>(k) * 90.0 / 1024.0 * M_PI / 180.0);
        ASSERT_GE(SineTable[k], std::floor(exact)) << k;
        ASSERT_LE(SineTable[k], exact + 16.0) << k;
        // Entries never fall from one to the next, so a larger angle in the first quadrant cannot
        // give a smaller sine.
        if (k > 0) {
            ASSERT_GE(SineTable[k], SineTable[k - 1]) << k;
        }
    }
}

// A full turn has 4096 steps, 1024 to a quadrant. The cosines match the sine of 90 degrees minus
// the angle, each cut down separately: for 30 degrees that is 60, step 682.67, so entry 682, while
// for -30 it is 120, step 1365, which mirrors to 2048 - 1365 = 683.
TEST(FixedSin, LooksUpTheTruncatedStepInEachQuadrant) {
    const struct {
        double degrees;
        Fixed sine;
        Fixed cosine;
    } cases[] = {
        {0.0, 0, 65536},
        {90.0, 65536, 0},
        {180.0, 0, -65536},
        {270.0, -65536, 0},
        {-90.0, -65536, 0},
        // 30 degrees is step 341.33, cut to 341; -30 rounds down to step -342.
        {30.0, SineTable[341], SineTable[682]},
        {-30.0, -SineTable[342], SineTable[683]},
        {390.0, SineTable[341], SineTable[682]},
        {150.0, SineTable[342], -SineTable[683]},
    };
    for (const auto& c : cases) {
        const Fixed angle = F(c.degrees);
        EXPECT_EQ(FixedSin(angle), c.sine) << c.degrees;
        EXPECT_EQ(FixedCos(angle), c.cosine) << c.degrees;
    }
    // Steps round down and not toward zero, so the sine of a negated angle is not exactly the
    // negated sine. Code that needs exact symmetry cannot rely on it.
    EXPECT_NE(FixedSin(F(-30.0)), -FixedSin(F(30.0)));
}

TEST(FixedSin, FollowsTheSineWithinOneTableStep) {
    // One step of 360/4096 degrees moves the sine by at most 101 units; the table adds up to 16.
    for (Fixed angle = F(-720.0); angle <= F(720.0); angle += 4099) {
        // The angle grows by 4099 raw units, less than the 5760 of one table step, so no step is
        // passed over. The tolerance of 118 is 101 + 16 with one unit to spare.
        const double radians = angle / 65536.0 * M_PI / 180.0;
        ASSERT_NEAR(FixedSin(angle), 65536.0 * std::sin(radians), 118.0) << angle;
        ASSERT_NEAR(FixedCos(angle), 65536.0 * std::cos(radians), 118.0) << angle;
    }
    // Extreme angles fold without overflow.
    EXPECT_GE(FixedSin(kMin), -65536);
    // kMin is -32768 degrees, and subtracting it from 90 leaves the signed 32-bit range, which
    // makes the cosine the harder of these two cases.
    EXPECT_LE(FixedCos(kMin), 65536);
}

}  // namespace
