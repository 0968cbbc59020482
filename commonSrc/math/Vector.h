#pragma once
// A four-component 16.16 vector (x, y, z, w with w 1.0 for a point), used by the plane code.

#include "commonSrc/math/Fixed.h"

class Matrix;

/// Four 16.16 components; x, y, z behave as in Vector3, w rides along.
class Vector {
public:
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
    Fixed w = 0;

    constexpr Vector() = default;
    constexpr Vector(Fixed x_, Fixed y_, Fixed z_, Fixed w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// Copies four values from `xyzw`.
    explicit Vector(const Fixed* xyzw);
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;
    /// Copies four values from `xyzw`.
    Vector& operator=(const Fixed* xyzw);

    /// Component i for i = 0..3, 0 for any other i.
    [[nodiscard]] Fixed operator[](int i) const;
    [[nodiscard]] bool operator==(const Vector& v) const = default;
    /// x, y, z and w differences (wrapping); only x, y, z are meaningful.
    [[nodiscard]] Vector operator-(const Vector& v) const;

    /// Over x, y, z as Vector3::Dot.
    [[nodiscard]] Fixed Dot(const Vector& v) const;
    /// Over x, y, z as Vector3::Cross; w of the result is 1.0.
    [[nodiscard]] Vector Cross(const Vector& v) const;
    /// Over x, y, z as Vector3::Lengthx.
    [[nodiscard]] Fixed Lengthx() const;
    /// Over x, y, z as Vector3::Normalizex; w unchanged.
    void Normalizex();
    /// Over x, y, z as Vector3::Length.
    [[nodiscard]] Fixed Length() const;
    /// Over x, y, z as Vector3::Normalize; w unchanged.
    void Normalize();

    /// x, y, z multiplied by `s` as plain 32-bit integers (wrapping); w set to the integer 1.
    Vector& operator*=(Fixed s);

    /// In place, m·(x, y, z, 1) over all four rows; the old w is not used.
    void Transform(const Matrix& m);
    /// In place, the rotation part of m only (no translation); w set to 1.0.
    void Transform3(const Matrix& m);
};
