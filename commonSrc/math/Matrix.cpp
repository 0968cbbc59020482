// The 4×4 fixed-point transform.

#include "commonSrc/math/Matrix.h"

#include <cstddef>
#include <utility>

#include "commonSrc/math/Quaternion.h"
#include "commonSrc/math/Sine.h"
#include "commonSrc/math/Trigonometry.h"
#include "commonSrc/math/Vector.h"

namespace {

using Entries = std::array<Fixed, 16>;

// Row r, column c of the product a × b: four truncated products added in 32 bits.
constexpr Fixed ProductEntry(const Entries& a, const Entries& b, std::size_t r, std::size_t c) {
    // Storage is column by column: a[4k + r] is row r of a, b[4c + k] is column c of b. Since the
    // sums wrap, a partial sum may overflow without harm as long as the final entry fits.
    return WrapAdd(WrapAdd(FixedMul(a[r], b[4 * c]), FixedMul(a[4 + r], b[4 * c + 1])),
                   WrapAdd(FixedMul(a[8 + r], b[4 * c + 2]), FixedMul(a[12 + r], b[4 * c + 3])));
}

// a × b, spelt out entry by entry: this is the engine's hottest routine.
constexpr Entries Product(const Entries& a, const Entries& b) {
    // Listed in storage order, a column at a time. The result is a new array, so callers can
    // assign it over either operand, even when both are the same matrix.
    return {ProductEntry(a, b, 0, 0), ProductEntry(a, b, 1, 0), ProductEntry(a, b, 2, 0),
            ProductEntry(a, b, 3, 0), ProductEntry(a, b, 0, 1), ProductEntry(a, b, 1, 1),
            ProductEntry(a, b, 2, 1), ProductEntry(a, b, 3, 1), ProductEntry(a, b, 0, 2),
            ProductEntry(a, b, 1, 2), ProductEntry(a, b, 2, 2), ProductEntry(a, b, 3, 2),
            ProductEntry(a, b, 0, 3), ProductEntry(a, b, 1, 3), ProductEntry(a, b, 2, 3),
            ProductEntry(a, b, 3, 3)};
}

// The 3×3 part of the quaternion layout shared by SetRotation(const Quaternion*) and Rotatex.
void WriteQuaternionRotation(Entries& m, Fixed x, Fixed y, Fixed z, Fixed w) {
    // Nothing here divides by the quaternion's length, so (x, y, z, w) must already be of unit
    // length or the result is no pure rotation.
    const Fixed x2 = FixedMul(x, kFixedTwo);
    const Fixed y2 = FixedMul(y, kFixedTwo);
    const Fixed z2 = FixedMul(z, kFixedTwo);
    const Fixed xx = FixedMul(x, x2);
    const Fixed xy = FixedMul(x, y2);
    const Fixed xz = FixedMul(x, z2);
    const Fixed yy = FixedMul(y, y2);
    const Fixed yz = FixedMul(y, z2);
    const Fixed zz = FixedMul(z, z2);
    const Fixed wx = FixedMul(w, x2);
    const Fixed wy = FixedMul(w, y2);
    const Fixed wz = FixedMul(w, z2);
    m[0] = WrapSub(kFixedOne, WrapAdd(yy, zz));
    m[5] = WrapSub(kFixedOne, WrapAdd(xx, zz));
    m[10] = WrapSub(kFixedOne, WrapAdd(xx, yy));
    // For a quarter turn about z (z and w about 0.7071) m[1] comes out near -1.0 and m[4] near
    // 1.0, the opposite signs from SetRotation(0, 0, 90.0). Keep this in mind when mixing the two.
    m[1] = WrapSub(xy, wz);
    m[4] = WrapAdd(xy, wz);
    m[2] = WrapAdd(xz, wy);
    m[8] = WrapSub(xz, wy);
    m[6] = WrapSub(yz, wx);
    m[9] = WrapAdd(yz, wx);
}

}  // namespace

// Reads sixteen entries in storage order without a null check, so the pointer must lead to a full
// matrix.
Matrix& Matrix::operator=(const Fixed* entries) {
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = entries[i];
    return *this;
}

void Matrix::MakeIdentity() {
    m = {kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne};
}

