// Matrix products, rotations, the read-back of Euler angles and the floating-point inverse.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Quaternion.h"
#include "commonSrc/math/Sine.h"
#include "commonSrc/math/Vector.h"

namespace {

constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }
constexpr double ToDegrees(Fixed v) { return v / 65536.0; }

Matrix Identity() {
    Matrix m;
    m.MakeIdentity();
    return m;
}

// FixedMul worked in double (exact for entries below 2^25).
double OracleMul(Fixed a, Fixed b) { return std::floor(std::floor(a / 2.0) * std::floor(b / 2.0) / 16384.0); }

// a × b by the product rule, rows of a against columns of b.
std::array<Fixed, 16> OracleProduct(const Matrix& a, const Matrix& b) {
    // Storage is column-major: row r of column c sits at 4 · c + r, so the translation occupies
    // entries 12 to 14 and the bottom row 3, 7, 11 and 15.
    std::array<Fixed, 16> out{};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += OracleMul(a[4 * k + r], b[4 * c + k]);
            out[std::size_t{4} * static_cast<std::size_t>(c) + static_cast<std::size_t>(r)] =
                static_cast<Fixed>(sum);
        }
    }
    return out;
}

Matrix RandomMatrix(std::mt19937& random) {
    // Entries within 4.0 keep each product within 16.0 and a sum of four within 64.0, so the
    // oracle's result fits a Fixed without overflow.
    std::uniform_int_distribution<Fixed> entry(F(-4.0), F(4.0));
    Matrix m;
    for (Fixed& e : m.m)
        e = entry(random);
    return m;
}

TEST(MatrixProduct, SumsTruncatedProductsAndMayTakeItself) {
    std::mt19937 random(99);
    for (int i = 0; i < 500; ++i) {
        const Matrix a = RandomMatrix(random);
        const Matrix b = RandomMatrix(random);
        Matrix post = a;
        post.PostMultiply(b);
        ASSERT_EQ(post.m, OracleProduct(a, b));
        // The 64-bit variant must agree bit for bit with PostMultiply in this range, so either can
        // stand in for the other here.
        Matrix wide = a;
        wide.PostMultiply64(b);
        ASSERT_EQ(wide.m, post.m);
        Matrix pre = a;
        // PreMultiply puts its argument on the left: the result is b × a, stored in the object it
        // is called on.
        pre.PreMultiply(b);
        ASSERT_EQ(pre.m, OracleProduct(b, a));
        Matrix self = a;
        // Here the operand is also the destination. The product must not read entries it has
        // already overwritten, or later columns would mix old and new values.
        self.PostMultiply(self);
        ASSERT_EQ(self.m, OracleProduct(a, a));
    }
}

TEST(MatrixProduct, IdentityClearsTheLowBitOfEveryEntry) {
    Matrix b;
    // Entries at even indices are odd numbers and lose one unit, such as 15839 to 15838 at index
    // 2. Those at odd indices are even and negative, such as -7920, and pass unchanged.
    for (std::size_t i = 0; i < 16; ++i)
        b.m[i] = static_cast<Fixed>(i * 7919 + 1) * (i % 2 ? -1 : 1);
    Matrix product = Identity();
    product.PostMultiply(b);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(product.m[i], b.m[i] & ~1) << i;
}

TEST(MatrixProduct, TranslationOnTheRightMovesThroughTheLeftRotation) {
    Matrix a = Identity();
    a.SetScale(F(2.0), F(3.0), F(1.0));
    a[4] = F(1.0);  // x' also takes y
    a.SetTranslation(F(10.0), F(20.0), F(30.0));
    Matrix t = Identity();
    t.SetTranslation(F(2.0), F(3.0), F(4.0));

    Matrix at = a;
    at.PostMultiply(t);
    // The left matrix scales and shears the right one's translation before adding its own: x is 2
    // · 2 + 1 · 3 + 10 = 17.
    EXPECT_EQ(at.GetTranslation(), (Vector3{F(10.0 + 4.0 + 3.0), F(20.0 + 9.0), F(30.0 + 4.0)}));
    Matrix ta = t;
    ta.PostMultiply(a);
    // With the pure translation on the left nothing is scaled, so the two offsets simply add.
    EXPECT_EQ(ta.GetTranslation(), (Vector3{F(12.0), F(23.0), F(34.0)}));
}

