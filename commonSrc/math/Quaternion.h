#pragma once
// Rotations for bone animation (key frames blended with Nlerp), camera tracks and the quaternion
// camera (axis-angle turns, spherical interpolation).

#include <span>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

/// Four 16.16 components x, y, z, w (w the scalar part); the turn by θ about the unit axis a is
/// (a·sin(θ/2), cos(θ/2)). Matrix::SetRotation(const Quaternion*) defines how it becomes a matrix.
/// Products are FixedMul, quotients FixedDiv. A plain value, copied freely.
class Quaternion {
public:
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
    Fixed w = kFixedOne;

    /// The identity rotation (0, 0, 0, 1.0).
    constexpr Quaternion() = default;
    /// A quaternion with the given components.
    [[nodiscard]] static constexpr Quaternion FromComponents(Fixed qx, Fixed qy, Fixed qz, Fixed qw) {
        Quaternion q;
        q.x = qx;
        q.y = qy;
        q.z = qz;
        q.w = qw;
        return q;
    }
    /// From Euler angles in 16.16 degrees, in double precision. Degrees become radians by the factor
    /// 0.017 (not π/180), so 90.0 yields a turn of about 87.7 degrees.
    Quaternion(Fixed ax, Fixed ay, Fixed az);
    /// From Euler angles in degrees, in single precision.
    Quaternion(float ax, float ay, float az);

    [[nodiscard]] bool operator==(const Quaternion& q) const = default;

    /// The turn by `angle` (16.16 degrees) about `axis` (normalised here; the caller's copy is
    /// untouched), then normalised.
    void SetRotation(Fixed angle, Vector3 axis);
    /// The 16.16 length over all four components, summed in 64 bits.
    [[nodiscard]] Fixed Lengthx() const;
    /// Each component FixedDiv by Lengthx(); a zero length leaves the quaternion unchanged.
    void Normalizex();
    /// this = a blend of a and b by t (16.16): t = 1.0 copies a, t = 0 copies b, otherwise each
    /// component is FixedMul(1.0 − t, b) + FixedMul(t, a). Not normalised.
    void Nlerp(const Quaternion& a, const Quaternion& b, Fixed t);
    /// Spherical interpolation from a (t = 0) to b (t = 1.0). Normalises a and b in place. The shorter
    /// arc is not forced, so a negative dot product takes the long way round; equal or opposite
    /// rotations give a.
    [[nodiscard]] static Quaternion Slerp(Quaternion& a, Quaternion& b, Fixed t);
    /// Writes the usual right-handed rotation matrix (column order; the transpose of what
    /// Matrix::SetRotation(const Quaternion*) writes) into all 16 entries of `m`.
    void CreateMatrix(std::span<Fixed, 16> m) const;
    /// Normalises this quaternion, then reads back its angle (16.16 degrees) and unit axis. When there
    /// is no rotation the axis is left as it was.
    void GetRotation(Vector3& axis, Fixed& angle);
};