void Matrix::SetTranslation(const Fixed* xyz) { SetTranslation(xyz[0], xyz[1], xyz[2]); }

void Matrix::SetTranslation(Fixed x, Fixed y, Fixed z) {
    m[12] = x;
    m[13] = y;
    m[14] = z;
}

Vector3 Matrix::GetTranslation(bool /*unused*/) const { return {m[12], m[13], m[14]}; }

// Replaces the diagonal instead of multiplying by it. On a matrix that already holds a rotation
// this destroys part of that rotation, so set the scale on an identity and combine by
// multiplication.
void Matrix::SetScale(Fixed sx, Fixed sy, Fixed sz) {
    m[0] = sx;
    m[5] = sy;
    m[10] = sz;
}

// Angles are 16.16 degrees. A point is turned about x first, then y, then z; an az of 90.0 alone
// gives m[1] = 1.0 and m[4] = -1.0, taking the x axis to y. Any scale in the 3×3 part is
// overwritten, while the translation stays. GetRotation reads the angles back from m[0], m[1],
// m[2] and m[6], so both must change together.
void Matrix::SetRotation(Fixed ax, Fixed ay, Fixed az) {
    const Fixed sx = FixedSin(ax);
    const Fixed cx = FixedCos(ax);
    const Fixed sy = FixedSin(ay);
    const Fixed cy = FixedCos(ay);
    const Fixed sz = FixedSin(az);
    const Fixed cz = FixedCos(az);
    m[0] = FixedMul(cy, cz);
    m[1] = FixedMul(cy, sz);
    m[2] = -sy;
    m[4] = FixedMul(FixedMul(sx, sy), cz) - FixedMul(cx, sz);
    m[5] = FixedMul(FixedMul(sx, sy), sz) + FixedMul(cx, cz);
    m[6] = FixedMul(sx, cy);
    m[8] = FixedMul(FixedMul(cx, sy), cz) + FixedMul(sx, sz);
    m[9] = FixedMul(FixedMul(cx, sy), sz) - FixedMul(sx, cz);
    m[10] = FixedMul(cx, cy);
}

void Matrix::SetRotation(const Fixed* angles) { SetRotation(angles[0], angles[1], angles[2]); }

void Matrix::SetTransformation(const Fixed* angles, const Fixed* position) {
    SetRotation(angles);
    SetTranslation(position);
}

void Matrix::SetRotation(const Quaternion* q) {
    // A null quaternion leaves the matrix as it was.
    if (q == nullptr) return;
    WriteQuaternionRotation(m, q->x, q->y, q->z, q->w);
}

void Matrix::Rotatex(Fixed angle, Fixed x, Fixed y, Fixed z) {
    Vector3 axis{x, y, z};
    axis.Normalizex();
    // A unit quaternion holds the axis times the sine of half the angle, and the cosine of that
    // half: a 90.0 turn uses the sine and cosine of 45.0.
    const Fixed half = angle / 2;
    const Fixed s = FixedSin(half);
    const Fixed c = FixedCos(half);
    Matrix turn;
    // The helper fills only the 3×3 part, so the rest must already be that of an identity for the
    // product to keep the translation.
    turn.m = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kFixedOne};
    WriteQuaternionRotation(turn.m, FixedMul(axis.x, s), FixedMul(axis.y, s), FixedMul(axis.z, s), c);
    // Multiplied on the right, so the turn acts on points before the transform already held here.
    PostMultiply(turn);
}

Vector3 Matrix::GetRotation(bool /*unused*/) const {
    // About 0.01, standing in for a zero pitch cosine so the divisions below stay defined.
    constexpr Fixed kSmallestCosine = 655;
    // Undoes SetRotation, whose m[2] is -sin(ay). It expects a matrix without scale, and ax and ay
    // come back within -90..90.
    const Fixed ay = ArcSin(WrapNeg(m[2]));
    Fixed c = FixedCos(ay);
    if (c == 0) c = kSmallestCosine;
    const Fixed ax = ArcSin(FixedDiv(m[6], c));
    // For an az of 150.0, m[1] gives 30.0 and the negative m[0] turns that into 180 - 30 = 150.0;
    // for -150.0 it is -180 + 30.
    Fixed az = ArcSin(FixedDiv(m[1], c));
    // The arc sine gives −90..90; a negative cos(az)·cos(ay) puts az in the other half turn.
    if (m[0] < 0) az = az >= 0 ? kDegrees180 - az : -kDegrees180 - az;
    return {ax, ay, az};
}

