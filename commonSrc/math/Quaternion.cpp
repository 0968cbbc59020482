// Fixed-point quaternion rotations.

#include "commonSrc/math/Quaternion.h"

#include <cmath>

#include "commonSrc/math/Sine.h"
#include "commonSrc/math/Trigonometry.h"

namespace {

// Degrees to radians for the Euler constructors. The 16.16 form uses 0.017 rather than pi / 180, so
// its turns come out about 2.6 percent short.
constexpr double kFixedEulerRadiansPerDegree = 0.017;
// The true factor: 90 degrees about one axis here and 90.0 in the fixed-point constructor end up
// about 2.3 degrees apart.
constexpr float kFloatEulerRadiansPerDegree = 0.017453292f;

// Each component FixedMul(wa, a) + FixedMul(wb, b), summed in 32 bits.
Quaternion Weighted(const Quaternion& a, Fixed wa, const Quaternion& b, Fixed wb) {
    const auto blend = [&](Fixed ca, Fixed cb) { return WrapAdd(FixedMul(wb, cb), FixedMul(wa, ca)); };
    return Quaternion::FromComponents(blend(a.x, b.x), blend(a.y, b.y), blend(a.z, b.z), blend(a.w, b.w));
}

}  // namespace

// The arguments do not line up with the components: ax alone fills y, ay alone fills z and az
// alone fills x. In quaternion product order the result is (z by ay)·(y by ax)·(x by az). For
// (90.0, 0, 0) the half angle is 0.765 radians, giving y about 0.692 and w about 0.721.
Quaternion::Quaternion(Fixed ax, Fixed ay, Fixed az) {
    const auto half = [](Fixed angle) { return angle * (1.0 / 65536.0) * kFixedEulerRadiansPerDegree / 2.0; };
    const double hx = half(ax);
    const double hy = half(ay);
    const double hz = half(az);
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    double qx = sz * cx * cy - cz * sx * sy;
    double qy = sy * sz * cx + cy * cz * sx;
    double qz = cz * cx * sy - sz * sx * cy;
    double qw = sx * sy * sz + cx * cy * cz;
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    x = FloatToFixed(qx);
    y = FloatToFixed(qy);
    z = FloatToFixed(qz);
    w = FloatToFixed(qw);
    // The components were rounded to 16.16 after the division by norm, so the length is brought
    // back to 1.0 in fixed point.
    Normalizex();
}

// Same axis assignment and product order as the fixed-point constructor, but the only
// normalisation is the fixed-point one at the end.
Quaternion::Quaternion(float ax, float ay, float az) {
    const float hx = ax * kFloatEulerRadiansPerDegree / 2.0f;
    const float hy = ay * kFloatEulerRadiansPerDegree / 2.0f;
    const float hz = az * kFloatEulerRadiansPerDegree / 2.0f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    x = FloatToFixed(static_cast<double>(sz * cx * cy - cz * sx * sy));
    y = FloatToFixed(static_cast<double>(sy * sz * cx + cy * cz * sx));
    z = FloatToFixed(static_cast<double>(cz * cx * sy - sz * sx * cy));
    w = FloatToFixed(static_cast<double>(sx * sy * sz + cx * cy * cz));
    Normalizex();
}

// A turn of 90.0 about (0, 0, 2.0) uses the axis (0, 0, 1.0) and half angle 45.0, so z and w are
// both about 0.707. A zero axis leaves only w, which normalises to no rotation unless the half
// angle's cosine is 0.
void Quaternion::SetRotation(Fixed angle, Vector3 axis) {
    axis.Normalizex();
    const Fixed half = angle / 2;
    const Fixed s = FixedSin(half);
    x = FixedMul(axis.x, s);
    y = FixedMul(axis.y, s);
    z = FixedMul(axis.z, s);
    w = FixedCos(half);
    Normalizex();
}

Fixed Quaternion::Lengthx() const {
    return FixedRootOfSquares(WideFixedMul(x, x) + WideFixedMul(y, y) + WideFixedMul(z, z) +
                              WideFixedMul(w, w));
}

void Quaternion::Normalizex() {
    const Fixed length = Lengthx();
    // An all-zero quaternion has no direction to keep, and this avoids dividing by zero.
    if (length == 0) return;
    x = FixedDiv(x, length);
    y = FixedDiv(y, length);
    z = FixedDiv(z, length);
    w = FixedDiv(w, length);
}

