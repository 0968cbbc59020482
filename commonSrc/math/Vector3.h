#pragma once
// A point or direction of three 16.16 components, the engine's everyday vector.

#include "commonSrc/math/Fixed.h"

class Matrix;

/// Three 16.16 components x, y, z; a plain value copied freely. Sums and differences wrap in 32 bits;
/// products follow FixedMul.
class Vector3 {
public:
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(Fixed x_, Fixed y_, Fixed z_) : x(x_), y(y_), z(z_) {}
    /// Copies three values from `xyz`.
    explicit Vector3(const Fixed* xyz);

    /// (y·vz − z·vy, z·vx − x·vz, x·vy − y·vx), each product FixedMul.
    [[nodiscard]] Vector3 Cross(const Vector3& v) const;
    /// x·vx + y·vy + z·vz, each product FixedMul, summed in 32 bits (wrapping).
    [[nodiscard]] Fixed Dot(const Vector3& v) const;
    /// The sum of the three FixedMul squares, in 32 bits (wrapping for lengths beyond about 181.0).
    [[nodiscard]] Fixed LengthSquared() const;
    /// The 16.16 length: the root of the sum of the fixed squares, with 8 fraction bits restored to
    /// 16. Summed in 64 bits, so it holds up to 32767.0 and saturates beyond.
    [[nodiscard]] Fixed Lengthx() const;
    /// Divides each component by Lengthx() with FixedDiv; a zero length leaves the vector unchanged.
    void Normalizex();
    /// The length of a vector holding whole numbers (not 16.16): floor root of x² + y² + z².
    [[nodiscard]] Fixed Length() const;
    /// Divides each component by Length() as plain integers; a zero length leaves it unchanged.
    void Normalize();
    /// A copy of `v` with each component FixedDiv by v's integer length; `v` itself for length 0.
    [[nodiscard]] static Vector3 Normalize(Vector3& v);

    /// Each component FixedMul by `s`.
    [[nodiscard]] Vector3 operator*(Fixed s) const;
    /// Component-wise FixedMul.
    [[nodiscard]] Vector3 operator*(const Vector3& v) const;
    Vector3& operator*=(Fixed s);
    /// Each component FixedDiv by `s` (a zero `s` follows FixedDiv's rule).
    Vector3& operator/=(Fixed s);
    /// In place: each component divided by `s` as a plain integer, truncating toward zero; returns
    /// this vector, not a copy. A zero `s` leaves the vector unchanged.
    Vector3& operator/(Fixed s);
    [[nodiscard]] bool operator==(const Vector3& v) const = default;

    // Inline: the skinning loops add one of these for every bone of every vertex each frame.
    [[nodiscard]] Vector3 operator+(const Vector3& v) const {
        return {WrapAdd(x, v.x), WrapAdd(y, v.y), WrapAdd(z, v.z)};
    }
    [[nodiscard]] Vector3 operator-(const Vector3& v) const {
        return {WrapSub(x, v.x), WrapSub(y, v.y), WrapSub(z, v.z)};
    }
    [[nodiscard]] Vector3 operator-() const;
    Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    Vector3& operator-=(const Vector3& v) { return *this = *this - v; }

    /// In place, the point m·(v, 1): x' = m0·x + m4·y + m8·z + m12 and so on (FixedMul products).
    void Transform(const Matrix& m);
};
