// Vector3 and Vector: products, lengths and normalisation by the fixed rules, lengths past 128.0
// included.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Vector.h"
#include "commonSrc/math/Vector3.h"

namespace {

// Lengths and the fixed division saturate at these two limits, whereas sums and differences wrap
// from one to the other.
constexpr Fixed kMax = std::numeric_limits<Fixed>::max();
constexpr Fixed kMin = std::numeric_limits<Fixed>::min();

// The cast truncates toward zero, but the values passed in these tests are whole numbers or
// halves, so each converts exactly: 1.5 gives 98304.
constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

// The fixed length worked in double: fixed squares floor((c >> 1)² / 2^14), their sum's floor root,
// times 256. Exact in double for components below 2^25.
double OracleLength(Fixed x, Fixed y, Fixed z) {
    // Flooring the half mirrors an arithmetic right shift for negative components too: -3 becomes
    // -2, not -1.
    const auto square = [](Fixed c) {
        const double half = std::floor(c / 2.0);
        return std::floor(half * half / 16384.0);
    };
    // The root carries 8 fraction bits, so a length is a multiple of 256 raw units. For (3.0, 4.0,
    // 0) the squares are 589824 and 1048576, their sum's root is 1280, and 1280 * 256 = 327680,
    // which is 5.0.
    return std::floor(std::sqrt(square(x) + square(y) + square(z))) * 256.0;
}

TEST(Vector3Length, FollowsTheFixedRootRule) {
    const struct {
        Vector3 v;
        Fixed length{};
    } cases[] = {
        {{F(3.0), F(4.0), 0}, 327680},
        {{F(1.0), F(1.0), F(1.0)}, 113408},
        {{0, 0, 0}, 0},
        {{100, 0, 0}, 0},  // raw units: the fixed square is 0
        // From 128.0 up the 32-bit sum used to wrap; it is taken in 64 bits now.
        {{F(200.0), 0, 0}, F(200.0)},
        {{F(300.0), F(-400.0), 0}, F(500.0)},
        {{F(-1000.0), F(2000.0), F(2000.0)}, F(3000.0)},
        {{F(30000.0), F(30000.0), 0}, kMax},  // 42426.4 saturates
        {{kMin, kMin, kMin}, kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.Lengthx(), c.length) << c.v.x << "," << c.v.y << "," << c.v.z;
}

TEST(Vector3Length, IsBitExactBelow128AndCloseAbove) {
    // The constant seed repeats the same vectors on each run. With components within 73.0 the
    // longest vector is about 126.4, so the whole sample stays below 128.0.
    std::mt19937 random(2024);
    std::uniform_int_distribution<Fixed> small(F(-73.0), F(73.0));
    for (int i = 0; i < 20000; ++i) {
        const Vector3 v{small(random), small(random), small(random)};
        ASSERT_EQ(v.Lengthx(), static_cast<Fixed>(OracleLength(v.x, v.y, v.z)))
            << v.x << "," << v.y << "," << v.z;
    }
    // Three components of 18000.0 give a length of about 31177, still under the 32768 limit, so
    // saturation never enters this comparison.
    std::uniform_int_distribution<Fixed> large(F(-18000.0), F(18000.0));
    for (int i = 0; i < 20000; ++i) {
        const Vector3 v{large(random), large(random), large(random)};
        const double exact = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                                       static_cast<double>(v.z) * v.z);
        // The tolerance leaves room for one whole 256-unit step of the floored root plus the
        // smaller loss from truncating the squares.
        ASSERT_NEAR(v.Lengthx(), exact, 300.0) << v.x << "," << v.y << "," << v.z;
    }
}

// 3.0 / 5.0 is 39321.6 raw units and becomes 39321. The negative case gives -39321, which shows
// truncation toward zero, since a floor would give -39322.
TEST(Vector3Normalizex, DividesByTheFixedLengthTruncating) {
    const struct {
        Vector3 v;
        Vector3 expected;
    } cases[] = {
        {{F(3.0), F(4.0), 0}, {39321, 52428, 0}},
        {{F(-3.0), 0, F(4.0)}, {-39321, 0, 52428}},
        {{F(300.0), F(400.0), 0}, {39321, 52428, 0}},  // past 128.0, no longer wrapped
        {{100, 0, 0}, {100, 0, 0}},                    // zero fixed length: unchanged
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 v = c.v;
        v.Normalizex();
        EXPECT_EQ(v, c.expected) << c.v.x << "," << c.v.y << "," << c.v.z;
    }
}

TEST(Vector3Length, IntegerFormsTakeWholeNumbers) {
    EXPECT_EQ((Vector3{3, 4, 0}).Length(), 5);
    EXPECT_EQ((Vector3{-2, 3, 6}).Length(), 7);
    // 30000² + 40000² leaves 32 bits; the sum is taken in 64.
    EXPECT_EQ((Vector3{30000, -40000, 0}).Length(), 50000);
    EXPECT_EQ((Vector3{kMin, kMin, kMin}).Length(), kMax);

    // The integer form divides by the integer length, so a component shorter than that length
    // drops to 0: -250 / 269 is 0. Only a vector along one axis keeps a nonzero component, as the
    // next case does.
    Vector3 v{100, -250, 0};
    v.Normalize();  // integer length 269
    EXPECT_EQ(v, (Vector3{0, 0, 0}));
    Vector3 w{0, -500, 0};
    w.Normalize();
    EXPECT_EQ(w, (Vector3{0, -1, 0}));
    Vector3 zero{};
    zero.Normalize();
    EXPECT_EQ(zero, (Vector3{}));

    // The static form takes whole numbers but returns a 16.16 unit vector: 3 * 65536 / 5 = 39321.
    // It needs the integer length, because the fixed length of such small raw values is 0.
    Vector3 source{3, 4, 0};
    EXPECT_EQ(Vector3::Normalize(source), (Vector3{39321, 52428, 0}));
    EXPECT_EQ(source, (Vector3{3, 4, 0}));
    Vector3 none{};
    EXPECT_EQ(Vector3::Normalize(none), (Vector3{}));
}

TEST(Vector3Products, UseTheFixedMultiply) {
    const Vector3 a{F(1.0), F(2.0), F(3.0)};
    const Vector3 b{F(4.0), F(-5.0), F(6.0)};
    EXPECT_EQ(a.Dot(b), F(12.0));
    EXPECT_EQ(a.Cross(b), (Vector3{F(27.0), F(6.0), F(-13.0)}));
    EXPECT_EQ((Vector3{F(1.0), 0, 0}).Cross(Vector3{0, F(1.0), 0}), (Vector3{0, 0, F(1.0)}));
    EXPECT_EQ(a.LengthSquared(), F(14.0));

    // Odd raw components lose their low bit in every product.
    const Vector3 odd{3, -3, F(1.5)};
    // Halving floors, so 3 becomes 1 and -3 becomes -2 before the multiply. By 1.0 they come back
    // as 2 and -4, so multiplying by one is not an identity for odd values.
    EXPECT_EQ(odd * kFixedOne, (Vector3{2, -4, F(1.5)}));
    EXPECT_EQ(odd * Vector3(F(2.0), F(2.0), F(-2.0)), (Vector3{4, -8, F(-3.0)}));
    Vector3 scaled = a;
    scaled *= F(0.5);
    EXPECT_EQ(scaled, (Vector3{F(0.5), F(1.0), F(1.5)}));
}

// The two operators differ: /= is a 16.16 division, while / divides the raw integers and modifies
// its left operand, so a bare statement such as raw / 0 is a real call.
TEST(Vector3Division, FixedAndPlainIntegerForms) {
    Vector3 v{F(1.0), F(-1.0), F(3.0)};
    v /= F(3.0);
    EXPECT_EQ(v, (Vector3{21845, -21845, F(1.0)}));

    Vector3 raw{7, -7, 9};
    Vector3& same = raw / 2;  // divides in place and hands back the same vector
    EXPECT_EQ(&same, &raw);
    EXPECT_EQ(raw, (Vector3{3, -3, 4}));
    raw / 0;  // a zero divisor leaves it alone
    EXPECT_EQ(raw, (Vector3{3, -3, 4}));
    // The quotient 2^31 does not fit in 32 bits, and a plain C++ division of these operands would
    // be undefined behaviour.
    Vector3 extreme{kMin, 0, 0};
    extreme / -1;  // wraps rather than trapping
    EXPECT_EQ(extreme.x, kMin);

    // Unlike the plain form, the fixed division by zero changes the vector: each component goes to
    // the limit of its own sign, and 0 stays 0.
    Vector3 byZero{F(1.0), F(-1.0), 0};
    byZero /= 0;
    EXPECT_EQ(byZero, (Vector3{kMax, kMin, 0}));
}

// Negating the minimum gives the minimum again. Because wrapping loses nothing, adding a vector
// and subtracting it restores the start even after an overflow.
TEST(Vector3Sums, WrapInThirtyTwoBits) {
    const Vector3 a{kMax, kMin, 5};
    const Vector3 one{1, 1, 1};
    EXPECT_EQ(a + one, (Vector3{kMin, kMin + 1, 6}));
    EXPECT_EQ(a - one, (Vector3{kMax - 1, kMax, 4}));
    EXPECT_EQ(-a, (Vector3{kMin + 1, kMin, -5}));
    Vector3 b = a;
    b += one;
    b -= one;
    EXPECT_EQ(b, a);
}

TEST(Vector3Transform, AppliesTheMatrixToThePoint) {
    Matrix m;
    m.MakeIdentity();
    m.SetScale(F(2.0), F(3.0), F(4.0));
    // Elements are stored column by column, so index 4 opens the second column. Here x' = 2 * 1 +
    // 1 * 2 + 10 = 14.
    m[4] = F(1.0);  // row 0, column 1: x' gains y
    m.SetTranslation(F(10.0), F(20.0), F(30.0));
    Vector3 p{F(1.0), F(2.0), F(-3.0)};
    p.Transform(m);
    EXPECT_EQ(p, (Vector3{F(14.0), F(26.0), F(18.0)}));
}

TEST(Vector, ActsOnXyzAndHandlesW) {
    const Fixed raw[4] = {F(1.0), F(2.0), F(3.0), F(1.0)};
    Vector v(raw);
    EXPECT_EQ(v[0], F(1.0));
    EXPECT_EQ(v[3], F(1.0));
    // An index outside 0 to 3 reads as 0 on either side.
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v[-1], 0);
    Vector copy;
    copy = raw;
    EXPECT_EQ(copy, v);