TEST(MatrixProduct, OperatorTimesChangesItsLeftOperand) {
    Matrix a = Identity();
    a.SetScale(F(2.0), F(2.0), F(2.0));
    Matrix b = Identity();
    b.SetTranslation(F(1.0), 0, 0);
    // The product is written into a and returned by reference, so a's earlier value is gone. Copy
    // the left operand first if it is needed again.
    Matrix& result = a * b;
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(a[12], F(2.0));

    Matrix s = Identity();
    Matrix& scaled = s * F(0.5);
    EXPECT_EQ(&scaled, &s);
    EXPECT_EQ(s[0], F(0.5));
    // The scalar form reaches the corner entry as well, turning its 1.0 into 0.5.
    EXPECT_EQ(s[15], F(0.5));
}

TEST(MatrixPoint, TransformsAsAColumnVector) {
    Matrix m = Identity();
    m.SetRotation(0, 0, F(90.0));
    m.SetTranslation(F(1.0), F(2.0), F(3.0));
    const Vector3 p = m * Vector3{F(1.0), 0, 0};
    // The quarter turn takes +x to +y, giving (0, 1, 0), and the translation is added afterwards.
    // The next check takes +y to -x, so x is -1 + 1 = 0, and shows that PostMultiply on a point
    // includes the translation too.
    EXPECT_EQ(p, (Vector3{F(1.0), F(3.0), F(3.0)}));
    EXPECT_EQ(m.PostMultiply(Vector3{0, F(1.0), 0}), (Vector3{0, F(2.0), F(3.0)}));
}

TEST(MatrixEuler, WritesOnlyTheRotationPart) {
    // Each entry starts with its own marker value, so a write outside the rotation part shows up
    // by index.
    Matrix m;
    for (std::size_t i = 0; i < 16; ++i)
        m.m[i] = static_cast<Fixed>(1000 + i);
    m.SetRotation(F(30.0), 0, 0);
    // FixedMul(v, 1.0) drops v's low bit; sin 30 and cos 30 are table entries 341 and 682.
    const Fixed s = SineTable[341] & ~1;
    const Fixed c = SineTable[682] & ~1;
    EXPECT_EQ(m[0], kFixedOne);
    EXPECT_EQ(m[1], 0);
    EXPECT_EQ(m[2], 0);
    EXPECT_EQ(m[4], 0);
    EXPECT_EQ(m[5], c);
    EXPECT_EQ(m[6], s);
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[9], -s);
    EXPECT_EQ(m[10], c);
    // The bottom row and the translation keep whatever they held. A matrix that has not been
    // initialised therefore needs MakeIdentity, or its own values there, before SetRotation gives
    // a usable transform.
    for (std::size_t i : {3u, 7u, 11u, 12u, 13u, 14u, 15u})
        EXPECT_EQ(m.m[i], static_cast<Fixed>(1000 + i)) << i;

    // SetScale overwrites the diagonal instead of multiplying into it. The cosine at entry 5 is
    // replaced by 3.0 while the sine at entry 6 stays, so calling it after a rotation does not
    // give a scaled rotation.
    m.SetScale(F(2.0), F(3.0), F(4.0));
    EXPECT_EQ(m[0], F(2.0));
    EXPECT_EQ(m[5], F(3.0));
    EXPECT_EQ(m[10], F(4.0));
    EXPECT_EQ(m[6], s);
}

TEST(MatrixEuler, AppliesXThenYThenZ) {
    // Rz(az)·Ry(ay)·Rx(ax) compared with double precision; a positive ax turns +y toward +z.
    const struct {
        double ax, ay, az;
    } cases[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {-35, 50, 120}};
    for (const auto& c : cases) {
        Matrix m = Identity();
        const Fixed angles[3] = {F(c.ax), F(c.ay), F(c.az)};
        const Fixed position[3] = {F(1.0), F(2.0), F(3.0)};
        m.SetTransformation(angles, position);
        const double rx = c.ax * M_PI / 180, ry = c.ay * M_PI / 180, rz = c.az * M_PI / 180;
        const double sx = std::sin(rx), cx = std::cos(rx), sy = std::sin(ry), cy = std::cos(ry);
        const double sz = std::sin(rz), cz = std::cos(rz);
        const double expected[9] = {cy * cz,
                                    cy * sz,
                                    -sy,
                                    sx * sy * cz - cx * sz,
                                    sx * sy * sz + cx * cz,
                                    sx * cy,
                                    cx * sy * cz + sx * sz,
                                    cx * sy * sz - sx * cz,
                                    cx * cy};
        // These indices walk the upper 3 × 3 part column by column, in the same order as the
        // expected values. Entry 3 of that list, for example, is row 0 of column 1.
        const std::size_t at[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_NEAR(m.m[at[i]] / 65536.0, expected[i], 0.007) << c.ax << "," << c.ay << "," << c.az;
        }
        EXPECT_EQ(m.GetTranslation(), (Vector3{F(1.0), F(2.0), F(3.0)}));
        EXPECT_EQ(m[15], kFixedOne);
    }
    Matrix turn = Identity();
    turn.SetRotation(F(90.0), 0, 0);
    const Vector3 up = turn * Vector3{0, F(1.0), 0};
    EXPECT_EQ(up.y, 0);
    EXPECT_GT(up.z, F(0.99));
}

