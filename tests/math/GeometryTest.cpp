// Distances, the ground triangle test, headings, the matrix conversion and the random sources.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "commonSrc/math/Geometry.h"
#include "commonSrc/math/Random.h"

namespace {

constexpr Fixed kMax = std::numeric_limits<Fixed>::max();

// The cast truncates toward zero, so F(0.04) is 2621, not 2621.44. The argument must stay inside
// the signed 16.16 range, just under 32768.0, or the cast has no defined result.
constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

// The fixed distance worked in double: squares floor((d >> 1)² / 2^14), floor root, times 256.
double OracleDistance(std::initializer_list<double> differences) {
    // For a 3-4-5 triangle, 3.0 gives half = 98304 and a square of 589824, and 4.0 adds 1048576.
    // The root of 1638400 is 1280, and 1280 · 256 = 327680, which is 5.0. Flooring the root makes
    // each result a multiple of 256.
    double sum = 0;
    for (const double d : differences) {
        // Floor, not truncation, matches an arithmetic right shift for negative odd differences:
        // -3 becomes -2, not -1.
        const double half = std::floor(d / 2.0);
        sum += std::floor(half * half / 16384.0);
    }
    return std::floor(std::sqrt(sum)) * 256.0;
}

TEST(Distance, WorksInTheGroundPlaneAndInSpace) {
    EXPECT_EQ(Distance(0, 0, F(3.0), F(4.0)), F(5.0));
    EXPECT_EQ(Distance(0, 0, 0, F(1.0), F(2.0), F(2.0)), F(3.0));
    EXPECT_EQ(Distance(Vector3{}, Vector3{F(1.0), F(2.0), F(2.0)}), F(3.0));
}

TEST(Distance, HoldsPast128MetresAndSaturatesPastTheFixedRange) {
    const struct {
        Fixed x1, z1, x2, z2;
        Fixed expected;
    } ground[] = {
        {0, 0, F(300.0), F(400.0), F(500.0)},
        {F(-150.0), 0, F(150.0), 0, F(300.0)},
        {F(-1000.0), F(-1000.0), F(2000.0), F(3000.0), F(5000.0)},
        {F(-30000.0), 0, F(30000.0), 0, kMax},  // the 60000.0 difference itself leaves 32 bits
    };
    for (const auto& c : ground)
        EXPECT_EQ(Distance(c.x1, c.z1, c.x2, c.z2), c.expected) << c.x2;

    EXPECT_EQ(Distance(F(-100.0), F(-100.0), F(-100.0), F(100.0), F(100.0), F(100.0)),
              static_cast<Fixed>(OracleDistance({F(200.0), F(200.0), F(200.0)})));
    // One step of the floored root is 256 units, so this is the largest gap allowed from the true
    // length.
    EXPECT_NEAR(Distance(F(-100.0), F(-100.0), F(-100.0), F(100.0), F(100.0), F(100.0)),
                F(200.0 * std::sqrt(3.0)), 256);
    // A long hit: 150 metres from the stumps along both axes.
    EXPECT_EQ(Distance(Vector3{F(150.0), 0, F(-150.0)}, Vector3{0, 0, 0}),
              static_cast<Fixed>(OracleDistance({F(150.0), 0, F(-150.0)})));
    EXPECT_EQ(Distance(Vector3{F(-150.0), 0, 0}, Vector3{F(150.0), 0, 0}), F(300.0));
}

TEST(Distance, IsBitExactWithinTheWorkingRange) {
    std::mt19937 random(31337);
    // Differences reach 72.0 either way, so the pairs fall on both sides of the vector form's 30.0
    // limit.
    std::uniform_int_distribution<Fixed> coordinate(F(-36.0), F(36.0));
    for (int i = 0; i < 20000; ++i) {
        const Fixed x1 = coordinate(random), y1 = coordinate(random), z1 = coordinate(random);
        const Fixed x2 = coordinate(random), y2 = coordinate(random), z2 = coordinate(random);
        const double dx = static_cast<double>(x1) - x2;
        const double dy = static_cast<double>(y1) - y2;
        const double dz = static_cast<double>(z1) - z2;
        ASSERT_EQ(Distance(x1, y1, z1, x2, y2, z2), static_cast<Fixed>(OracleDistance({dx, dy, dz})));
        ASSERT_EQ(Distance(x1, z1, x2, z2), static_cast<Fixed>(OracleDistance({dx, dz})));
        // Differences below 30.0 take the same fixed squares in the vector form.
        if (dx < 30 * 65536.0 && dy < 30 * 65536.0 && dz < 30 * 65536.0) {
            // The condition has no lower bound, so large negative differences are compared here
            // too. Whole-metre counting depends on the sign of first minus second.
            ASSERT_EQ(Distance(Vector3{x1, y1, z1}, Vector3{x2, y2, z2}),
                      static_cast<Fixed>(OracleDistance({dx, dy, dz})));
        }
    }
}

TEST(Distance, VectorFormCountsWholeMetresFromThirtyAndSoDependsOnOrder) {
    const Vector3 a{F(40.0), 0, 0};
    const Vector3 b{0, F(30.5), 0};
    // 40² + 30.5² = 2530.25 against 40² + 30² = 2500.
    EXPECT_EQ(Distance(a, b), static_cast<Fixed>(std::floor(std::sqrt(2530.25 * 65536.0)) * 256.0));
    EXPECT_NEAR(Distance(a, b) / 65536.0, 50.30, 0.01);
    // With the operands swapped the differences are -40.0 and +30.5. Now y is the one cut to 30,
    // so 1600 + 900 gives exactly 50.0, while the other order kept the half metre.
    EXPECT_EQ(Distance(b, a), F(50.0));
    EXPECT_EQ(Distance(Vector3{F(30.75), 0, 0}, Vector3{}), F(30.0));
}

TEST(PointinTriangle, CountsEdgeCrossings) {
    // The triangle is (0,0), (10,0), (0,10), so its slanted edge is x + z = 10. The point (4.9,
    // 5.0) sums to 9.9 and is inside, while (6, 6) sums to 12 and is not. The corner at the origin
    // and the middle of the bottom edge count as inside.
    const struct {
        double px, pz;
        int inside;
    } cases[] = {{6.0, 6.0, 0},  {1.0, 1.0, 1},  {0.0, 0.0, 1}, {5.0, 0.0, 1},
                 {-1.0, 1.0, 0}, {1.0, -1.0, 0}, {4.9, 5.0, 1}, {11.0, 0.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointinTriangle(F(c.px), F(c.pz), 0, 0, F(10.0), 0, 0, F(10.0)), c.inside)
            << c.px << "," << c.pz;
    }
    // A flat triangle has no edge crossing any line.
    EXPECT_EQ(PointinTriangle(F(1.0), 0, 0, 0, F(5.0), 0, F(10.0), 0), 0);
}

TEST(LookAtPos, GivesWholeDegreeHeadingsByQuadrant) {
    // The arc sine series reads 1.0 (clamped to 65530) as 73 degrees and 0.7071 as 44.
    const struct {
        // The two series readings explain the table: 287 is 360 - 73, 316 is 360 - 44, 224 is 180
        // + 44 and 136 is 180 - 44. A start only 0.04 from the target gives 0, not 287.
        double x0, z0;
        int heading;
    } cases[] = {{10.0, 0.0, 287},  {0.0, 10.0, 180},   {0.0, -10.0, 0},    {-10.0, 0.0, 73},
                 {10.0, 10.0, 224}, {10.0, -10.0, 316}, {-10.0, 10.0, 136}, {-10.0, -10.0, 44},
                 {0.04, 0.0, 0},    {300.0, 0.0, 287}};
    for (const auto& c : cases)
        EXPECT_EQ(LookAtPos(F(c.x0), F(c.z0), 0, 0), c.heading) << c.x0 << "," << c.z0;
}

TEST(CalculatePredictor, StepsAlongTheSummedHeading) {
    // The two angles are added in degrees: 30 + 60 = 90 steps along +x, a sum of 0 along +z and
    // 180 along -z.
    EXPECT_EQ(CalculatePredictor(F(30.0), F(60.0), F(10.0)), (Vector3{F(10.0), 0, 0}));
    EXPECT_EQ(CalculatePredictor(0, 0, F(10.0)), (Vector3{0, 0, F(10.0)}));
    EXPECT_EQ(CalculatePredictor(F(100.0), F(80.0), F(4.0)), (Vector3{0, 0, F(-4.0)}));
}

TEST(ConvertMatrix, ScalesEveryEntryToFloat) {
    std::array<Fixed, 16> entries{};
    // The entries run from -2.0 to 5.5 in halves, which float holds exactly, so equality is a fair
    // check.
    for (std::size_t i = 0; i < 16; ++i)
        entries[i] = static_cast<Fixed>(i) * F(0.5) - F(2.0);
    std::array<float, 16> floats{};
    ConvertMatrix(entries, floats);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(floats[i], static_cast<float>(i) * 0.5f - 2.0f) << i;
}

TEST(BBSRand, SquaresModuloTheModulus) {
    BBSRand generator;
    EXPECT_EQ(generator.seed, 867504557);
    EXPECT_EQ(generator.modulus, 823571083);
    // 867504557² modulo 2^32 is -304451863 as a signed word, already inside the modulus.
    EXPECT_EQ(generator.GetNextInt(), -304451863);
    EXPECT_EQ(generator.state, -304451863);

    BBSRand seeded(3);
    // The product is 2753700933, past the signed maximum, so the stored modulus is negative. The
    // states 9 and 81 are far below its magnitude and come back as plain squares.
    EXPECT_EQ(seeded.modulus, static_cast<std::int32_t>(917900311u * 3u));
    EXPECT_EQ(seeded.GetNextInt(), 9);
    EXPECT_EQ(seeded.GetNextInt(), 81);
    // An empty range returns its lower bound.
    EXPECT_EQ(seeded.GetNextInt(5, 5), 5u);
    const std::uint32_t ranged = seeded.GetNextInt(10, 20);
    EXPECT_GE(ranged, 10u);
    EXPECT_LT(ranged, 20u);
    const float unit = seeded.GetNextFloat();
    // The state is read after the call, so the float must come from the value this step stored.
    EXPECT_EQ(unit, static_cast<float>(seeded.state) * 4.656613e-10f);

    // A zero seed gives a zero modulus; the step stays defined and reseeds from 0.
    BBSRand zero(0);
    EXPECT_EQ(zero.GetNextInt(), 0);
}

TEST(GetRandomNumber, StaysWithinItsBounds) {
    for (int i = 0; i < 200; ++i) {
        // Both bounds can be returned here, unlike the upper bound of BBSRand's ranged form.
        const int n = GetRandomNumber(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LE(n, 4);
    }
    EXPECT_EQ(GetRandomNumber(7, 7), 7);
    // A reversed range returns the first argument.
    EXPECT_EQ(GetRandomNumber(7, 2), 7);
}

}  // namespace
