// Quaternion turns, blends and conversions, against double-precision rotations.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Quaternion.h"

namespace {

constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

// The turn by `degrees` about a unit axis, in double precision.
Quaternion Exact(double degrees, double ax, double ay, double az) {
    const double half = degrees * M_PI / 360.0;
    const double s = std::sin(half);
    return Quaternion::FromComponents(F(ax * s), F(ay * s), F(az * s), F(std::cos(half)));
}

double Length(const Quaternion& q) {
    return std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                     static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
}

void ExpectNear(const Quaternion& actual, const Quaternion& expected, int units) {
    EXPECT_NEAR(actual.x, expected.x, units);
    EXPECT_NEAR(actual.y, expected.y, units);
    EXPECT_NEAR(actual.z, expected.z, units);
    EXPECT_NEAR(actual.w, expected.w, units);
}

// Normalizex divides by a length with 8 fraction bits, so a "unit" quaternion comes out up to
// 1/255 long or short: compare directions, and lengths to within a few of those steps.
void ExpectSameTurn(const Quaternion& actual, const Quaternion& expected, double tolerance) {
    const double la = Length(actual);
    const double le = Length(expected);
    EXPECT_NEAR(actual.x / la, expected.x / le, tolerance);
    EXPECT_NEAR(actual.y / la, expected.y / le, tolerance);
    EXPECT_NEAR(actual.z / la, expected.z / le, tolerance);
    EXPECT_NEAR(actual.w / la, expected.w / le, tolerance);
}

// The angle of the turn in degrees, whatever the quaternion's length.
double TurnDegrees(const Quaternion& q) {
    const double v = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                               static_cast<double>(q.z) * q.z);
    return 2.0 * std::atan2(v, static_cast<double>(q.w)) * 180.0 / M_PI;
}

TEST(QuaternionNlerp, CopiesAtTheEndsAndBlendsLinearlyBetween) {
    const Quaternion a = Quaternion::FromComponents(3, 5, -7, 65535);
    const Quaternion b = Quaternion::FromComponents(-9, 11, 13, -1);
    Quaternion q;
    q.Nlerp(a, b, kFixedOne);
    EXPECT_EQ(q, a);
    q.Nlerp(a, b, 0);
    EXPECT_EQ(q, b);

    const Quaternion x = Quaternion::FromComponents(kFixedOne, 0, 0, 0);
    const Quaternion y = Quaternion::FromComponents(0, kFixedOne, 0, 0);
    q.Nlerp(x, y, F(0.5));
    EXPECT_EQ(q, Quaternion::FromComponents(F(0.5), F(0.5), 0, 0));  // not normalised
    q.Nlerp(x, y, F(0.25));
    EXPECT_EQ(q, Quaternion::FromComponents(F(0.25), F(0.75), 0, 0));

    Quaternion self = x;
    self.Nlerp(self, y, F(0.5));  // the result may be one of the inputs
    EXPECT_EQ(self, Quaternion::FromComponents(F(0.5), F(0.5), 0, 0));
}

TEST(QuaternionSlerp, InterpolatesFromTheIdentityToAThirtyDegreeTurn) {
    // Half of 30 degrees falls on table step 170, so the turn is 2 × 170 × 90/1024 degrees.
    constexpr double kTurn = 2.0 * 170.0 * 90.0 / 1024.0;
    Quaternion turn;
    turn.SetRotation(F(30.0), Vector3{0, F(1.0), 0});
    ExpectSameTurn(turn, Exact(kTurn, 0, 1, 0), 0.0005);

    const struct {
        Fixed t;
        double degrees;
    } cases[] = {{0, 0.0}, {F(0.25), kTurn / 4}, {F(0.5), kTurn / 2}, {kFixedOne, kTurn}};
    for (const auto& c : cases) {
        Quaternion a;
        Quaternion b = turn;
        const Quaternion q = Quaternion::Slerp(a, b, c.t);
        // The arc cosine has no interpolation: about 0.4 degrees per step near 15 degrees, which
        // the blend weights mostly cancel.
        EXPECT_NEAR(TurnDegrees(q), c.degrees, 0.1) << c.t;
        EXPECT_EQ(q.x, 0);
        EXPECT_EQ(q.z, 0);
        EXPECT_NEAR(Length(q) / 65536.0, 1.0, 0.01) << c.t;
    }
    Quaternion a;
    Quaternion b = turn;
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), Quaternion());
    const Quaternion end = Quaternion::Slerp(a, b, kFixedOne);
    ExpectNear(end, b, 24);
}

TEST(QuaternionSlerp, TakesTheLongWayWhenTheDotProductIsNegative) {
    // A 320-degree turn is the same rotation as -40, but the blend is not flipped to the short arc:
    // halfway is a 160-degree turn, not -20.
    Quaternion a;
    Quaternion b = Exact(320.0, 0, 1, 0);
    const Quaternion q = Quaternion::Slerp(a, b, F(0.5));
    // The two turns nearly cancel in w, which magnifies the 1/255 steps of normalisation and the
    // arc cosine's steps: about a degree in angle and a few percent in length.
    EXPECT_NEAR(TurnDegrees(q), 160.0, 1.5);
    EXPECT_NEAR(Length(q) / 65536.0, 1.0, 0.04);
    // The short way would have been a turn of -20 degrees.
    EXPECT_GT(q.y, F(0.9));
}