TEST(MatrixEuler, ReadsBackAnglesThatRebuildTheRotation) {
    const struct {
        double ax, ay, az;  // built
        double rx, ry, rz;  // read back by the arc sine series
        double tolerance;
    } cases[] = {
        {0, 0, 30, 0, 0, 29.96, 0.01},
        {10, 20, 30, 9.92, 19.95, 29.94, 0.01},
        // Past 90 degrees the cosine's sign picks the half turn.
        {0, 0, 150, 0, 0, 149.95, 0.02},
        {0, 0, -150, 0, 0, -150.03, 0.02},
    };
    for (const auto& c : cases) {
        Matrix m = Identity();
        m.SetRotation(F(c.ax), F(c.ay), F(c.az));
        const Vector3 back = m.GetRotation();
        EXPECT_NEAR(ToDegrees(back.x), c.rx, c.tolerance) << c.ax << "," << c.ay << "," << c.az;
        EXPECT_NEAR(ToDegrees(back.y), c.ry, c.tolerance) << c.ax << "," << c.ay << "," << c.az;
        EXPECT_NEAR(ToDegrees(back.z), c.rz, c.tolerance) << c.ax << "," << c.ay << "," << c.az;
        // The angles come back slightly off, such as 29.96 for 30, so the matrix built from them
        // is compared as well. The 200 units allowed are about 0.003.
        Matrix rebuilt = Identity();
        rebuilt.SetRotation(back.x, back.y, back.z);
        for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u, 8u, 9u, 10u})
            EXPECT_NEAR(rebuilt.m[i], m.m[i], 200) << i;
    }
    // A pitch of 90 degrees has a zero cosine; the read-back stays defined.
    Matrix pitched = Identity();
    pitched.SetRotation(0, F(90.0), 0);
    // At this pitch the x and z turns act about the same line, so they cannot be told apart. That
    // is why y alone is checked.
    EXPECT_EQ(pitched.GetRotation().y, F(90.0));
}

TEST(MatrixQuaternion, WritesTheTransposedLayout) {
    // 90 degrees about z as (axis · sin 45, cos 45): this layout turns column vectors by -90.
    const Fixed half = F(std::sqrt(0.5));
    const Quaternion q = Quaternion::FromComponents(0, 0, half, half);
    Matrix m;
    // Filling with 77 marks the entries the quaternion form must leave alone, since it writes just
    // the rotation part.
    for (Fixed& e : m.m)
        e = 77;
    m.SetRotation(&q);
    // SetRotation with Euler angles of (0, 0, 90) takes +x to +y, but the quaternion for that same
    // turn takes it to -y here. The two forms cannot be swapped without inverting the rotation.
    const Vector3 turned = m * Vector3{F(1.0), 0, 0};
    EXPECT_NEAR(turned.x, 77, 8);  // the translation entries kept their 77
    EXPECT_NEAR(turned.y, F(-1.0) + 77, 8);
    EXPECT_EQ(m[3], 77);
    EXPECT_EQ(m[15], 77);

    Matrix untouched = Identity();
    // A null quaternion leaves the matrix as it was.
    untouched.SetRotation(static_cast<const Quaternion*>(nullptr));
    EXPECT_EQ(untouched.m, Identity().m);
}

