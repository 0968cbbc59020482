// The arc functions and the tangent: the arc cosine table, the series and their worked values.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commonSrc/math/Sine.h"
#include "commonSrc/math/Trigonometry.h"

namespace {

constexpr Fixed kMax = std::numeric_limits<Fixed>::max();
constexpr Fixed kMin = std::numeric_limits<Fixed>::min();

constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }
constexpr double Degrees(Fixed v) { return v / 65536.0; }

TEST(ArcCosTable, HoldsTheTellingEntriesAndFollowsTheArcCosine) {
    const struct {
        int k;
        Fixed value;
    } rows[] = {{0, 11796490},  {1, 11561768},  {2, 11464489},  {256, 7864326}, {512, 5898245},
                {768, 3932163}, {1022, 332001}, {1023, 234721}, {1024, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(ArcCosTable[static_cast<std::size_t>(row.k)], row.value) << row.k;
    }

    for (std::size_t k = 0; k < ArcCosTable.size(); ++k) {
        const double exact = std::acos(static_cast<double>(k) / 512.0 - 1.0) * 180.0 / M_PI;
        ASSERT_NEAR(Degrees(ArcCosTable[k]), exact, 0.01) << k;
        if (k > 0) {
            ASSERT_LE(ArcCosTable[k], ArcCosTable[k - 1]) << k;
        }
    }
}

TEST(ArcCos, LooksUpWithoutInterpolationAndClamps) {
    const struct {
        Fixed cosine;
        Fixed angle;
    } cases[] = {
        {kFixedOne, 0},
        {0, ArcCosTable[512]},
        {-kFixedOne, ArcCosTable[0]},
        {F(-2.0), ArcCosTable[0]},
        {kMin, ArcCosTable[0]},
        {F(1.5), 0},
        {kMax, 0},
        {F(0.5), ArcCosTable[768]},
        {F(0.5) + 127, ArcCosTable[768]},  // the same 1/512 step
        {F(0.5) + 128, ArcCosTable[769]},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArcCos(c.cosine), c.angle) << c.cosine;
}

TEST(ArcSin, FollowsItsSeriesWorkedValues) {
    const struct {
        double sine;
        double degrees;
    } cases[] = {
        {0.5, 29.98}, {0.91553, 63.90}, {0.99998, 73.66}, {-1.0, -73.67}, {0.0, 0.0}, {-0.5, -29.98},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Degrees(ArcSin(F(c.sine))), c.degrees, 0.006) << c.sine;
    EXPECT_NEAR(Degrees(ArcSin(65535)), 73.66, 0.006);
    EXPECT_EQ(ArcSin(kFixedOne), F(90.0));
    EXPECT_EQ(ArcSin(kFixedOne + 1), 0);
    EXPECT_EQ(ArcSin(kMax), 0);

    // Near zero the series is accurate (with its own value of pi, 205980 / 65536).
    for (double s = -0.3; s <= 0.3; s += 0.01) {
        EXPECT_NEAR(Degrees(ArcSin(F(s))), std::asin(s) * 180.0 / (205980.0 / 65536.0), 0.005) << s;
    }
}

TEST(ArcSin, IsDefinedFarBelowMinusOne) {
    // The powers wrap there; the result means nothing but must not trap.
    for (const Fixed s : {F(-1.5), F(-100.0), kMin}) {
        const Fixed angle = ArcSin(s);
        EXPECT_GE(angle, kMin);
    }
}

TEST(ArcTan, FollowsItsSeriesWorkedValues) {
    const struct {
        double tangent;
        double degrees;
    } cases[] = {{0.5, 26.54}, {1.0, 42.18}, {2.0, 63.44}, {-2.0, -63.44}, {0.0, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Degrees(ArcTan(F(c.tangent))), c.degrees, 0.01) << c.tangent;
}

TEST(ArcTan, LargeTangentsWhosePowersWrapToZeroStayDefined) {
    // The square of 256.0 is 0 modulo 2^32, so every power from the cube on is 0: those reciprocal
    // terms vanish instead of dividing by zero, leaving 180 · (pi/2 − 1/256) / pi = 89.776.
    EXPECT_NEAR(Degrees(ArcTan(F(256.0))), 89.776, 0.002);
    EXPECT_NEAR(Degrees(ArcTan(F(-256.0))), -89.776, 0.002);
    // Elsewhere past 3.4 the wrapped powers make the result meaningless, but never a trap.
    for (Fixed x = F(3.0); x < F(32000.0); x += 977 * 64)
        (void)ArcTan(x);
}

TEST(Tan, DividesTheTableSineByTheTableCosine) {
    const struct {
        double degrees;
        double tangent;
    } cases[] = {{45.0, 1.0}, {30.0, 0.57724}, {-30.0, -0.57828}, {89.0, 59.19}, {0.0, 0.0}};
    for (const auto& c : cases) {
        // Near 90 degrees one unit of the small cosine entry moves the tangent by about 0.05.
        const double tolerance = std::abs(c.tangent) > 10 ? 0.06 : 0.00002;
        EXPECT_NEAR(Degrees(Tan(F(c.degrees))), c.tangent, tolerance) << c.degrees;
    }
    // A zero cosine gives the largest value of the sine's sign.
    EXPECT_EQ(Tan(F(90.0)), kMax);
    EXPECT_EQ(Tan(F(-90.0)), kMin);
    EXPECT_EQ(Tan(F(270.0)), kMin);
}

}  // namespace