TEST(QuaternionSlerp, EqualOrOppositeRotationsGiveTheFirst) {
    const Fixed ts[] = {0, F(0.3), kFixedOne};
    for (const Fixed t : ts) {
        Quaternion a;
        Quaternion b;
        EXPECT_EQ(Quaternion::Slerp(a, b, t), Quaternion()) << t;
        Quaternion c;
        Quaternion opposite = Quaternion::FromComponents(0, 0, 0, -kFixedOne);
        EXPECT_EQ(Quaternion::Slerp(c, opposite, t), Quaternion()) << t;
    }
    // Both arguments are normalised in place.
    Quaternion longA = Quaternion::FromComponents(0, 0, 0, F(2.0));
    Quaternion longB = Quaternion::FromComponents(0, F(3.0), 0, 0);
    (void)Quaternion::Slerp(longA, longB, F(0.5));
    EXPECT_EQ(longA, Quaternion());
    EXPECT_EQ(longB, Quaternion::FromComponents(0, kFixedOne, 0, 0));
}

TEST(QuaternionSetRotation, NormalisesTheAxisAndTheResult) {
    Quaternion q;
    q.SetRotation(F(180.0), Vector3{0, F(2.0), 0});
    EXPECT_EQ(q, Quaternion::FromComponents(0, kFixedOne, 0, 0));

    q.SetRotation(F(90.0), Vector3{F(1.0), F(1.0), 0});
    ExpectSameTurn(q, Exact(90.0, std::sqrt(0.5), std::sqrt(0.5), 0), 0.0005);
}

TEST(QuaternionLength, SumsInSixtyFourBitsAndLeavesZeroAlone) {
    EXPECT_EQ((Quaternion::FromComponents(F(1.0), F(1.0), F(1.0), F(1.0))).Lengthx(), F(2.0));
    EXPECT_EQ((Quaternion::FromComponents(F(200.0), 0, 0, 0)).Lengthx(), F(200.0));
    Quaternion zero = Quaternion::FromComponents(0, 0, 0, 0);
    zero.Normalizex();
    EXPECT_EQ(zero, Quaternion::FromComponents(0, 0, 0, 0));
    Quaternion big = Quaternion::FromComponents(F(300.0), 0, F(400.0), 0);
    big.Normalizex();
    EXPECT_EQ(big, Quaternion::FromComponents(39321, 0, 52428, 0));
}

TEST(QuaternionCreateMatrix, WritesTheUsualLayoutMirroringMatrixSetRotation) {
    std::array<Fixed, 16> m{};
    Quaternion().CreateMatrix(m);
    Matrix identity;
    identity.MakeIdentity();
    EXPECT_EQ(m, identity.m);

    Quaternion q;
    q.SetRotation(F(40.0), Vector3{F(1.0), F(2.0), F(2.0)});
    q.CreateMatrix(m);
    Matrix other;
    other.MakeIdentity();
    other.SetRotation(&q);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m[static_cast<std::size_t>(4 * c + r)], other[4 * r + c], 4);
    }
    EXPECT_EQ(m[12], 0);
    EXPECT_EQ(m[15], kFixedOne);
}

TEST(QuaternionGetRotation, ReadsBackAngleAndAxis) {
    Quaternion q = Exact(90.0, 1, 0, 0);
    Vector3 axis{};
    Fixed angle = 0;
    q.GetRotation(axis, angle);
    EXPECT_NEAR(angle / 65536.0, 90.0, 0.4);  // arc cosine steps are about 0.16 degrees here
    EXPECT_NEAR(axis.x / 65536.0, 1.0, 0.01);
    EXPECT_NEAR(axis.y, 0, 2);

    Quaternion none;
    Vector3 kept{1, 2, 3};
    none.GetRotation(kept, angle);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(kept, (Vector3{1, 2, 3}));
}

TEST(QuaternionEuler, ConvertsWithTheirOwnDegreeFactors) {
    // The 16.16 form converts degrees by 0.017, so a nominal 90 degrees turns about 87.7.
    const Quaternion fixedForm(F(90.0), 0, 0);
    EXPECT_NEAR(TurnDegrees(fixedForm), 87.66, 0.05);
    EXPECT_NEAR(Length(fixedForm) / 65536.0, 1.0, 0.005);
    EXPECT_EQ(fixedForm.x, 0);
    EXPECT_EQ(fixedForm.z, 0);

    const Quaternion floatForm(90.0f, 0.0f, 0.0f);
    EXPECT_NEAR(TurnDegrees(floatForm), 90.0, 0.05);

    // All three angles: compared with the same product of half-angle turns in double.
    const Quaternion mixed(F(20.0), F(30.0), F(40.0));
    const double k = 0.017 / 2.0;
    const double sx = std::sin(20 * k), cx = std::cos(20 * k), sy = std::sin(30 * k), cy = std::cos(30 * k);
    const double sz = std::sin(40 * k), cz = std::cos(40 * k);
    ExpectSameTurn(mixed,
                   Quaternion::FromComponents(F(sz * cx * cy - cz * sx * sy), F(sy * sz * cx + cy * cz * sx),
                                              F(cz * cx * sy - sz * sx * cy), F(sx * sy * sz + cx * cy * cz)),
                   0.0001);
}

}  // namespace