TEST(MatrixRotatex, TurnsThroughMinusTheAngleAboutTheAxis) {
    Matrix m = Identity();
    m.SetTranslation(F(5.0), 0, 0);
    m.Rotatex(F(90.0), 0, 0, F(3.0));  // the axis is normalised first
    // The new turn acts on the point before the existing transform: (1, 0, 0) becomes (0, -1, 0),
    // then moves by 5 to (5, -1, 0). Turning after the translation would have given (0, -6, 0).
    const Vector3 p = m * Vector3{F(1.0), 0, 0};
    // sin 45 from the table sits 15 units high, so the turn is slightly off unit length.
    EXPECT_NEAR(p.x, F(5.0), 64);
    EXPECT_NEAR(p.y, F(-1.0), 64);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(m[15], kFixedOne);
}

TEST(MatrixInverse, UndoesRotationUniformScaleAndTranslation) {
    // 2 × (30 degrees about z) from double-precision entries: the table's own rotations are a few
    // hundredths of a percent off orthonormal, which the inverse's single scale cannot absorb.
    Matrix m = Identity();
    const double c = 2.0 * std::cos(M_PI / 6.0);
    const double s = 2.0 * std::sin(M_PI / 6.0);
    m[0] = F(c);
    m[1] = F(s);
    m[4] = F(-s);
    m[5] = F(c);
    // The z scale has to equal the 2.0 used in x and y, because the inverse works with one scale
    // for all three axes.
    m[10] = F(2.0);
    m.SetTranslation(F(5.0), F(6.0), F(7.0));
    // Inverse works in place, so the original is kept in m for the product below.
    Matrix inverse = m;
    inverse.Inverse();
    Matrix product = inverse;
    product.PostMultiply(m);
    const Matrix identity = Identity();
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(product.m[i], identity.m[i], 8) << i;
}

TEST(MatrixInverse, LeavesAMatrixWithoutInverseAlone) {
    Matrix m = Identity();
    // A zero x scale makes the determinant zero. The matrix then keeps all its entries,
    // translation included, so the caller still holds the forward transform.
    m.SetScale(0, F(1.0), F(1.0));
    m.SetTranslation(F(1.0), F(2.0), F(3.0));
    Matrix copy = m;
    copy.Inverse();
    EXPECT_EQ(copy.m, m.m);

    // Huge scales saturate instead of converting out-of-range floats.
    Matrix tiny = Identity();
    // A raw 1 is 1/65536, whose inverse of 65536.0 is past the largest Fixed, just under 32768.0.
    // Entry 0 must therefore stop at the maximum.
    tiny.SetScale(1, 1, 1);
    tiny.SetTranslation(F(30000.0), F(-30000.0), 0);
    tiny.Inverse();
    EXPECT_EQ(tiny[0], std::numeric_limits<Fixed>::max());
}

TEST(MatrixHelpers, TransposeSumAndInverseVectorOperations) {
    Matrix m;
    for (std::size_t i = 0; i < 16; ++i)
        m.m[i] = static_cast<Fixed>(i);
    Matrix t = m;
    t.Transpose();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t[4 * c + r], m[4 * r + c]);
    }
    // Unlike operator*, the sum leaves its left operand unchanged. Each entry holds its own index,
    // so the transpose brings 4 to entry 1 and the sum there is 5.
    const Matrix sum = m + t;
    EXPECT_EQ(sum[1], 1 + 4);
    EXPECT_EQ(m[1], 1);

    Matrix r = Identity();
    r.SetRotation(0, 0, F(90.0));
    r.SetTranslation(F(1.0), F(2.0), F(3.0));
    Vector v{F(2.0), F(2.0), F(3.0), 9};
    // Subtracting the translation (1, 2, 3) from (2, 2, 3) leaves (1, 0, 0), and w keeps its 9.
    r.InverseTranslateVect(v);
    EXPECT_EQ(v, (Vector{F(1.0), 0, 0, 9}));
    // The order matters: the forward transform rotates and then translates, so undoing it removes
    // the translation first. Rotating first would end at (1, -4, 0) instead of (0, -1, 0).
    r.InverseRotateVect(v);  // the inverse turn takes +x to -y
    EXPECT_NEAR(v.x, 0, 4);
    EXPECT_NEAR(v.y, F(-1.0), 4);

    Fixed a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    const Fixed entries[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Matrix assigned;
    // Assignment from a plain array takes sixteen entries in storage order, so the last one lands
    // in entry 15.
    assigned = entries;
    EXPECT_EQ(assigned[15], 16);
}

}  // namespace