    // The raw w of 7 would add 6 units to the dot product if w took part. The cross product sets w
    // to 1.0 whatever the inputs hold.
    const Vector other{F(4.0), F(-5.0), F(6.0), 7};
    EXPECT_EQ(v.Dot(other), F(12.0));
    EXPECT_EQ(v.Cross(other), (Vector{F(27.0), F(6.0), F(-13.0), kFixedOne}));
    const Vector difference = other - v;
    EXPECT_EQ(difference.x, F(3.0));
    EXPECT_EQ(difference.z, F(3.0));

    Vector n{F(3.0), F(4.0), 0, 77};
    EXPECT_EQ(n.Lengthx(), F(5.0));
    n.Normalizex();
    EXPECT_EQ(n, (Vector{39321, 52428, 0, 77}));
    // Counting w would make this length 10 instead of 5. Normalising truncates 3 / 5 and 4 / 5 to
    // 0 and leaves w at 9.
    Vector whole{3, 4, 0, 9};
    EXPECT_EQ(whole.Length(), 5);
    whole.Normalize();
    EXPECT_EQ(whole, (Vector{0, 0, 0, 9}));

    Vector multiplied{2, -3, 4, F(1.0)};
    multiplied *= 5;  // plain integers, w becomes the integer 1
    EXPECT_EQ(multiplied, (Vector{10, -15, 20, 1}));
}

TEST(Vector, TransformsOverFourRowsOrTheRotationOnly) {
    Matrix m;
    m.MakeIdentity();
    m.SetScale(F(2.0), F(2.0), F(2.0));
    m.SetTranslation(F(1.0), F(1.0), F(1.0));
    m[3] = F(1.0);  // bottom row picks up x
    m[15] = F(3.0);

    // The input w is ignored and the point is taken as having w = 1: x' = 2 * 1 + 1 = 3, and w' =
    // 1 * 1 + 3 = 4 from the bottom row.
    Vector p{F(1.0), F(2.0), F(3.0), 12345};
    p.Transform(m);
    EXPECT_EQ(p, (Vector{F(3.0), F(5.0), F(7.0), F(4.0)}));

    // The same matrix without its translation and bottom row: the components are only doubled, and
    // w is reset to 1.0.
    Vector r{F(1.0), F(2.0), F(3.0), 12345};
    r.Transform3(m);
    EXPECT_EQ(r, (Vector{F(2.0), F(4.0), F(6.0), kFixedOne}));
}

}  // namespace