void Quaternion::Nlerp(const Quaternion& a, const Quaternion& b, Fixed t) {
    // The two ends are copied exactly, without product rounding. Here t is the weight of a, the
    // reverse of Slerp: t = 0.25 gives a quarter of a and three quarters of b. Signs are not
    // aligned, so a and −a, which are the same turn, cancel out at t = 0.5.
    if (t == kFixedOne) {
        *this = a;
    } else if (t == 0) {
        *this = b;
    } else {
        *this = Weighted(a, t, b, WrapSub(kFixedOne, t));
    }
}

Quaternion Quaternion::Slerp(Quaternion& a, Quaternion& b, Fixed t) {
    // The dot product is the cosine of the angle between a and b only when both have unit length,
    // so this must come first.
    a.Normalizex();
    b.Normalizex();
    const Fixed dot = WrapAdd(WrapAdd(FixedMul(a.x, b.x), FixedMul(a.y, b.y)),
                              WrapAdd(FixedMul(a.z, b.z), FixedMul(a.w, b.w)));
    const Fixed theta = ArcCos(dot);
    const Fixed s = FixedSin(theta);
    // theta is 0 or 180.0 here, and the weights below would divide by a zero sine.
    if (s < 1) return Weighted(a, kFixedOne, b, 0);
    // The weights are sin((1 − t)·theta)/s and sin(t·theta)/s. With theta = 90.0 and t about 1/3
    // they are about 0.866 for a and 0.5 for b.
    const Fixed wa = FixedDiv(FixedSin(FixedMul(theta, WrapSub(kFixedOne, t))), s);
    const Fixed wb = FixedDiv(FixedSin(FixedMul(theta, t)), s);
    return Weighted(a, wa, b, wb);
}

// Expects a unit quaternion, since the diagonal is built as 1.0 minus doubled squares. With z = w
// = 0.707, zz and wz are about 0.5, so m[0] and m[5] are about 0, m[1] about 1.0 and m[4] about
// −1.0: +x turns to +y.
void Quaternion::CreateMatrix(std::span<Fixed, 16> m) const {
    const Fixed xx = FixedMul(x, x), yy = FixedMul(y, y), zz = FixedMul(z, z);
    const Fixed xy = FixedMul(x, y), xz = FixedMul(x, z), yz = FixedMul(y, z);
    const Fixed wx = FixedMul(w, x), wy = FixedMul(w, y), wz = FixedMul(w, z);
    const auto twice = [](Fixed v) { return WrapAdd(v, v); };
    m[0] = WrapSub(kFixedOne, twice(WrapAdd(yy, zz)));
    m[1] = twice(WrapAdd(xy, wz));
    m[2] = twice(WrapSub(xz, wy));
    m[3] = 0;
    m[4] = twice(WrapSub(xy, wz));
    m[5] = WrapSub(kFixedOne, twice(WrapAdd(xx, zz)));
    m[6] = twice(WrapAdd(yz, wx));
    m[7] = 0;
    m[8] = twice(WrapAdd(xz, wy));
    m[9] = twice(WrapSub(yz, wx));
    m[10] = WrapSub(kFixedOne, twice(WrapAdd(xx, yy)));
    m[11] = 0;
    m[12] = 0;
    m[13] = 0;
    m[14] = 0;
    m[15] = kFixedOne;
}

void Quaternion::GetRotation(Vector3& axis, Fixed& angle) {
    Normalizex();
    // w holds the cosine of half the angle, hence the doubling. A negative w gives an angle above
    // 180.0. The angle is written even when the axis is left alone.
    angle = FixedMul(ArcCos(w), kFixedTwo);
    // This is sin(θ/2). The root of a 16.16 value has 8 fraction bits, and the shift restores 16:
    // w = 0.5 leaves 49152, whose root of about 221 becomes 56576, about 0.86.
    const Fixed r = IntSqrt(WrapSub(kFixedOne, FixedMul(w, w))) << 8;
    if (r == 0) return;
    axis = {FixedDiv(x, r), FixedDiv(y, r), FixedDiv(z, r)};
}