// The result is this × n: points go through n first, then through the old transform. PreMultiply
// gives the reverse order.
void Matrix::PostMultiply(const Matrix& n) { m = Product(m, n.m); }

void Matrix::PostMultiply64(const Matrix& n) { PostMultiply(n); }

void Matrix::PreMultiply(const Matrix& n) { m = Product(n.m, m); }

// Changes the left operand and returns it, unlike operator+, so a * b leaves the product in a.
Matrix& Matrix::operator*(const Matrix& n) {
    PostMultiply(n);
    return *this;
}

Matrix Matrix::operator+(const Matrix& n) const {
    Matrix sum;
    for (std::size_t i = 0; i < m.size(); ++i)
        sum.m[i] = WrapAdd(m[i], n.m[i]);
    return sum;
}

Matrix& Matrix::operator*(Fixed s) {
    // Scales all sixteen entries, the translation and m[15] included.
    for (Fixed& e : m)
        e = FixedMul(e, s);
    return *this;
}

void Matrix::Transpose() {
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[3], m[12]);
    std::swap(m[6], m[9]);
    std::swap(m[7], m[13]);
    std::swap(m[11], m[14]);
}

// Expects a rotation with one uniform scale plus a translation, because the scale is measured on
// the first column alone. With scale 2.0 and x translation 6.0, the squared scale is 4, the new
// m[0] is 2 / 4 = 0.5 and the new m[12] is -3.0.
void Matrix::Inverse() {
    std::array<float, 16> f{};
    for (std::size_t i = 0; i < m.size(); ++i)
        f[i] = FixedToFloat(m[i]);
    const float scaleSquared = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
    // A zero first column has no inverse; the matrix is left unchanged and the caller gets no
    // signal.
    if (scaleSquared == 0.0f) return;
    const float k = 1.0f / scaleSquared;
    // r[row][col] of the new 3×3 part: the old part transposed, over the squared scale.
    float r[3][3] = {};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            r[row][col] = static_cast<float>(static_cast<double>(f[4 * row + col]) * static_cast<double>(k));
        }
    }
    const float t[3] = {f[12], f[13], f[14]};
    for (std::size_t row = 0; row < 3; ++row) {
        // Works from the float copies, since m is being overwritten in this same loop.
        const float moved = r[row][0] * t[0] + r[row][1] * t[1] + r[row][2] * t[2];
        m[12 + row] = FloatToFixed(static_cast<double>(-moved));
        for (std::size_t col = 0; col < 3; ++col)
            m[4 * col + row] = FloatToFixed(static_cast<double>(r[row][col]));
    }
    // The bottom row is forced to 0, 0, 0, 1, so a projection cannot be inverted here.
    m[3] = 0;
    m[7] = 0;
    m[11] = 0;
    m[15] = kFixedOne;
}

// To take a point back through a rotation and translation, call this first and InverseRotateVect
// second.
void Matrix::InverseTranslateVect(Vector& v) const {
    v.x = WrapSub(v.x, m[12]);
    v.y = WrapSub(v.y, m[13]);
    v.z = WrapSub(v.z, m[14]);
}

// Multiplies by the transposed 3×3 part, which equals the inverse only when the matrix has no
// scale.
void Matrix::InverseRotateVect(Vector& v) const {
    const auto column = [&](std::size_t c) {
        return WrapAdd(WrapAdd(FixedMul(m[4 * c], v.x), FixedMul(m[4 * c + 1], v.y)),
                       FixedMul(m[4 * c + 2], v.z));
    };
    // All three sums need the old x, y and z, so v is written only after the last one.
    const Fixed x = column(0);
    const Fixed y = column(1);
    const Fixed z = column(2);
    v.x = x;
    v.y = y;
    v.z = z;
}

void Swap(int& a, int& b) { std::swap(a, b); }
